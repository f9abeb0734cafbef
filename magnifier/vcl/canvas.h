#pragma once
// Colours, brushes and canvases: a canvas draws on a device context that it gets when first needed,
// from its owner (a bitmap or a control), and gives back when freed.
#include <windows.h>

#include <cstdint>
#include <functional>

struct TBitmap;

using TRect = RECT;
using TPoint = POINT;
inline TRect Rect(int ALeft, int ATop, int ARight, int ABottom) { return {ALeft, ATop, ARight, ABottom}; }

// An RGB value (0x00BBGGRR), or a system colour: clSystemColor with the colour's index.
using TColor = std::uint32_t;
constexpr TColor clSystemColor = 0xFF000000;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBtnFace = clSystemColor | COLOR_BTNFACE;
COLORREF ColorToRGB(TColor Color);

struct TBrush {
  TBrush() = default;
  TBrush(const TBrush&) = delete;
  TBrush& operator=(const TBrush&) = delete;
  ~TBrush();

  TColor Color() const { return color_; }
  void SetColor(TColor Value);
  HBRUSH Handle();

 private:
  TColor color_ = clWhite;
  HBRUSH handle_ = nullptr;
};

struct TCanvas {
  TCanvas() = default;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;
  ~TCanvas();

  HDC Handle();
  bool HandleAllocated() const { return handle_ != nullptr; }
  void FreeHandle();
  // The part of the surface that drawing reaches.
  TRect ClipRect();
  void FillRect(const TRect& ARect);
  // The whole bitmap, stretched into ARect with whole pixels repeated, never smoothed.
  void StretchDraw(const TRect& ARect, TBitmap* Graphic);

  TBrush Brush;
  // Set by the canvas's owner.
  std::function<HDC()> create_handle;
  std::function<void(HDC)> free_handle;
  // A device context of a window is given back before the program next handles messages: those
  // may move, size or cover the window, which the context's origin and clipping would not follow.
  bool free_before_messages = false;

 private:
  HDC handle_ = nullptr;
};

// Frees the handles of every canvas that has free_before_messages set.
void free_window_canvas_handles();
