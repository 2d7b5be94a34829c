#pragma once
// The element-set edit box as the source of the lines that intake reads: line by line from the
// box itself, so that a check reads three lines of a pasted text of megabytes, not the whole.

#include "tle/intake.h"

namespace platform {
class CEdit;
}  // namespace platform

class CEditLineSource final : public tle::TleLineSource {
 public:
  explicit CEditLineSource(const platform::CEdit& edit) : m_edit(edit) {}

  [[nodiscard]] int GetLineCount() const override;
  int GetLine(int index, tle::LineUnits& units) const override;

 private:
  const platform::CEdit& m_edit;
};
