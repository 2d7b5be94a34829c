#include "cli/set_check.h"

#include "cli/line_text.h"
#include "tle/catalog_number.h"
#include "tle/checksum.h"
#include "tle/verdict.h"

namespace checker {
namespace {

bool HasLineLength(const LineCharacters& line) { return line.length == tle::kTleLineLength; }

// Where the intake failed, the dialog computes no digit at all; a report still gives the digit
// of each line that is 69 characters long.
int DigitOfLine(const LineCharacters& line) {
  int digit = -1;
  if (HasLineLength(line)) tle::ComputeLineChecksum(line.bytes, digit);
  return digit;
}

}  // namespace

SetCheck CheckSet(const Record& set) {
  SetCheck check;
  check.linesOk = HasLineLength(set.line1) && HasLineLength(set.line2);
  const tle::TleVerdict verdict =
      tle::JudgeElementSet(check.linesOk, set.line1.bytes, set.line2.bytes);
  check.valid = verdict.valid;
  check.sum1 = check.linesOk ? verdict.digit1 : DigitOfLine(set.line1);
  check.sum2 = check.linesOk ? verdict.digit2 : DigitOfLine(set.line2);
  return check;
}

void FindStrictFindings(const Record& set, std::vector<tle::StrictFinding>& findings) {
  tle::FindStrictFindings(set.line1.bytes, set.line2.bytes, findings);
}

std::string_view EpochText(const Record& set, tle::EpochTextBuffer& buffer) {
  tle::TleEpoch epoch;
  tle::DecodeEpoch(set.line1.bytes, epoch);
  return tle::FormatEpoch(epoch, buffer);
}

std::string Printable(std::string_view text) {
  std::string printable;
  AppendPrintable(text, printable);
  return printable;
}

namespace {

// Whether a byte may need a blank in its place: a C0 control, DEL, or a byte from 0x80 to 0x9F,
// which is a C1 control in a text read one byte per character and the second byte of one in
// UTF-8. A plain loop over the whole text, which the compiler tests many bytes at a time: most
// names have none of them, and are then appended at once.
bool MayHoldControls(std::string_view text) {
  bool any = false;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    any |= byte < 0x20 || byte == 0x7F || (byte & 0xE0) == 0x80;
  }
  return any;
}

bool IsC1Byte(unsigned char byte) { return (byte & 0xE0) == 0x80; }

}  // namespace

void AppendPrintable(std::string_view text, std::string& printable) {
  if (!MayHoldControls(text)) {
    printable.append(text);
    return;
  }
  // A text is read as UTF-8 when it is well-formed UTF-8, and one byte per character otherwise,
  // where bytes 0x80 to 0x9F are C1 controls; either way a C1 control steers a terminal as a C0
  // one does.
  const bool utf8 = IsUtf8(text);
  printable.reserve(printable.size() + text.size());
  for (std::size_t index = 0; index < text.size(); ++index) {
    const auto byte = static_cast<unsigned char>(text[index]);
    const bool c1 = utf8 ? byte == 0xC2 && index + 1 < text.size() &&
                               IsC1Byte(static_cast<unsigned char>(text[index + 1]))
                         : IsC1Byte(byte);
    if (c1 && utf8) ++index;
    printable += byte < 0x20 || byte == 0x7F || c1 ? ' ' : text[index];
  }
}

std::string_view DisplayName(const Record& record, std::string& buffer) {
  buffer.clear();
  if (!record.hasName) return buffer;
  // A loop of its own: find_last_not_of looks each byte up in its set with a call of its own,
  // and a name line is padded with blanks to its width.
  std::string_view name = record.name;
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
  AppendPrintable(name, buffer);
  return buffer;
}

std::string_view SetLabel(const Record& set, std::string& buffer) {
  if (!DisplayName(set, buffer).empty()) return buffer;
  buffer.assign("catalog number ").append(std::to_string(tle::LineCatalogNumber(set.line1.bytes)));
  return buffer;
}

}  // namespace checker
