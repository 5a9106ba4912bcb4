// Runs a program in this process's console with the console's output code
// page set first, then writes to a file what the console holds, row by row
// in UTF-8: the characters it shows, read back through its own interface.
// The file's first line is the code page the console has after the run.
// The Windows package check runs the walkthrough in Czech through it.
//
// Usage: console_readback CODE_PAGE OUTPUT PROGRAM [ARG ...]
// Exit status: the program's; 125 when this tool could not do its part.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

int fail(const char* what) {
  std::fprintf(stderr, "console_readback: %s (error %lu)\n", what,
               GetLastError());
  return 125;
}

// The console's own handle, inheritable, so that the program writes to it.
Handle openConsole(const wchar_t* name) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE handle = CreateFileW(name, GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                              OPEN_EXISTING, 0, nullptr);
  return Handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

std::string utf8(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(),
                                       static_cast<int>(text.size()), nullptr,
                                       0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                      bytes.data(), size, nullptr, nullptr);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: console_readback CODE_PAGE OUTPUT PROGRAM [ARG ...]\n",
               stderr);
    return 125;
  }
  const Handle out = openConsole(L"CONOUT$");
  const Handle in = openConsole(L"CONIN$");
  if (!out || !in) return fail("not in a console");
  if (!SetConsoleOutputCP(
          static_cast<UINT>(std::strtoul(argv[1], nullptr, 10)))) {
    return fail("cannot set the code page");
  }

  // The arguments are plain ASCII words: joined with spaces, unquoted.
  std::wstring commandLine;
  for (int i = 3; i < argc; ++i) {
    if (i > 3) commandLine += L' ';
    for (const char* c = argv[i]; *c != '\0'; ++c) {
      commandLine += static_cast<wchar_t>(static_cast<unsigned char>(*c));
    }
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in.get();
  startup.hStdOutput = out.get();
  startup.hStdError = out.get();
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0,
                      nullptr, nullptr, &startup, &started)) {
    return fail("cannot start the program");
  }
  const Handle process(started.hProcess);
  const Handle thread(started.hThread);
  DWORD status = 0;
  if (WaitForSingleObject(process.get(), INFINITE) != WAIT_OBJECT_0 ||
      !GetExitCodeProcess(process.get(), &status)) {
    return fail("cannot wait for the program");
  }

  CONSOLE_SCREEN_BUFFER_INFO screen{};
  if (!GetConsoleScreenBufferInfo(out.get(), &screen)) {
    return fail("cannot read the console's size");
  }
  std::ofstream file(argv[2], std::ios::binary);
  file << "code page: " << GetConsoleOutputCP() << '\n';
  std::wstring row(static_cast<std::size_t>(screen.dwSize.X), L' ');
  for (SHORT y = 0; y <= screen.dwCursorPosition.Y; ++y) {
    DWORD read = 0;
    if (!ReadConsoleOutputCharacterW(out.get(), row.data(),
                                     static_cast<DWORD>(row.size()),
                                     COORD{0, y}, &read)) {
      return fail("cannot read the console back");
    }
    std::wstring line = row.substr(0, read);
    line.erase(line.find_last_not_of(L' ') + 1);
    file << utf8(line) << '\n';
  }
  return file ? static_cast<int>(status) : fail("cannot write the output");
}
