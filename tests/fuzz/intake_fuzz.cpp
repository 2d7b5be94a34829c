// Intake, verdict and epoch over any text: buffers keep their invariants, a VALID verdict means
// two checked 69-byte lines, and the epoch stays in its ranges.
#include <algorithm>  // std::all_of
#include <cstdint>    // std::uint8_t

#include "tests/fuzz/fuzz_input.h"
#include "tle/catalog_number.h"
#include "tle/checksum.h"
#include "tle/epoch.h"
#include "tle/intake.h"
#include "tle/layout.h"
#include "tle/verdict.h"

namespace {

// Looks only at the bytes from index kTleLineLength to the buffer's end; the line's own bytes may
// hold anything.
bool ZeroTail(const tle::LineBuffer& line) {
  return std::all_of(line.begin() + tle::kTleLineLength, line.end(), [](auto b) { return b == 0; });
}

void CheckEpoch(const tle::LineBuffer& line1) {
  tle::TleEpoch epoch;
  tle::DecodeEpoch(line1, epoch);
  fuzz::Require(epoch.year >= 1950 && epoch.year <= 2049);
  // Month 13 and day 0 pass, because the epoch is also decoded from lines that the verdict
  // rejects: the bounds are wider than a calendar's.
  fuzz::Require(epoch.month >= 1 && epoch.month <= 13 && epoch.day >= 0 && epoch.day <= 31);
  fuzz::Require(epoch.hour >= 0 && epoch.hour <= 23 && epoch.minute >= 0 && epoch.minute <= 59);
  fuzz::Require(epoch.second >= 0 && epoch.second <= 59);
  fuzz::Require(tle::FormatEpoch(epoch).size() == 21);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const std::u16string& text : {fuzz::ToUtf16(data, size), fuzz::Widen(data, size)}) {
    tle::LineBuffer line1{};
    tle::LineBuffer line2{};
    tle::SatNameBuffer satName{};
    const bool linesOk = tle::ReadTleLines(tle::TextLineSource(text), line1, line2, satName);
    fuzz::Require(ZeroTail(line1) && ZeroTail(line2) && satName.back() == 0);

    const tle::TleVerdict verdict = tle::JudgeElementSet(linesOk, line1, line2);
    if (verdict.valid) {
      int digit = -1;
      fuzz::Require(tle::ComputeLineChecksum(line1, digit) && digit == verdict.digit1);
      fuzz::Require(tle::ComputeLineChecksum(line2, digit) && digit == verdict.digit2);
      fuzz::Require(tle::LineLength(line1) == tle::kTleLineLength &&
                    tle::LineLength(line2) == tle::kTleLineLength &&
                    tle::CheckTleColumns(line1, line2));
    }
    fuzz::Require(verdict.digit1 >= -1 && verdict.digit1 <= 9);
    fuzz::Require(tle::LineCatalogNumber(line1) >= 0);
    CheckEpoch(line1);
  }
  return 0;
}
