#include "cli/fault_words.h"

#include <array>   // std::array
#include <cstdio>  // std::snprintf

#include "tle/fields.h"

namespace batch {
namespace {

// A character as a quoted ASCII character, or as its code ("U+00A0") where quoting would hide it.
void WriteCharacter(char16_t unit, Output& out) {
  if (unit >= 0x20 && unit < 0x7F) {
    const std::array<char, 3> quoted{'\'', static_cast<char>(unit), '\''};
    out.Write(std::string_view(quoted.data(), quoted.size()));
    return;
  }
  std::array<char, 8> code{};
  const int length = std::snprintf(code.data(), code.size(), "U+%04X", static_cast<unsigned>(unit));
  out.Write(std::string_view(code.data(), static_cast<std::size_t>(length)));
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

// A line of the wrong length has no checksum digit; the length says why it ends early.
void WriteLineFaults(int lineNumber, const LineCharacters& line, std::string_view indent,
                     Output& out, std::vector<tle::TleFault>& faults) {
  const bool rightLength = line.length == tle::kTleLineLength && !line.cutShort;
  if (!rightLength) {
    out.Write(indent);
    WriteLength(lineNumber, line, out);
    out.Write('\n');
  }
  tle::ListLineFaults(lineNumber, line.bytes, faults);
  for (const tle::TleFault& fault : faults) {
    if (rightLength || fault.kind == tle::TleFaultKind::kCharacter) {
      out.Write(indent);
      WriteFault(lineNumber, line, fault, out);
      out.Write('\n');
    }
  }
}

}  // namespace

void WriteSetFaults(const Record& set, std::string_view indent, Output& out,
                    std::vector<tle::TleFault>& faults) {
  WriteLineFaults(1, set.line1, indent, out, faults);
  WriteLineFaults(2, set.line2, indent, out, faults);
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
