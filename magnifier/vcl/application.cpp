#include "application.h"

#include "canvas.h"

HINSTANCE HInstance = GetModuleHandleW(nullptr);

namespace {
TApplication the_application;
}

TApplication* Application = &the_application;

void TApplication::Initialize() { Terminated = false; }

void TApplication::Run() {
  if (MainForm) MainForm->Show();
  while (!Terminated) HandleMessage();
}

void TApplication::ProcessMessages() {
  MSG message;
  while (ProcessMessage(message)) {
  }
}

void TApplication::HandleMessage() {
  MSG message;
  if (!ProcessMessage(message)) WaitMessage();
}

void TApplication::Terminate() { PostQuitMessage(0); }

void TApplication::DestroyForms() {
  while (!forms_.empty()) {
    TForm* form = forms_.back();
    forms_.pop_back();
    if (form == MainForm) MainForm = nullptr;
    form->DoDestroy();
    delete form;
  }
}

bool TApplication::ProcessMessage(MSG& Message) {
  free_window_canvas_handles();
  if (!PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) return false;
  if (Message.message == WM_QUIT) {
    Terminated = true;
    return true;
  }
  for (TForm* form : forms_)
    if (form->IsShortCut(Message)) return true;
  TranslateMessage(&Message);
  DispatchMessageW(&Message);
  return true;
}

void TApplication::add_form(TForm* form) {
  forms_.push_back(form);
  if (!MainForm) MainForm = form;
}
