// Starts a program as no Linux shell can: `launch PROGRAM [without-output]` gives it the raw
// command line that standard input holds in UTF-16, and returns its exit status.

#include <windows.h>

#include <vector>

int wmain(int argc, wchar_t** argv) {  // NOLINT(readability-identifier-naming)
  constexpr int LaunchFailed = 99;
  constexpr DWORD MaxLength = 32767;
  std::vector<wchar_t> commandLine(MaxLength + 1);
  DWORD size = 0;
  if (argc < 2 || ReadFile(GetStdHandle(STD_INPUT_HANDLE), commandLine.data(),
                           MaxLength * sizeof(wchar_t), &size, nullptr) == FALSE) {
    return LaunchFailed;
  }

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = argc > 2 ? nullptr : GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  if (CreateProcessW(argv[1], commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                     &startup, &process) == FALSE) {
    return LaunchFailed;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = LaunchFailed;
  GetExitCodeProcess(process.hProcess, &status);
  return static_cast<int>(status);
}
