#pragma once
// Intake: takes the element-set text apart into lines and fills the three buffers.

#include <array>        // std::array
#include <string_view>  // std::string_view, std::u16string_view

#include "tle/element_line.h"

namespace tle {

using LineUnits = std::array<char16_t, kLineBufferUnits>;

// The text lines that intake reads; in the dialog, the element-set edit box.
class TleLineSource {
 public:
  virtual ~TleLineSource() = default;
  // The number of lines, never less than 1: an empty text is one empty line, and a text that
  // ends with a line break has an empty last line after it.
  [[nodiscard]] virtual int GetLineCount() const = 0;
  // Copies at most kLineBufferUnits units of line `index` and returns how many were copied.
  virtual int GetLine(int index, LineUnits& units) const = 0;
};

// A source over a plain text. CR LF, a lone CR and a lone LF each end a line, as in the
// dialog's edit box. The text must outlive the source.
class TextLineSource final : public TleLineSource {
 public:
  explicit TextLineSource(std::u16string_view text) : m_text(text) {}
  [[nodiscard]] int GetLineCount() const override;
  int GetLine(int index, LineUnits& units) const override;

 private:
  std::u16string_view m_text;
};

// Stores one element line as bytes (the low 8 bits of each unit), cut after column 69 and
// zero filled after its end.
void StoreElementLine(LineBuffer& target, const char16_t* units, int count);

// The same for a line of one byte per unit, each byte being its unit's low 8 bits (a line of
// ASCII or Latin-1 text): stores what the units of those bytes would store.
void StoreElementLine(LineBuffer& target, std::string_view bytes);

// Reads a text of two lines (element lines 1 and 2) or three (a name line first) into the
// buffers and returns the intake flag: true when there are 2 or 3 lines and each element line
// is exactly 69 units long. Any other number of lines leaves every buffer as it was. A
// two-line text empties the name, so that nothing is later named after an earlier set.
bool ReadTleLines(const TleLineSource& source, LineBuffer& line1, LineBuffer& line2,
                  SatNameBuffer& satName);

}  // namespace tle
