// Worker threads: the layer keeps their handles and closes them at program end.
#include <windows.h>

#include <vector>

#include "window_record.h"
#include "worker_thread.h"

namespace {

struct thread_start {
  rt_thread_procedure procedure;
  std::int64_t parameter;
};

std::vector<HANDLE>& thread_handles() {
  static std::vector<HANDLE> handles;
  return handles;
}

// Counts on: each number is given once, also after the handles have been closed.
int threads_created = 0;

DWORD WINAPI run(LPVOID data) {
  const thread_start start = *static_cast<thread_start*>(data);
  delete static_cast<thread_start*>(data);
  start.procedure(start.parameter);
  return 0;
}

}  // namespace

int rt_thread_create(rt_thread_procedure procedure, std::int64_t parameter) {
  if (procedure == nullptr) return 0;
  auto* start = new thread_start{procedure, parameter};
  HANDLE handle = CreateThread(nullptr, 0, run, start, 0, nullptr);
  if (handle == nullptr) {
    delete start;
    return 0;
  }
  thread_handles().push_back(handle);
  return ++threads_created;
}

void threads_close_all() {
  for (HANDLE handle : thread_handles()) CloseHandle(handle);
  thread_handles().clear();
}
