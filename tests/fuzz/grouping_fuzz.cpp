// The batch checker's reading and grouping over any bytes, through any window and any read
// size, with or without a failed read: the reader hands back every byte it took, in order; every
// line is accounted for exactly once (in a set, as a name, a comment, a blank or in a malformed
// record); records come in the order of their lines, and each is what the grouping's rules make
// of its lines.
#include <algorithm>  // std::max
#include <cstdint>    // std::uint8_t, SIZE_MAX
#include <map>        // std::map
#include <string>     // std::string
#include <vector>     // std::vector

#include "cli/line_reader.h"
#include "cli/line_text.h"
#include "cli/record_grouper.h"
#include "tests/fuzz/checker_input.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

using checker::LineKind;
using checker::RecordKind;

struct WholeLine {
  std::string text;  // all its pieces
  std::string ending;
  bool cut = false;
  int claims = 0;  // records that hold it
};

// A record with the numbers of the lines it holds; 0 where it holds none.
struct Claim {
  RecordKind kind = RecordKind::kSet;
  long long firstLine = 0;
  long long nameLine = 0;  // its name, or its stray text
  long long line1 = 0;
  long long line2 = 0;
  std::string name;
  checker::LineCharacters characters1;
  checker::LineCharacters characters2;
};

class Run {
 public:
  explicit Run(const fuzz::CheckerInput& input, std::size_t failAt)
      : m_pieceBytes(input.pieceBytes),
        m_source(input.text, input.readBytes, failAt),
        m_reader(m_source, input.pieceBytes) {}

  void ReadAll() {
    checker::InputLine line;
    while (m_reader.Next(line)) {
      TakePiece(line);
      const checker::Record* record = m_grouper.Add(line);
      if (const checker::LineCharacters* element = m_grouper.LastElementLine()) {
        m_elementLines[element] = line.number;
      }
      if (record) Keep(*record);
    }
    if (const checker::Record* record = m_grouper.Finish()) Keep(*record);
  }

  const fuzz::SlicedSource& Source() const { return m_source; }
  const checker::LineReader& Reader() const { return m_reader; }
  std::vector<WholeLine>& Lines() { return m_lines; }
  const std::vector<Claim>& Claims() const { return m_claims; }
  const std::string& Emitted() const { return m_emitted; }

 private:
  void TakePiece(const checker::InputLine& line) {
    fuzz::Require(line.text.size() <= m_pieceBytes);
    fuzz::Require(line.text.find('\n') == std::string_view::npos);
    fuzz::Require(line.ending.empty() || line.ending == "\n" || line.ending == "\r\n");
    fuzz::Require(!line.cut || line.ending.empty());
    if (line.continued) {
      fuzz::Require(!m_lines.empty() && m_lines.back().cut &&
                    line.number == static_cast<long long>(m_lines.size()));
    } else {
      fuzz::Require(line.number == static_cast<long long>(m_lines.size()) + 1);
      fuzz::Require(m_lines.empty() || !m_lines.back().ending.empty());
      m_lines.emplace_back();
    }
    WholeLine& whole = m_lines.back();
    whole.text += line.text;
    whole.ending = line.ending;
    whole.cut = whole.cut || line.cut;
    m_emitted += std::string(line.text) + std::string(line.ending);
  }

  long long ElementLineNumber(const checker::LineCharacters& characters) const {
    const auto found = m_elementLines.find(&characters);
    return found == m_elementLines.end() ? 0 : found->second;
  }

  void Keep(const checker::Record& record) {
    Claim claim;
    claim.kind = record.kind;
    claim.firstLine = record.firstLine;
    claim.name = record.name;
    if (record.hasName || record.kind == RecordKind::kStrayText) claim.nameLine = record.firstLine;
    if (record.kind == RecordKind::kSet || record.kind == RecordKind::kLoneLine1) {
      claim.line1 = ElementLineNumber(record.line1);
      claim.characters1 = record.line1;
    }
    if (record.kind == RecordKind::kSet || record.kind == RecordKind::kLoneLine2) {
      claim.line2 = ElementLineNumber(record.line2);
      claim.characters2 = record.line2;
    }
    m_claims.push_back(claim);
  }

  std::size_t m_pieceBytes;
  fuzz::SlicedSource m_source;
  checker::LineReader m_reader;
  checker::RecordGrouper m_grouper;
  std::map<const checker::LineCharacters*, long long> m_elementLines;  // which line each holds
  std::vector<WholeLine> m_lines;
  std::vector<Claim> m_claims;
  std::string m_emitted;
};

LineKind KindOf(const std::vector<WholeLine>& lines, long long number) {
  return checker::ClassifyLine(lines[static_cast<std::size_t>(number - 1)].text);
}

// The next line after `number` that is no comment, or 0.
long long NextCounted(const std::vector<WholeLine>& lines, long long number) {
  for (long long next = number + 1; next <= static_cast<long long>(lines.size()); ++next) {
    if (KindOf(lines, next) != LineKind::kComment) return next;
  }
  return 0;
}

// The line before `number` that is no comment, or 0.
long long PreviousCounted(const std::vector<WholeLine>& lines, long long number) {
  for (long long previous = number - 1; previous >= 1; --previous) {
    if (KindOf(lines, previous) != LineKind::kComment) return previous;
  }
  return 0;
}

// Holds line `number` of `kind`, directly after `before` (no line but comments between).
void ClaimLine(std::vector<WholeLine>& lines, long long number, LineKind kind, long long before) {
  fuzz::Require(number >= 1 && number <= static_cast<long long>(lines.size()));
  fuzz::Require(KindOf(lines, number) == kind);
  fuzz::Require(before == 0 || NextCounted(lines, before) == number);
  ++lines[static_cast<std::size_t>(number - 1)].claims;
}

// The record keeps an element line as the line reads whole.
void CheckCharacters(const WholeLine& line, const checker::LineCharacters& kept) {
  fuzz::Require(kept.cutShort == line.cut);
  if (line.cut) return;
  checker::LineCharacters whole;
  checker::ReadElementLine(line.text, whole);
  fuzz::Require(kept.length == whole.length && kept.bytes == whole.bytes);
}

void CheckClaim(std::vector<WholeLine>& lines, const Claim& claim) {
  if (claim.nameLine != 0) {
    ClaimLine(lines, claim.nameLine, LineKind::kText, 0);
    const std::string& text = lines[static_cast<std::size_t>(claim.nameLine - 1)].text;
    fuzz::Require(text.find(claim.name) != std::string::npos &&
                  claim.name.find_first_not_of(" \t") != std::string::npos);
  }
  if (claim.line1 != 0) {
    ClaimLine(lines, claim.line1, LineKind::kElement1, claim.nameLine);
    CheckCharacters(lines[static_cast<std::size_t>(claim.line1 - 1)], claim.characters1);
  }
  if (claim.line2 != 0) {
    ClaimLine(lines, claim.line2, LineKind::kElement2,
              claim.line1 != 0 ? claim.line1 : claim.nameLine);
    CheckCharacters(lines[static_cast<std::size_t>(claim.line2 - 1)], claim.characters2);
  }
  const long long first = claim.nameLine != 0 ? claim.nameLine
                          : claim.line1 != 0  ? claim.line1
                                              : claim.line2;
  fuzz::Require(first == claim.firstLine);
}

// What each kind of record must hold, and why the lines around it are not part of it.
void CheckKind(const std::vector<WholeLine>& lines, const Claim& claim) {
  const long long last = std::max({claim.nameLine, claim.line1, claim.line2});
  const LineKind next =
      NextCounted(lines, last) == 0 ? LineKind::kBlank : KindOf(lines, NextCounted(lines, last));
  // What stands before a record without a name: text there would have been its name, and a
  // line 1 there would have made a set of a line 2.
  const long long before = claim.nameLine != 0 ? 0 : PreviousCounted(lines, claim.firstLine);
  const LineKind kindBefore = before == 0 ? LineKind::kBlank : KindOf(lines, before);
  switch (claim.kind) {
    case RecordKind::kSet:
      fuzz::Require(claim.line1 != 0 && claim.line2 != 0 && kindBefore != LineKind::kText);
      break;
    case RecordKind::kLoneLine1:
      fuzz::Require(claim.line1 != 0 && claim.line2 == 0 && next != LineKind::kElement2);
      break;
    case RecordKind::kLoneLine2:
      fuzz::Require(claim.line1 == 0 && claim.line2 != 0);
      fuzz::Require(kindBefore != LineKind::kText && kindBefore != LineKind::kElement1);
      break;
    case RecordKind::kStrayText:
      fuzz::Require(claim.line1 == 0 && claim.line2 == 0 && claim.nameLine != 0);
      fuzz::Require(next != LineKind::kElement1 && next != LineKind::kElement2);
      break;
  }
}

void CheckGrouping(std::vector<WholeLine>& lines, const std::vector<Claim>& claims) {
  long long previousLast = 0;
  for (const Claim& claim : claims) {
    fuzz::Require(claim.firstLine > previousLast);
    CheckClaim(lines, claim);
    CheckKind(lines, claim);
    previousLast = std::max({claim.nameLine, claim.line1, claim.line2});
  }
  for (const WholeLine& line : lines) {
    const LineKind kind = checker::ClassifyLine(line.text);
    const bool held = kind != LineKind::kBlank && kind != LineKind::kComment;
    fuzz::Require(line.claims == (held ? 1 : 0));
  }
}

// Every byte handed out comes back, in order, up to the last line end at least; a failed read
// is reported, and only then.
void CheckReading(Run& run, bool failing) {
  const std::string_view handedOut = run.Source().HandedOut();
  const std::string& emitted = run.Emitted();
  fuzz::Require(handedOut.substr(0, emitted.size()) == emitted);
  const std::size_t lastEnd = handedOut.rfind('\n');
  fuzz::Require(emitted.size() >= (lastEnd == std::string_view::npos ? 0 : lastEnd + 1));
  fuzz::Require(failing ? run.Reader().Error() == EIO
                        : run.Reader().Error() == 0 && emitted.size() == handedOut.size());
  for (const WholeLine& line : run.Lines()) {
    fuzz::Require(line.ending != "\n" || line.text.empty() || line.text.back() != '\r');
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::CheckerInput input = fuzz::SplitCheckerInput(data, size);
  // Reads fail at an offset that the input's last byte picks, in one run of every eight.
  const std::uint8_t pick = size > fuzz::kReadingBytes ? data[size - 1] : 0;
  const bool failing = pick % 8 == 7;
  const std::size_t failAt = failing ? input.text.size() * (pick / 8) / 31 : SIZE_MAX;
  Run run(input, failAt);
  run.ReadAll();
  CheckReading(run, failing);
  CheckGrouping(run.Lines(), run.Claims());
  return 0;
}
