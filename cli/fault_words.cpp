#include "cli/fault_words.h"

#include <algorithm>  // std::ranges::find
#include <array>      // std::array
#include <charconv>   // std::to_chars

#include "tle/fault_words.h"
#include "tle/strict_words.h"

namespace checker {
namespace {

void WriteWhere(int lineNumber, int column, Output& out) {
  out.Write("line ");
  out.WriteNumber(lineNumber);
  out.Write(", column ");
  out.WriteNumber(column);
  out.Write(": ");
}

void WriteFault(int lineNumber, const LineCharacters& line, const tle::TleFault& fault, Output& out,
                std::string& words) {
  WriteWhere(lineNumber, fault.column, out);
  words.clear();
  tle::AppendFaultWords(lineNumber, fault, UnitAt(line, fault.column - 1), words);
  out.Write(words);
}

void WriteLength(int lineNumber, const LineCharacters& line, Output& out, std::string& words) {
  out.Write("line ");
  out.WriteNumber(lineNumber);
  out.Write(": ");
  words.clear();
  tle::AppendLengthWords(line.length, line.cutShort, words);
  out.Write(words);
}

void AppendNumber(int number, std::string& text) {
  std::array<char, 16> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), number);
  text.append(digits.data(), result.ptr);
}

// "line 2, column 56: 'O' where a digit belongs in the mean motion (columns 53–63) [digit]" and
// its line end, appended to `text`; `found` is the character in the finding's column.
void AppendFindingLine(const tle::StrictFinding& finding, char16_t found, std::string& text) {
  text += "line ";
  AppendNumber(finding.line, text);
  text += ", column ";
  AppendNumber(finding.column, text);
  text += ": ";
  tle::AppendStrictFindingWords(finding, found, text);
  text.append(" [").append(tle::StrictRuleId(finding.rule)).append("]\n");
}

// The finding's line, made unless the room holds it already.
std::string_view FindingLine(const LineCharacters& line, const tle::StrictFinding& finding,
                             FaultRoom& room) {
  const char16_t found = UnitAt(line, finding.column - 1);
  // Unsigned, so that any value wraps rather than overflows.
  const std::size_t hash = static_cast<std::size_t>(finding.column) * 31 +
                           static_cast<std::size_t>(finding.value) * 7 +
                           static_cast<std::size_t>(finding.rule) + found;
  FaultRoom::WrittenFinding& written = room.written[hash % room.written.size()];
  if (written.text.empty() || written.found != found || !(written.finding == finding)) {
    written.finding = finding;
    written.found = found;
    written.text.clear();
    AppendFindingLine(finding, found, written.text);
  }
  return written.text;
}

void WriteFinding(const LineCharacters& line, const tle::StrictFinding& finding,
                  std::string_view indent, Output& out, FaultRoom& room) {
  out.Write(indent);
  out.Write(FindingLine(line, finding, room));
}

// Writes the line's findings before `column`, but for one in that very column, which the
// verdict's fault there tells (only a separator can be both); returns the findings after it.
// Cold, so that it stays out of the loop over the faults, which the plain check runs alone.
[[gnu::cold]] std::span<const tle::StrictFinding> WriteFindingsUpTo(
    int column, std::span<const tle::StrictFinding> findings, const LineCharacters& line,
    std::string_view indent, Output& out, FaultRoom& room) {
  while (!findings.empty() && findings.front().column <= column) {
    if (findings.front().column < column) WriteFinding(line, findings.front(), indent, out, room);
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
    WriteLength(lineNumber, line, out, room.words);
    out.Write('\n');
  }
  tle::ListLineFaults(lineNumber, line.bytes, room.faults);
  for (const tle::TleFault& fault : room.faults) {
    if (rightLength || fault.kind == tle::TleFaultKind::kCharacter) {
      if (!findings.empty()) {
        findings = WriteFindingsUpTo(fault.column, findings, line, indent, out, room);
      }
      out.Write(indent);
      WriteFault(lineNumber, line, fault, out, room.words);
      out.Write('\n');
    }
  }
  if (!findings.empty()) {
    WriteFindingsUpTo(tle::kTleLineLength + 1, findings, line, indent, out, room);
  }
}

}  // namespace

void WriteSetFaults(const Record& set, bool valid, std::span<const tle::StrictFinding> findings,
                    std::string_view indent, Output& out, FaultRoom& room) {
  const auto line2 = std::ranges::find(findings, 2, &tle::StrictFinding::line);
  const auto line1Count = static_cast<std::size_t>(line2 - findings.begin());
  if (valid) {
    // A VALID set has no fault on either line, so only its findings are written: listing its
    // lines' faults again would cost more than the rest of its report.
    for (const tle::StrictFinding& finding : findings) {
      WriteFinding(finding.line == 1 ? set.line1 : set.line2, finding, indent, out, room);
    }
    return;
  }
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

}  // namespace checker
