#include "tle/fault_words.h"

#include <string>  // std::to_string

#include "tle/character_words.h"
#include "tle/column_tables.h"
#include "tle/element_line.h"
#include "tle/fields.h"

namespace tle {
namespace {

void AppendExpected(const TleFault& fault, std::string& words) {
  words += "expected ";
  AppendCharacterWords(fault.expected, words);
  // An exponent's column takes either sign; the minus is the one usually written.
  if (fault.rule == ColumnRule::kExponentSign) words += " or '+'";
}

void AppendField(int lineNumber, int column, std::string& words) {
  if (const TleField* field = FindTleField(lineNumber, column)) {
    words.append(" in the ").append(field->description);
  }
}

}  // namespace

void AppendFaultWords(int lineNumber, const TleFault& fault, char16_t found, std::string& words) {
  switch (fault.kind) {
    case TleFaultKind::kCharacter:
      AppendExpected(fault, words);
      words += ", found ";
      AppendCharacterWords(found, words);
      AppendField(lineNumber, fault.column, words);
      return;
    case TleFaultKind::kChecksum:
      words.append("expected checksum digit ").append(1, static_cast<char>(fault.expected));
      words += ", found ";
      AppendCharacterWords(found, words);
      return;
    case TleFaultKind::kEndsEarly:
      // The text held a character whose low byte is zero, where the line's bytes end.
      AppendCharacterWords(found, words);
      words += " reads as a zero byte, which ends the line";
      return;
  }
}

void AppendLengthWords(long long length, bool cutShort, std::string& words) {
  if (cutShort) words += "more than ";
  words.append(std::to_string(length)).append(" characters, expected ");
  words.append(std::to_string(kTleLineLength));
}

}  // namespace tle
