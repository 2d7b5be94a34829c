#include "cli/fault_words.h"

#include <algorithm>  // std::ranges::find
#include <array>      // std::array
#include <cstdio>     // std::snprintf

#include "tle/fields.h"
#include "tle/strict_words.h"

namespace batch {
namespace {

// A character is quoted where it is printable ASCII; quoting any other would hide it, and it is
// shown by its code instead ("U+00A0").
constexpr bool IsQuotable(char16_t unit) { return unit >= 0x20 && unit < 0x7F; }
constexpr const char* kCodeFormat = "U+%04X";
using CharacterText = std::array<char, 8>;

void WriteCharacter(char16_t unit, Output& out) {
  if (IsQuotable(unit)) {
    const std::array<char, 3> quoted{'\'', static_cast<char>(unit), '\''};
    out.Write(std::string_view(quoted.data(), quoted.size()));
    return;
  }
  CharacterText code{};
  const int length = std::snprintf(code.data(), code.size(), kCodeFormat, unsigned{unit});
  out.Write(std::string_view(code.data(), static_cast<std::size_t>(length)));
}

// The same, made in `text`, for the words of a strict finding.
std::string_view ShowCharacter(char16_t unit, CharacterText& text) {
  if (IsQuotable(unit)) {
    text = {'\'', static_cast<char>(unit), '\''};
    return {text.data(), 3};
  }
  const int length = std::snprintf(text.data(), text.size(), kCodeFormat, unsigned{unit});
  return {text.data(), static_cast<std::size_t>(length)};
}

void WriteWhere(int lineNumber, int column, Output& out) {
  out.Write("line ");
  out.WriteNumber(lineNumber);
  out.Write(", column ");
  out.WriteNumber(column);
  out.Write(": ");
}

void WriteField(int lineNumber, int column, Output& out) {
  if (const tle::TleField* field = tle::FindTleField(lineNumber, column)) {
    out.Write(" in the ");
    out.Write(field->description);
  }
}

void WriteChecksumFault(const tle::TleFault& fault, char16_t found, Output& out) {
  if (fault.found >= '0' && fault.found <= '9') {
    out.Write("checksum digit ");
    out.Write(static_cast<char>(fault.found));
    out.Write(", computed ");
    out.Write(static_cast<char>(fault.expected));
    return;
  }
  out.Write("expected checksum digit ");
  out.Write(static_cast<char>(fault.expected));
  out.Write(", found ");
  WriteCharacter(found, out);
}

void WriteFault(int lineNumber, const LineCharacters& line, const tle::TleFault& fault,
                Output& out) {
  WriteWhere(lineNumber, fault.column, out);
  const char16_t found = UnitAt(line, fault.column - 1);
  switch (fault.kind) {
    case tle::TleFaultKind::kCharacter:
      out.Write("expected ");
      WriteCharacter(fault.expected, out);
      if (fault.rule == tle::ColumnRule::kExponentSign) out.Write(" or '+'");
      out.Write(", found ");
      WriteCharacter(found, out);
      WriteField(lineNumber, fault.column, out);
      return;
    case tle::TleFaultKind::kChecksum:
      WriteChecksumFault(fault, found, out);
      return;
    case tle::TleFaultKind::kEndsEarly:
      break;
  }
  WriteCharacter(found, out);
  out.Write(" reads as a zero byte, which ends the line");
}

void WriteLength(int lineNumber, const LineCharacters& line, Output& out) {
  out.Write("line ");
  out.WriteNumber(lineNumber);
  out.Write(line.cutShort ? ": more than " : ": ");
  out.WriteNumber(line.length);
  out.Write(" characters, expected ");
  out.WriteNumber(tle::kTleLineLength);
}

// "line 2, column 56: 'O' where a digit belongs in the mean motion (columns 53–63) [digit]".
void WriteFinding(const LineCharacters& line, const tle::StrictFinding& finding,
                  std::string_view indent, Output& out, std::string& words) {
  CharacterText character{};
  words.clear();
  tle::AppendStrictFinding(finding, ShowCharacter(UnitAt(line, finding.column - 1), character),
                           words);
  out.Write(indent);
  out.Write(words);
  out.Write(" [");
  out.Write(tle::StrictRuleId(finding.rule));
  out.Write("]\n");
}

// Writes the line's findings before `column`, but for one in that very column, which the
// verdict's fault there tells (only a separator can be both); returns the findings after it.
// Cold, so that it stays out of the loop over the faults, which the plain check runs alone.
[[gnu::cold]] std::span<const tle::StrictFinding> WriteFindingsUpTo(
    int column, std::span<const tle::StrictFinding> findings, const LineCharacters& line,
    std::string_view indent, Output& out, std::string& words) {
  while (!findings.empty() && findings.front().column <= column) {
    if (findings.front().column < column) WriteFinding(line, findings.front(), indent, out, words);
    findings = findings.subspan(1);
  }
  return findings;
}

// A line of the wrong length has no checksum digit; the length says why it ends early. The
// strict findings of the line go in by column.
void WriteLineFaults(int lineNumber, const LineCharacters& line,
                     std::span<const tle::StrictFinding> findings, std::string_view indent,
                     Output& out, FaultRoom& room) {
  const bool rightLength = line.length == tle::kTleLineLength && !line.cutShort;
  if (!rightLength) {
    out.Write(indent);
    WriteLength(lineNumber, line, out);
    out.Write('\n');
  }
  tle::ListLineFaults(lineNumber, line.bytes, room.faults);
  for (const tle::TleFault& fault : room.faults) {
    if (rightLength || fault.kind == tle::TleFaultKind::kCharacter) {
      if (!findings.empty()) {
        findings = WriteFindingsUpTo(fault.column, findings, line, indent, out, room.words);
      }
      out.Write(indent);
      WriteFault(lineNumber, line, fault, out);
      out.Write('\n');
    }
  }
  if (!findings.empty()) {
    WriteFindingsUpTo(tle::kTleLineLength + 1, findings, line, indent, out, room.words);
  }
}

}  // namespace

void WriteSetFaults(const Record& set, std::span<const tle::StrictFinding> findings,
                    std::string_view indent, Output& out, FaultRoom& room) {
  const auto line2 = std::ranges::find(findings, 2, &tle::StrictFinding::line);
  const auto line1Count = static_cast<std::size_t>(line2 - findings.begin());
  WriteLineFaults(1, set.line1, findings.first(line1Count), indent, out, room);
  WriteLineFaults(2, set.line2, findings.subspan(line1Count), indent, out, room);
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
