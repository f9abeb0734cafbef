#pragma once
// Bitmaps compatible with the screen. An empty bitmap has no handle; giving it a size makes one,
// giving it a handle makes it the owner of that handle.
#include <windows.h>

#include "canvas.h"
#include "classes.h"

struct TBitmap : TObject {
  TBitmap();
  ~TBitmap() override;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // A new size makes a new bitmap compatible with the screen; the old picture is not kept.
  void SetWidth(int Value);
  void SetHeight(int Value);
  HBITMAP Handle() const { return handle_; }
  void SetHandle(HBITMAP Value);
  // Draws on the bitmap through a memory device context with the bitmap selected.
  TCanvas* Canvas() { return &canvas_; }

 private:
  void replace(HBITMAP bitmap, int width, int height);

  HBITMAP handle_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  HGDIOBJ dc_default_ = nullptr;  // what the memory context held before our bitmap
  TCanvas canvas_;
};
