// --fix-checksums over any bytes, in reads of any size: the output is the input with nothing
// changed but the character in column 69 of element lines of 69 characters, each such line ends
// up with its right checksum digit, the output does not depend on the size of the reads, and
// correcting the output again changes nothing. The correction reads through the checker's own
// window; the input's first byte, which picks a window elsewhere, picks the size of the chunks
// that two threads correct at once, which must not change the output either.
#include <sys/mman.h>  // memfd_create
#include <unistd.h>    // ftruncate, lseek, pread

#include <cstdint>  // std::uint8_t
#include <string>   // std::string

#include "cli/input_run.h"
#include "cli/line_text.h"
#include "tests/fuzz/checker_input.h"
#include "tests/fuzz/fuzz_input.h"
#include "tle/checksum.h"

namespace {

// --fix-checksums of `text`, read in reads of at most `readBytes` (0: any), and the counts
// after the correction.
std::string Fixed(std::string_view text, std::size_t readBytes, checker::Tally& tally,
                  const checker::ChunkPlan& plan = {}) {
  // One file in memory and one output for every run: a fresh output's buffer would cost more
  // than the correction of a small input.
  static const int file = ::memfd_create("fixed", 0);
  static checker::FdOutput out(file);
  fuzz::Require(file >= 0 && ::ftruncate(file, 0) == 0 && ::lseek(file, 0, SEEK_SET) == 0);
  fuzz::SlicedSource source(text, readBytes);
  fuzz::Require(!checker::FixInput(source, &out, tally, plan).Failed());
  fuzz::Require(out.Flush());
  std::string fixed(static_cast<std::size_t>(::lseek(file, 0, SEEK_CUR)), '\0');
  fuzz::Require(::pread(file, fixed.data(), fixed.size(), 0) == static_cast<ssize_t>(fixed.size()));
  return fixed;
}

// The next line of `text` from `offset`, with its line end; empty at the end.
std::string_view NextLine(std::string_view text, std::size_t& offset) {
  const std::size_t end = text.find('\n', offset);
  const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
  const std::string_view line = text.substr(offset, next - offset);
  offset = next;
  return line;
}

// `line` without its LF or CR LF; a CR without an LF after it belongs to the line.
std::string_view Text(std::string_view line) {
  if (line.empty() || line.back() != '\n') return line;
  const bool crlf = line.size() >= 2 && line[line.size() - 2] == '\r';
  line.remove_suffix(crlf ? 2 : 1);
  return line;
}

bool IsElementLine(std::string_view text) {
  const checker::LineKind kind = checker::ClassifyLine(text);
  return kind == checker::LineKind::kElement1 || kind == checker::LineKind::kElement2;
}

// An element line of 69 characters whose column 69 could hold a digit: its checksum digit when
// it has one, or -1.
int DueDigit(std::string_view text, checker::CharacterBytes& checksum) {
  if (!IsElementLine(text)) return -1;
  checker::LineCharacters line;
  checker::ReadElementLine(text, line);
  int digit = -1;
  if (line.length != tle::kTleLineLength ||
      !checker::FindCharacter(text, tle::kChecksumIndex, checksum)) {
    return -1;
  }
  tle::ComputeLineChecksum(line.bytes, digit);
  return digit;
}

// Line for line: the same line end, and the same text but for column 69 of an element line of
// 69 characters with a checksum digit, which then holds that digit.
void CheckLines(std::string_view input, std::string_view output) {
  std::size_t inputOffset = 0;
  std::size_t outputOffset = 0;
  while (inputOffset < input.size()) {
    const std::string_view before = NextLine(input, inputOffset);
    const std::string_view after = NextLine(output, outputOffset);
    fuzz::Require(after.size() - Text(after).size() == before.size() - Text(before).size());
    checker::CharacterBytes checksum;
    const int digit = DueDigit(Text(before), checksum);
    if (digit < 0) {
      fuzz::Require(after == before);
      continue;
    }
    std::string expected(before);
    expected.replace(checksum.offset, checksum.size, 1, static_cast<char>('0' + digit));
    fuzz::Require(after == expected);
  }
  fuzz::Require(outputOffset == output.size());
}

bool SameCounts(const checker::Tally& a, const checker::Tally& b) {
  return a.sets == b.sets && a.valid == b.valid && a.invalid == b.invalid &&
         a.malformed == b.malformed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::CheckerInput input = fuzz::SplitCheckerInput(data, size);
  checker::Tally counts;
  const std::string fixed = Fixed(input.text, 0, counts);
  CheckLines(input.text, fixed);

  checker::Tally sliced;
  const checker::ChunkPlan twoThreads{input.pieceBytes, 2};
  fuzz::Require(Fixed(input.text, input.readBytes, sliced, twoThreads) == fixed &&
                SameCounts(sliced, counts));
  checker::Tally again;
  fuzz::Require(Fixed(fixed, 0, again) == fixed && SameCounts(again, counts));
  return 0;
}
