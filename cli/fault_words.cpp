#include "cli/fault_words.h"

#include <cstdio>  // std::snprintf

#include "tle/faults.h"
#include "tle/fields.h"

namespace batch {
namespace {

// A character as a quoted ASCII character, or as its code ("U+00A0") where quoting would hide it.
std::string ShowCharacter(char16_t unit) {
  if (unit >= 0x20 && unit < 0x7F) return std::string{'\'', static_cast<char>(unit), '\''};
  char code[8];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(unit));
  return code;
}

std::string Where(int lineNumber, int column) {
  return "line " + std::to_string(lineNumber) + ", column " + std::to_string(column) + ": ";
}

std::string InField(int lineNumber, int column) {
  const tle::TleField* field = tle::FindTleField(lineNumber, column);
  return field ? " in the " + std::string(field->description) : std::string();
}

std::string DescribeFault(int lineNumber, const LineCharacters& line, const tle::TleFault& fault) {
  const std::string where = Where(lineNumber, fault.column);
  const char16_t found = UnitAt(line, fault.column - 1);
  switch (fault.kind) {
    case tle::TleFaultKind::kCharacter:
      return where + "expected " + ShowCharacter(fault.expected) + ", found " +
             ShowCharacter(found) + InField(lineNumber, fault.column);
    case tle::TleFaultKind::kChecksum:
      if (fault.found >= '0' && fault.found <= '9') {
        return where + "checksum digit " + static_cast<char>(fault.found) + ", computed " +
               static_cast<char>(fault.expected);
      }
      return where + "expected checksum digit " + static_cast<char>(fault.expected) + ", found " +
             ShowCharacter(found);
    case tle::TleFaultKind::kEndsEarly:
      break;
  }
  return where + ShowCharacter(found) + " reads as a zero byte, which ends the line";
}

std::string DescribeLength(int lineNumber, const LineCharacters& line) {
  return "line " + std::to_string(lineNumber) + ": " + (line.cutShort ? "more than " : "") +
         std::to_string(line.length) + " characters, expected " +
         std::to_string(tle::kTleLineLength);
}

// A line of the wrong length has no checksum digit; the length says why it ends early.
void DescribeLine(int lineNumber, const LineCharacters& line, std::vector<std::string>& words) {
  const bool rightLength = line.length == tle::kTleLineLength && !line.cutShort;
  if (!rightLength) words.push_back(DescribeLength(lineNumber, line));
  for (const tle::TleFault& fault : tle::ListLineFaults(lineNumber, line.bytes)) {
    if (rightLength || fault.kind == tle::TleFaultKind::kCharacter) {
      words.push_back(DescribeFault(lineNumber, line, fault));
    }
  }
}

}  // namespace

std::vector<std::string> DescribeSetFaults(const Record& set) {
  std::vector<std::string> words;
  DescribeLine(1, set.line1, words);
  DescribeLine(2, set.line2, words);
  return words;
}

std::string_view DescribeMalformed(RecordKind kind) {
  switch (kind) {
    case RecordKind::kLoneLine1:
      return "line 1 without a line 2 after it";
    case RecordKind::kLoneLine2:
      return "line 2 without a line 1 before it";
    case RecordKind::kStrayText:
      return "text that is neither an element line nor a set's name";
    case RecordKind::kSet:
      break;
  }
  return "";
}

}  // namespace batch
