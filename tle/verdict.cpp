#include "tle/verdict.h"

#include "tle/checksum.h"
#include "tle/layout.h"

namespace tle {

TleVerdict JudgeElementSet(bool linesOk, const LineBuffer& line1, const LineBuffer& line2) {
  TleVerdict verdict;
  if (!linesOk) return verdict;
  const bool sum1Right = ComputeLineChecksum(line1, verdict.digit1);
  const bool sum2Right = ComputeLineChecksum(line2, verdict.digit2);
  verdict.valid = sum1Right && sum2Right && CheckTleLayout(line1, line2);
  return verdict;
}

}  // namespace tle
