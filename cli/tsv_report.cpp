#include "cli/tsv_report.h"

#include "tle/catalog_number.h"

namespace batch {

void TsvReport::WriteHeader(Output& out) {
  out.Write("file\tline\tname\tcatalog1\tcatalog2\tsum1\tsum2\tverdict\tepoch\n");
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
  m_out.Write('\n');
}

void TsvReport::WriteMalformed(std::string_view file, const Record& record) {
  WriteField(file);
  WriteField(record.firstLine);
  WriteField(DisplayName(record, m_name));
  m_out.Write("\t\t\t\tMALFORMED\t\n");
}

void TsvReport::WriteField(std::string_view text) {
  m_out.Write(text);
  m_out.Write('\t');
}

void TsvReport::WriteField(long long number) {
  m_out.WriteNumber(number);
  m_out.Write('\t');
}

}  // namespace batch
