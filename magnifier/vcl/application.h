#pragma once
// The program object: it creates the forms, runs the message loop and ends the program.
#include <windows.h>

#include <string_view>
#include <vector>

#include "classes.h"
#include "form_bindings.h"
#include "form_loader.h"
#include "forms.h"

// The program's own module, whose resources the forms and pictures come from.
extern HINSTANCE HInstance;

struct TApplication : TComponent {
  TApplication() : TComponent(nullptr) {}

  void Initialize();
  // Creates a form of the class from its stored description and runs its OnCreate; the first form
  // created is the main form. Reference is set before OnCreate runs. False, and no form, when the
  // description cannot be read.
  template <class TFormClass>
  bool CreateForm(TFormClass*& Reference);
  // Shows the main form and handles messages until the program is asked to end.
  void Run();
  // Handles all pending messages, then returns.
  void ProcessMessages();
  // Handles one message, or waits for the next when there is none.
  void HandleMessage();
  // Asks the program to end: the message loop stops at the quit message that this posts.
  void Terminate();
  // Runs the forms' OnDestroy and frees them, the last created first.
  void DestroyForms();

  TForm* MainForm = nullptr;
  bool Terminated = false;

 private:
  bool ProcessMessage(MSG& Message);
  void add_form(TForm* form);

  std::vector<TForm*> forms_;
};

extern TApplication* Application;

template <class TFormClass>
bool TApplication::CreateForm(TFormClass*& Reference) {
  auto* form = new TFormClass(this);
  TFormBindings bindings;
  form->Published(bindings);
  if (!load_form_from_resource(*form, TFormClass::ClassName, bindings)) {
    delete form;
    return false;
  }
  Reference = form;
  add_form(form);
  form->DoCreate();
  return true;
}
