#pragma once
// Helpers of the batch checker's tests: the reference set, and the checker run over a text in
// memory with its output caught.

#include <gtest/gtest.h>

#include <cstdio>       // std::FILE
#include <string>       // std::string
#include <string_view>  // std::string_view

#include "base/outcome.h"
#include "cli/chunk_run.h"
#include "cli/output.h"
#include "cli/report.h"

namespace checker::support {

// What an FdOutput writes, caught in a temporary file.
class CapturedOutput {
 public:
  CapturedOutput();
  ~CapturedOutput();
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;

  FdOutput& Out() { return m_out; }
  // Everything written so far.
  std::string Text();

 private:
  std::FILE* m_file;
  FdOutput m_out;
};

// The first row of every TSV report, as the checker must write it.
inline constexpr const char* kTsvHeader =
    "file\tline\tname\tcatalog1\tcatalog2\tsum1\tsum2\tverdict\tepoch\n";

// Element line 1 or 2 of the AO-91 reference set, with plain blanks where the reference has
// no-break spaces.
std::string Ao91Line(int lineNumber);

// `line` with the character in `column` (counted from 1) replaced.
std::string WithCharacter(std::string line, int column, char character);

// The report of the input named "in.tle", and the counts; `plan` says how it is cut into chunks.
std::string TsvOf(std::string_view input, Tally* tally = nullptr, const ChunkPlan& plan = {});
std::string TextOf(std::string_view input, bool verbose = false, Tally* tally = nullptr,
                   const ChunkPlan& plan = {});

// What --fix-checksums writes for the input.
std::string FixedText(std::string_view input, Tally* tally = nullptr, const ChunkPlan& plan = {});

// Why a step failed, or an empty text when it did not.
template <typename Value>
std::string FailureOf(const base::Outcome<std::string, Value>& outcome) {
  return outcome.Failed() ? outcome.Reason() : std::string();
}

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The path of `name` in the folder.
  std::string Path(std::string_view name) const;
  // Writes `bytes` as the file `name` and returns its path.
  std::string Write(std::string_view name, std::string_view bytes) const;
  // The bytes of the file `name`.
  std::string Read(std::string_view name) const;

 private:
  std::string m_path;
};

// `word` quoted for the shell that CommandOutput runs (sh, or cmd.exe on Windows); a word
// without quotes in it.
std::string ShellWord(const std::string& word);

// Runs a shell command and gives back its standard output; its exit status into `status`.
std::string CommandOutput(const std::string& command, int* status = nullptr);

}  // namespace checker::support
