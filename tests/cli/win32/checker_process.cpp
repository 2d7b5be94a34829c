#include "checker_process.h"

#include <windows.h>

#include "base/win32/unique_handle.h"
#include "cli/win32/wide_text.h"

namespace checker::support {
namespace {

using base::win32::UniqueHandle;

constexpr DWORD kPatienceMilliseconds = 60'000;

// One argument as the C runtime's parser reads it back: in quotes, with backslashes doubled
// where a quote follows them.
void AppendQuoted(const std::wstring& argument, std::wstring& line) {
  line += L" \"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are held back until the next character shows whether they must be doubled. One
    // backslash before a quote becomes three and then the quote; one before a letter stays one.
    line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  // The closing quote follows here, so an argument ending in one backslash must end in two, or the
  // quote would be read as part of the argument.
  line.append(backslashes * 2, L'\\');
  line += L'"';
}

UniqueHandle Inheritable(const std::wstring& path, DWORD access, DWORD disposition) {
  // The TRUE makes the handle inheritable; without it the child could not use the handles named in
  // STARTUPINFOW.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return UniqueHandle(CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  &inherit, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace

ProcessRun RunCheckerProcess(const TempDir& dir, const std::vector<std::string>& arguments,
                             const std::string& input, const std::wstring& outputPath) {
  dir.Write("stdin", input);
  const UniqueHandle in = Inheritable(Widen(dir.Path("stdin")), GENERIC_READ, OPEN_EXISTING);
  const UniqueHandle out = Inheritable(outputPath.empty() ? Widen(dir.Path("stdout")) : outputPath,
                                       GENERIC_WRITE, CREATE_ALWAYS);
  const UniqueHandle err = Inheritable(Widen(dir.Path("stderr")), GENERIC_WRITE, CREATE_ALWAYS);

  std::wstring line = L"\"" + Widen(QUORVEL_CHECK_PATH) + L"\"";
  for (const std::string& argument : arguments) AppendQuoted(Widen(argument), line);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in.Get();
  startup.hStdOutput = out.Get();
  startup.hStdError = err.Get();
  PROCESS_INFORMATION process{};
  ProcessRun run;
  const std::wstring folder = Widen(dir.Path(""));
  // CreateProcessW may write into its command line, hence the mutable buffer. If it fails, the
  // result keeps status -1 and empty texts.
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(),
                      &startup, &process)) {
    return run;
  }
  const UniqueHandle child(process.hProcess);
  CloseHandle(process.hThread);
  DWORD code = 0;
  if (WaitForSingleObject(child.Get(), kPatienceMilliseconds) != WAIT_OBJECT_0) {
    TerminateProcess(child.Get(), 1);
    // TerminateProcess does not wait for the process to end, so this second wait comes before the
    // output files are read.
    WaitForSingleObject(child.Get(), INFINITE);
  } else if (GetExitCodeProcess(child.Get(), &code)) {
    run.status = static_cast<int>(code);
  }
  if (outputPath.empty()) run.out = dir.Read("stdout");
  run.errors = dir.Read("stderr");
  return run;
}

}  // namespace checker::support
