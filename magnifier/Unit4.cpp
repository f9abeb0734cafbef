#include "Unit4.h"

#include "view_geometry.h"

TForm1* Form1 = nullptr;

TBitmap* CaptureBitmap = nullptr;
TBitmap* PointerBitmap = nullptr;
TBitmap* PointerMaskBitmap = nullptr;
int ZoomFactor = 2;
int ViewWidth = 0;
int ViewHeight = 0;
bool StopLoop = false;

namespace {

// The size of the pointer bitmaps.
constexpr int PointerWidth = 12;
constexpr int PointerHeight = 20;

TRect ToRect(const view_rect& r) { return Rect(r.left, r.top, r.right, r.bottom); }

}  // namespace

void TForm1::Published(TFormBindings& B) {
  B.Field("Panel1", Panel1);
  B.Field("PaintBox1", PaintBox1);
  B.Field("Timer1", Timer1);
  B.Field("PopupMenu1", PopupMenu1);
  B.Field("N1001", N1001);
  B.Field("N2001", N2001);
  B.Field("N3001", N3001);
  B.Field("N4001", N4001);
  B.Field("N1", N1);
  B.Field("Ende1", Ende1);
  B.Event("FormCreate", [this](TObject* Sender) { FormCreate(Sender); });
  B.Event("FormResize", [this](TObject* Sender) { FormResize(Sender); });
  B.Event("FormDestroy", [this](TObject* Sender) { FormDestroy(Sender); });
  B.CloseEvent("FormClose", [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); });
  B.Event("Timer1Timer", [this](TObject* Sender) { Timer1Timer(Sender); });
  B.Event("N1001Click", [this](TObject* Sender) { N1001Click(Sender); });
  B.Event("PaintBox1Click", [this](TObject* Sender) { PaintBox1Click(Sender); });
  B.Event("Ende1Click", [this](TObject* Sender) { Ende1Click(Sender); });
}

void BlitRect(HDC Source, HDC Dest, int X, int Y, const TRect& R) {
  BitBlt(Dest, X, Y, R.right - R.left, R.bottom - R.top, Source, R.left, R.top, SRCCOPY);
}

void TForm1::FormCreate(TObject* Sender) {
  CaptureBitmap = new TBitmap();
  PointerBitmap = new TBitmap();
  PointerBitmap->SetHandle(LoadBitmapA(HInstance, "MOUSE"));
  PointerMaskBitmap = new TBitmap();
  PointerMaskBitmap->SetHandle(LoadBitmapA(HInstance, "MOUSEMASK"));
  ZoomFactor = 2;
}

void TForm1::FormResize(TObject* Sender) {
  CaptureBitmap->SetWidth(PaintBox1->Width());
  CaptureBitmap->SetHeight(PaintBox1->Height());
  ViewWidth = CaptureBitmap->Width();
  ViewHeight = CaptureBitmap->Height();
}

void TForm1::FormDestroy(TObject* Sender) {
  delete PointerBitmap;
  PointerBitmap = nullptr;
  delete PointerMaskBitmap;
  PointerMaskBitmap = nullptr;
  delete CaptureBitmap;
  CaptureBitmap = nullptr;
}

void TForm1::FormClose(TObject* Sender, TCloseAction& Action) { StopLoop = true; }

void TForm1::N1001Click(TObject* Sender) {
  auto* Item = static_cast<TMenuItem*>(Sender);
  Item->SetChecked(true);
  ZoomFactor = zoom_factor_from_name(Item->Name);
}

void TForm1::PaintBox1Click(TObject* Sender) { StopLoop = true; }

void TForm1::Ende1Click(TObject* Sender) { StopLoop = true; }

// Runs once, at the timer's first tick, and returns only when the program is to end: every other
// handler runs inside it, while it handles the pending messages between two passes. It never
// waits, so it keeps one processor busy.
void TForm1::Timer1Timer(TObject* Sender) {
  Timer1->SetEnabled(false);
  StopLoop = false;
  HDC ScreenDC = GetDC(GetDesktopWindow());
  POINT Last{};
  bool First = true;
  while (!StopLoop) {
    POINT P = Last;
    GetCursorPos(&P);
    if (First || P.x != Last.x || P.y != Last.y) {
      First = false;
      Last = P;
      const int W = ViewWidth;
      const int H = ViewHeight;
      const int Z = ZoomFactor;
      TCanvas* Capture = CaptureBitmap->Canvas();
      Capture->FillRect(Capture->ClipRect());
      // Over its own view the magnifier would copy itself: the copy then stays white.
      RECT PanelRect{};
      GetWindowRect(Panel1->Handle(), &PanelRect);
      if (!PtInRect(&PanelRect, P)) BlitRect(ScreenDC, Capture->Handle(), 0, 0, ToRect(capture_rect({P.x, P.y}, W, H)));
      PaintBox1->Canvas()->StretchDraw(ToRect(stretch_rect(W, H, Z)), CaptureBitmap);
      const view_point Tip = pointer_tip(W, H);
      HDC View = PaintBox1->Canvas()->Handle();
      BitBlt(View, Tip.x, Tip.y, PointerWidth, PointerHeight, PointerMaskBitmap->Canvas()->Handle(), 0, 0, SRCAND);
      BitBlt(View, Tip.x, Tip.y, PointerWidth, PointerHeight, PointerBitmap->Canvas()->Handle(), 0, 0, SRCINVERT);
    }
    Application->ProcessMessages();
  }
  ReleaseDC(GetDesktopWindow(), ScreenDC);
  Close();
}
