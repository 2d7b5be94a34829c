#pragma once
// What the checker asks of the operating system: files opened and closed, the standard streams,
// whether standard output can show colour, the words for a failure, the command line and the
// processors it may run on. Reading and writing are FdChunkSource::Read and FdOutput::Deliver.
// cli/posix/ and cli/win32/ each implement all of it; CMake picks one.

#include <string>  // std::string
#include <vector>  // std::vector

#include "base/outcome.h"

namespace checker {

// A file descriptor on POSIX, a HANDLE on Windows. Failures are given as errno values on POSIX
// and as GetLastError codes on Windows.
#ifdef _WIN32
using FileHandle = void*;
#else
using FileHandle = int;
#endif

// The standard streams; they are never closed.
FileHandle StandardInput();
FileHandle StandardOutput();
FileHandle StandardError();

// Opens the file named `path` (UTF-8 on Windows) for reading; fails with the system's code.
base::Outcome<int, FileHandle> OpenToRead(const std::string& path);
void CloseFile(FileHandle file);

// Whether `input` is the file that standard output appends to, with bytes still to be read:
// what the checker writes would be read back after them, without end once it outgrows what the
// checker buffers.
bool IsStandardOutput(FileHandle input);

// Whether `file` is a terminal that shows colour; on Windows, a console whose virtual-terminal
// processing is, or could now be, turned on.
bool TakesColour(FileHandle file);

// The system's words for a failure, without a line end.
std::string FailureText(int error);

// The program's arguments after its name, in UTF-8 on Windows.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// How many processors the checker may run on: those of its affinity (as `taskset`, `start
// /affinity` or a container's set of processors leave it), which may be fewer than the machine's.
unsigned UsableProcessors();

}  // namespace checker
