#pragma once
// quorvel-check.exe run as a child process with CreateProcessW, its standard streams on files
// that a test prepares.

#include <string>  // std::string, std::wstring
#include <vector>  // std::vector

#include "checker_support.h"

namespace checker::support {

struct ProcessRun {
  std::string out;
  std::string errors;
  int status = -1;  // the exit code; -1 when it had to be ended for taking too long
};

// Runs the checker in `dir` with `arguments` (UTF-8) and `input` as standard input. Its output
// goes to `outputPath` when given (such as L"NUL"), else to a file that `out` then holds.
ProcessRun RunCheckerProcess(const TempDir& dir, const std::vector<std::string>& arguments,
                             const std::string& input = "", const std::wstring& outputPath = {});

}  // namespace checker::support
