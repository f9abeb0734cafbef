#pragma once
#include <string>

// The full path of the running program's executable; the empty text if the system gives none.
std::u16string rt_program_path();
