#include "cli/tsv_report.h"

#include <array>  // std::array

#include "cli/gp_run.h"
#include "tle/catalog_number.h"

namespace checker {

void TsvReport::WriteHeader(Output& out, bool strict) {
  out.Write("file\tline\tname\tcatalog1\tcatalog2\tsum1\tsum2\tverdict\tepoch");
  out.Write(strict ? "\tfindings\n" : "\n");
}

void TsvReport::WriteSet(std::string_view file, const Record& set, const SetCheck& check) {
  WriteField(file);
  WriteField(set.firstLine);
  WriteField(DisplayName(set, m_name));
  WriteField(tle::LineCatalogNumber(set.line1.bytes));
  WriteField(tle::LineCatalogNumber(set.line2.bytes));
  WriteField(check.sum1);
  WriteField(check.sum2);
  WriteField(check.valid ? "VALID" : "INVALID");
  tle::EpochTextBuffer epoch;
  m_out.Write(EpochText(set, epoch));
  if (m_strict) {
    m_out.Write('\t');
    WriteFindings(check.findings);
  }
  m_out.Write('\n');
}

void TsvReport::WriteMalformed(std::string_view file, const Record& record) {
  WriteField(file);
  WriteField(record.firstLine);
  WriteField(DisplayName(record, m_name));
  // The four leading tabs close the empty catalog and sum columns, which puts MALFORMED under
  // verdict; the tabs after it leave epoch and, when strict, findings empty.
  m_out.Write(m_strict ? "\t\t\t\tMALFORMED\t\t\n" : "\t\t\t\tMALFORMED\t\n");
}

void TsvReport::WriteGpRecord(std::string_view file, const gp::Record& record,
                              const GpCheck& check) {
  WriteField(file);
  WriteField(record.place.line);
  WriteField(GpLabel(record));
  const std::string catalog = Printable(record[gp::Keyword::kNoradCatId].text);
  WriteField(catalog);
  WriteField(catalog);
  const auto [sum1, sum2] = GpSetChecksums(record);
  WriteField(sum1);
  WriteField(sum2);
  WriteField(check.valid ? "VALID" : "INVALID");
  m_out.Write(GpEpochText(record));
  if (m_strict) {
    m_out.Write('\t');
    // Each keyword once, in the order the record first breaks it.
    std::string written = ",";
    for (const gp::Fault& finding : check.findings) {
      if (written.find("," + finding.keyword + ",") != std::string::npos) continue;
      m_out.Write(written.size() > 1 ? "," : "");
      m_out.Write(finding.keyword);
      written += finding.keyword + ",";
    }
  }
  m_out.Write('\n');
}

void TsvReport::WriteGpFailure(std::string_view file, const gp::StreamFailure& failure) {
  WriteField(file);
  WriteField(failure.line);
  m_out.Write(m_strict ? "\t\t\t\t\tMALFORMED\t\t\n" : "\t\t\t\t\tMALFORMED\t\n");
}

// Each rule once, in the order the set first breaks it.
void TsvReport::WriteFindings(std::span<const tle::StrictFinding> findings) {
  std::array<bool, tle::kStrictRuleCount> written{};
  const char* separator = "";
  for (const tle::StrictFinding& finding : findings) {
    bool& done = written[static_cast<std::size_t>(finding.rule)];
    // A repeat is skipped before its separator: findings of rules A, B, A give "A,B".
    if (done) continue;
    done = true;
    m_out.Write(separator);
    m_out.Write(tle::StrictRuleId(finding.rule));
    separator = ",";
  }
}

void TsvReport::WriteField(std::string_view text) {
  m_out.Write(text);
  m_out.Write('\t');
}

void TsvReport::WriteField(long long number) {
  m_out.WriteNumber(number);
  m_out.Write('\t');
}

}  // namespace checker
