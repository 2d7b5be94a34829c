#include "cli/file_layer.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>  // CommandLineToArgvW

#include <algorithm>  // std::min
#include <bit>        // std::popcount
#include <thread>     // std::thread::hardware_concurrency

#include "base/win32/local_memory.h"
#include "base/win32/system_message.h"
#include "cli/chunk_source.h"
#include "cli/output.h"
#include "cli/win32/wide_text.h"

namespace checker {
namespace {

// ReadFile and WriteFile take at most a DWORD's worth of bytes at a time.
constexpr std::size_t kLargestTransfer = std::size_t{1} << 30;

DWORD TransferSize(std::size_t bytes) {
  return static_cast<DWORD>(bytes < kLargestTransfer ? bytes : kLargestTransfer);
}

}  // namespace

FileHandle StandardInput() { return GetStdHandle(STD_INPUT_HANDLE); }
FileHandle StandardOutput() { return GetStdHandle(STD_OUTPUT_HANDLE); }
FileHandle StandardError() { return GetStdHandle(STD_ERROR_HANDLE); }

// Others may read and write the file meanwhile, as they may on POSIX; a file being changed is
// read as it stands when reached.
base::Outcome<int, FileHandle> OpenToRead(const std::string& path) {
  const FileHandle file =
      CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return base::Failure(static_cast<int>(GetLastError()));
  return file;
}

void CloseFile(FileHandle file) { CloseHandle(file); }

bool IsStandardOutput(FileHandle input) {
  BY_HANDLE_FILE_INFORMATION output{};
  BY_HANDLE_FILE_INFORMATION status{};
  if (GetFileType(StandardOutput()) != FILE_TYPE_DISK ||
      GetFileInformationByHandle(StandardOutput(), &output) == 0 ||
      GetFileInformationByHandle(input, &status) == 0) {
    return false;
  }
  LARGE_INTEGER position{};
  LARGE_INTEGER size{};
  return status.dwVolumeSerialNumber == output.dwVolumeSerialNumber &&
         status.nFileIndexHigh == output.nFileIndexHigh &&
         status.nFileIndexLow == output.nFileIndexLow &&
         SetFilePointerEx(input, LARGE_INTEGER{}, &position, FILE_CURRENT) != 0 &&
         GetFileSizeEx(input, &size) != 0 && position.QuadPart < size.QuadPart;
}

// A console shows the colour sequences only with virtual-terminal processing on; a console
// too old to turn it on gets plain text.
bool TakesColour(FileHandle file) {
  DWORD mode = 0;
  if (GetConsoleMode(file, &mode) == 0) return false;
  if ((mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0) return true;
  return SetConsoleMode(file, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

std::string FailureText(int error) {
  return Narrow(base::win32::SystemMessage(static_cast<DWORD>(error)));
}

// The arguments as the user typed them, in UTF-16: the narrow argv holds them in the ANSI code
// page, which cannot spell most names.
std::vector<std::string> CommandLineArguments(int /*argc*/, char** /*argv*/) {
  int count = 0;
  const base::win32::UniqueLocalMemory<wchar_t**> words(
      CommandLineToArgvW(GetCommandLineW(), &count));
  std::vector<std::string> arguments;
  for (int index = 1; words.Valid() && index < count; ++index) {
    arguments.push_back(Narrow(words.Get()[index]));
  }
  return arguments;
}

// The process's processors of its group; the standard library counts every processor of the
// machine, whatever the affinity.
unsigned UsableProcessors() {
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) != 0 && process != 0) {
    return static_cast<unsigned>(std::popcount(process));
  }
  return std::thread::hardware_concurrency();
}

// The end of a pipe's input reads as its writer having gone.
ChunkRead FdChunkSource::Read(char* buffer, std::size_t capacity) {
  DWORD count = 0;
  if (ReadFile(m_fd, buffer, TransferSize(capacity), &count, nullptr) != 0) return {count, 0};
  const DWORD error = GetLastError();
  if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return {0, 0};
  return {0, static_cast<int>(error)};
}

namespace {

// Where a UTF-8 sequence cut off at the end of `bytes` begins; bytes.size() when none is.
std::size_t CutCharacterStart(std::string_view bytes) {
  constexpr std::size_t kLongestSequence = 4;
  for (std::size_t back = 1; back <= kLongestSequence && back <= bytes.size(); ++back) {
    const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if ((byte & 0xC0U) == 0x80U) continue;  // a continuation byte: the lead is further back
    const std::size_t length = byte >= 0xF0U ? 4 : byte >= 0xE0U ? 3 : byte >= 0xC0U ? 2 : 1;
    return length > back ? bytes.size() - back : bytes.size();
  }
  return bytes.size();
}

// A console shows text in UTF-16 by WriteConsoleW, whatever its code page; WriteFile would have
// it read the bytes in that code page, where most names are not spelled.
void WriteToConsole(FileHandle console, std::wstring_view text, int& error) {
  // Old consoles refuse a very long write; no piece ends between the halves of a surrogate pair.
  constexpr std::size_t kPieceCharacters = 8192;
  while (!text.empty() && error == 0) {
    std::size_t piece = std::min(text.size(), kPieceCharacters);
    if (piece < text.size() && IS_HIGH_SURROGATE(text[piece - 1])) --piece;
    DWORD written = 0;
    if (WriteConsoleW(console, text.data(), static_cast<DWORD>(piece), &written, nullptr) == 0) {
      error = static_cast<int>(GetLastError());
    } else {
      text.remove_prefix(written);
    }
  }
}

}  // namespace

// Bytes go out as they are, with no translation of line ends, unless to a console, which is
// given the text in UTF-16.
void FdOutput::Deliver(std::string_view bytes) {
  DWORD mode = 0;
  if (GetConsoleMode(m_fd, &mode) != 0) {
    m_cutCharacter.append(bytes);
    const std::size_t whole = CutCharacterStart(m_cutCharacter);
    int error = 0;
    WriteToConsole(m_fd, Widen(std::string_view(m_cutCharacter).substr(0, whole)), error);
    m_cutCharacter.erase(0, whole);
    if (error != 0) Fail(error);
    return;
  }
  while (!bytes.empty() && Error() == 0) {
    DWORD written = 0;
    if (WriteFile(m_fd, bytes.data(), TransferSize(bytes.size()), &written, nullptr) != 0) {
      bytes.remove_prefix(written);
    } else {
      Fail(static_cast<int>(GetLastError()));
    }
  }
}

}  // namespace checker
