#pragma once
// The magnifier's form: a view that shows the screen around the pointer enlarged, with a drawn
// pointer at its centre, and a popup menu that chooses the factor or ends the program.
#include <windows.h>

#include "vcl/application.h"
#include "vcl/bitmap.h"
#include "vcl/form_bindings.h"
#include "vcl/forms.h"
#include "vcl/menus.h"
#include "vcl/paint_box.h"
#include "vcl/panel.h"
#include "vcl/timer.h"

struct TForm1 : TForm {
  static constexpr const char* ClassName = "TForm1";
  explicit TForm1(TComponent* AOwner) : TForm(AOwner) {}
  // The components and handlers that the form description names.
  void Published(TFormBindings& B);

  TPanel* Panel1 = nullptr;
  TPaintBox* PaintBox1 = nullptr;
  TTimer* Timer1 = nullptr;
  TPopupMenu* PopupMenu1 = nullptr;
  TMenuItem* N1001 = nullptr;
  TMenuItem* N2001 = nullptr;
  TMenuItem* N3001 = nullptr;
  TMenuItem* N4001 = nullptr;
  TMenuItem* N1 = nullptr;
  TMenuItem* Ende1 = nullptr;

  void FormCreate(TObject* Sender);
  void FormResize(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void Timer1Timer(TObject* Sender);
  void N1001Click(TObject* Sender);
  void PaintBox1Click(TObject* Sender);
  void Ende1Click(TObject* Sender);
};

extern TForm1* Form1;

// The state that the handlers share.
extern TBitmap* CaptureBitmap;      // the copy of the screen around the pointer, as large as the view
extern TBitmap* PointerBitmap;      // the drawn pointer: a yellow arrow on black
extern TBitmap* PointerMaskBitmap;  // black over the arrow and its outline, white elsewhere
extern int ZoomFactor;              // 1 to 4
extern int ViewWidth;
extern int ViewHeight;
extern bool StopLoop;

// One BitBlt of R from Source to (X, Y) of Dest.
void BlitRect(HDC Source, HDC Dest, int X, int Y, const TRect& R);
