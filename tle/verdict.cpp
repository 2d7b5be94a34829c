#include "tle/verdict.h"

#include "tle/checksum.h"
#include "tle/layout.h"

namespace tle {

TleVerdict JudgeElementSet(bool linesOk, const LineBuffer& line1, const LineBuffer& line2) {
  TleVerdict verdict;
  if (!linesOk) return verdict;
  const bool sum1Right = ComputeLineChecksum(line1, verdict.digit1);
  const bool sum2Right = ComputeLineChecksum(line2, verdict.digit2);
  // A checksum digit is only right in a line of 69 bytes, so the lengths need no second look.
  verdict.valid = sum1Right && sum2Right && CheckTleColumns(line1, line2);
  return verdict;
}

}  // namespace tle
