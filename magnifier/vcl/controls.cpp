#include "controls.h"

#include <algorithm>

TControl::~TControl() {
  // Owned components go first, while this control can still be their parent.
  while (!Components.empty()) delete Components.back();
  for (TControl* child : Controls) child->parent_ = nullptr;
  SetParent(nullptr);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  left_ = ALeft;
  top_ = ATop;
  width_ = std::max(AWidth, 0);
  height_ = std::max(AHeight, 0);
  if (handle_) MoveWindow(handle_, left_, top_, width_, height_, TRUE);
}

void TControl::SetParent(TControl* AParent) {
  if (parent_) {
    auto& list = parent_->Controls;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  parent_ = AParent;
  if (parent_) parent_->Controls.push_back(this);
}

TRect TControl::ClientRect() const {
  TRect r{0, 0, width_, height_};
  if (handle_) GetClientRect(handle_, &r);
  return r;
}

TControl* TControl::GraphicControlAt(int X, int Y) const {
  for (auto it = Controls.rbegin(); it != Controls.rend(); ++it) {
    const TControl* c = *it;
    if (!c->handle_ && X >= c->left_ && X < c->left_ + c->width_ && Y >= c->top_ && Y < c->top_ + c->height_)
      return *it;
  }
  return nullptr;
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::bounds_from_window() {
  RECT r{};
  GetWindowRect(handle_, &r);
  if (parent_ && parent_->handle_) MapWindowPoints(nullptr, parent_->handle_, reinterpret_cast<POINT*>(&r), 2);
  left_ = r.left;
  top_ = r.top;
  width_ = r.right - r.left;
  height_ = r.bottom - r.top;
}

void AlignControls(TControl* AParent) {
  for (TControl* child : AParent->Controls) {
    if (child->Align == alClient) {
      const TRect r = AParent->ClientRect();
      child->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    AlignControls(child);
  }
}
