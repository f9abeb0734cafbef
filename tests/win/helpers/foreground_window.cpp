// Test helper: a window of another process that takes the foreground. Writes its window handle
// (decimal) to the file named by QOR_RECORD_FILE and runs until it is closed, or for 60 s at most.
#include <windows.h>

#include <string>

namespace {

LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_TIMER:
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  wchar_t target[32768];
  const DWORD n = GetEnvironmentVariableW(L"QOR_RECORD_FILE", target, 32768);
  if (n == 0 || n >= 32768) return 2;

  WNDCLASSW window_class{};
  window_class.lpfnWndProc = window_proc;
  window_class.hInstance = instance;
  window_class.lpszClassName = L"QorForegroundHelper";
  RegisterClassW(&window_class);
  HWND window = CreateWindowExW(0, window_class.lpszClassName, L"foreground helper", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                50, 50, 300, 200, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 3;
  SetForegroundWindow(window);
  SetTimer(window, 1, 60000, nullptr);

  const std::wstring record = std::to_wstring(reinterpret_cast<std::uintptr_t>(window)) + L"\n";
  const std::wstring partial = std::wstring(target) + L".part";
  HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 4;
  DWORD written = 0;
  WriteFile(file, record.data(), static_cast<DWORD>(record.size() * sizeof(wchar_t)), &written, nullptr);
  CloseHandle(file);
  MoveFileExW(partial.c_str(), target, MOVEFILE_REPLACE_EXISTING);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
