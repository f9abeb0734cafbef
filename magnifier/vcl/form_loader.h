#pragma once
// Builds a form from its form description: sets the form's own settings, creates the components it
// owns with theirs, fills the form class's fields and binds the events to its handlers, then makes
// the windows (hidden) and starts the timers. OnCreate is left to the caller.
#include <string_view>

#include "form_bindings.h"
#include "forms.h"

// The description must describe an object of class class_name. Unknown classes, settings, values,
// handlers or components, a component named twice and a field that the description does not fill
// all make it fail; the form then holds what was made so far, which freeing it frees.
bool load_form(TForm& form, std::string_view class_name, std::string_view description, const TFormBindings& bindings);
// The description stored in the program as a resource of raw data named after the class in
// capitals ("TFORM1" for TForm1).
bool load_form_from_resource(TForm& form, std::string_view class_name, const TFormBindings& bindings);
