// The repairs over any text and fictive number: the text keeps its length, the stamp touches
// nothing outside columns 3 to 7 of its line, and a correction of two located, well-formed
// element lines leaves both checksum digits right.
#include <cstdint>  // std::uint8_t
#include <string>   // std::u16string
#include <vector>   // std::vector

#include "tests/fuzz/fuzz_input.h"
#include "tle/checksum.h"
#include "tle/intake.h"
#include "tle/repairs.h"

namespace {

bool IsBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

std::size_t LineEnd(const std::u16string& text, std::size_t start) {
  while (start < text.size() && !IsBreak(text[start])) ++start;
  return start;
}

// Where each line of the text begins, as the intake splits it.
std::vector<std::size_t> LineStarts(const std::u16string& text) {
  std::vector<std::size_t> starts{0};
  for (std::size_t index = 0; index < text.size(); ++index) {
    if (!IsBreak(text[index])) continue;
    if (text[index] == u'\r' && index + 1 < text.size() && text[index + 1] == u'\n') ++index;
    starts.push_back(index + 1);
  }
  return starts;
}

void CheckStamp(const std::u16string& original, std::u16string_view noradIdText) {
  const tle::TleLinePositions found = tle::LocateTleLines(original);
  std::u16string text = original;
  const tle::NoradDigits digits = tle::TakeNoradDigits(noradIdText);
  for (char16_t digit : digits) fuzz::Require(digit >= u'0' && digit <= u'9');
  std::vector<std::pair<std::size_t, std::size_t>> stamped;  // [first, last) that may change
  for (const auto& [isFound, start] :
       {std::pair{found.line1Found, found.line1}, std::pair{found.line2Found, found.line2}}) {
    if (!isFound) continue;
    tle::StampNoradDigits(text, start, digits);
    stamped.emplace_back(start + 2, std::min(start + 7, LineEnd(original, start)));
  }
  fuzz::Require(text.size() == original.size());
  for (std::size_t index = 0; index < text.size(); ++index) {
    bool mayChange = false;
    for (const auto& [first, last] : stamped) mayChange |= index >= first && index < last;
    fuzz::Require(mayChange || text[index] == original[index]);
  }
}

bool ReadAndCheck(const std::u16string& text, tle::LineBuffer& line1, tle::LineBuffer& line2) {
  tle::SatNameBuffer name{};
  return tle::ReadTleLines(tle::TextLineSource(text), line1, line2, name);
}

void CheckCorrection(std::u16string text) {
  tle::LineBuffer line1{};
  tle::LineBuffer line2{};
  if (!ReadAndCheck(text, line1, line2)) return;
  const tle::TleLinePositions found = tle::LocateTleLines(text);
  const std::vector<std::size_t> starts = LineStarts(text);
  const std::size_t first = starts.size() - 2;  // the intake's element line 1
  const bool locatedAreElementLines = found.line1Found && found.line2Found &&
                                      found.line1 == starts[first] &&
                                      found.line2 == starts[first + 1];
  int digit1 = -1;
  int digit2 = -1;
  tle::ComputeLineChecksum(line1, digit1);
  tle::ComputeLineChecksum(line2, digit2);
  if (!locatedAreElementLines || digit1 < 0 || digit2 < 0) return;

  const std::size_t length = text.size();
  tle::WriteChecksumDigit(text, found.line1, digit1);
  tle::WriteChecksumDigit(text, found.line2, digit2);
  fuzz::Require(text.size() == length && ReadAndCheck(text, line1, line2));
  fuzz::Require(tle::ComputeLineChecksum(line1, digit1) && tle::ComputeLineChecksum(line2, digit2));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte says how many of the next bytes form the fictive-number text.
  const std::size_t noradBytes = std::min<std::size_t>(data[0] % 9, size - 1);
  const std::u16string noradIdText = fuzz::Widen(data + 1, noradBytes);
  const std::uint8_t* rest = data + 1 + noradBytes;
  const std::size_t restSize = size - 1 - noradBytes;
  for (const std::u16string& text : {fuzz::Widen(rest, restSize), fuzz::ToUtf16(rest, restSize)}) {
    CheckStamp(text, noradIdText);
    CheckCorrection(text);
  }
  return 0;
}
