#pragma once
// The verdict on an element set, as the dialog shows it after every intake.

#include "tle/element_line.h"

namespace tle {

// The two checksum digits to show (-1 for a line that is not 69 bytes long) and the verdict.
struct TleVerdict {
  int digit1 = -1;
  int digit2 = -1;
  bool valid = false;
};

// VALID exactly when the intake accepted the text, both checksum digits match and the layout
// holds. When the intake failed, no digit is computed: the dialog keeps what it showed.
TleVerdict JudgeElementSet(bool linesOk, const LineBuffer& line1, const LineBuffer& line2);

}  // namespace tle
