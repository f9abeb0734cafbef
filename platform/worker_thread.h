#pragma once
// The worker thread and the delay.
#include <cstdint>

using rt_thread_procedure = void (*)(std::int64_t parameter);

// Runs the procedure with the parameter on a new thread, which is never stopped (it ends with the
// process). Returns the thread's number, 1, 2 ... in order of creation, 0 on failure.
int rt_thread_create(rt_thread_procedure procedure, std::int64_t parameter);

// The calling thread sleeps. The first call in the process raises the system timer resolution to
// 1 ms, so that short delays last about as long as asked.
void rt_delay(int milliseconds);
