#pragma once
// Starting programs and documents.
#include <string>

constexpr int rt_program_wait = 1;    // return only after the program has ended
constexpr int rt_program_hidden = 2;  // show no window of it, a console window included

// Starts program with parameters in folder (the launcher's current folder when empty): as a process
// first, and through the shell's default verb when it cannot be started as one (documents, links,
// web addresses, programs the shell knows by name). 1 when something was started, else 0.
int rt_program_run(const std::u16string& program, const std::u16string& parameters, const std::u16string& folder,
                   int flags);
