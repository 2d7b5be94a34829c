/*
 * Splits a text into lines and carries them into the name and element-line buffers. ReadTleLines
 * asks its source for the line count, then fetches the lines in order through one reused unit
 * buffer, and StoreElementLine packs each element line into bytes. TextLineSource keeps no
 * position and scans from the start on each request, so lines may be asked for in any order.
 */
#include "tle/intake.h"

#include <algorithm>  // std::clamp, std::copy_n, std::fill, std::min
#include <cstring>    // std::memcpy

namespace tle {
namespace {

bool IsLineBreak(char16_t unit) { return unit == u'\r' || unit == u'\n'; }

// Index just past the line break that starts at `index` (CR LF counts as one break).
std::size_t SkipLineBreak(std::u16string_view text, std::size_t index) {
  if (text[index] == u'\r' && index + 1 < text.size() && text[index + 1] == u'\n') return index + 2;
  return index + 1;
}

// The low 8 bits of each unit, and zeros after them.
template <typename Unit>
void StoreLowBytes(LineBuffer& target, const Unit* units, int count) {
  const auto store = [&](int stored) {
    if constexpr (sizeof(Unit) == 1) {
      std::memcpy(target.data(), units, static_cast<std::size_t>(stored));  // already bytes
    } else {
      for (int index = 0; index < stored; ++index) {
        target[index] = static_cast<unsigned char>(units[index]);
      }
    }
    std::fill(target.begin() + stored, target.end(), 0);
  };
  // A whole line, the usual case, is stored in moves of a known size.
  const int stored = std::clamp(count, 0, kTleLineLength);
  if (stored == kTleLineLength) {
    store(kTleLineLength);
  } else {
    store(stored);
  }
}

}  // namespace

int TextLineSource::GetLineCount() const {
  int count = 1;
  for (std::size_t index = 0; index < m_text.size();) {
    if (IsLineBreak(m_text[index])) {
      index = SkipLineBreak(m_text, index);
      ++count;
    } else {
      ++index;
    }
  }
  return count;
}

int TextLineSource::GetLine(int lineIndex, LineUnits& units) const {
  std::size_t start = 0;
  for (int line = 0; line < lineIndex; ++line) {
    while (start < m_text.size() && !IsLineBreak(m_text[start])) ++start;
    // An index past the last line gives 0, as an empty line does, and leaves `units` untouched.
    if (start == m_text.size()) return 0;
    start = SkipLineBreak(m_text, start);
  }
  std::size_t end = start;
  while (end < m_text.size() && !IsLineBreak(m_text[end]) && end - start < units.size()) ++end;
  // No terminator is written, and units past the returned count keep what an earlier line left
  // there, so callers must go by the count.
  std::copy_n(m_text.begin() + static_cast<std::ptrdiff_t>(start), end - start, units.begin());
  return static_cast<int>(end - start);
}

void StoreElementLine(LineBuffer& target, const char16_t* units, int count) {
  StoreLowBytes(target, units, count);
}

void StoreElementLine(LineBuffer& target, std::string_view bytes) {
  // The size is limited before the cast, since a very large one would not fit an int.
  StoreLowBytes(target, bytes.data(),
                static_cast<int>(std::min<std::size_t>(bytes.size(), kTleLineLength)));
}

bool ReadTleLines(const TleLineSource& source, LineBuffer& line1, LineBuffer& line2,
                  SatNameBuffer& satName) {
  const int lineCount = source.GetLineCount();
  if (lineCount != 2 && lineCount != 3) return false;

  const int firstElementLine = lineCount - 2;
  bool linesOk = true;
  LineUnits units{};
  satName.fill(0);
  for (int line = 0; line < lineCount; ++line) {
    const int count = source.GetLine(line, units);
    if (line < firstElementLine) {
      // One unit fewer than the name buffer holds, so that its last unit stays zero and ends the
      // name.
      const int nameUnits = std::min(count, static_cast<int>(kSatNameUnits) - 1);
      std::copy_n(units.begin(), nameUnits, satName.begin());
      continue;
    }
    // A wrong length does not stop the loop: the line is still stored, cut or zero filled, and the
    // other line is still read.
    if (count != kTleLineLength) linesOk = false;
    LineBuffer& target = line == firstElementLine ? line1 : line2;
    StoreElementLine(target, units.data(), count);
  }
  return linesOk;
}

}  // namespace tle
