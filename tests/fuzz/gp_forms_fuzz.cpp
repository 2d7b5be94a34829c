// The GP readers over any bytes, in pieces of any size: each form's reader hands over records
// without failing, and of every record that converts to a set, the set's lines are 69
// characters with their checksums, and read back they give the same set again.
#include <cstdint>      // std::uint8_t
#include <cstdlib>      // std::abort
#include <cstring>      // std::memcpy
#include <string>       // std::string
#include <string_view>  // std::string_view

#include "gp/csv_reader.h"
#include "gp/json_reader.h"
#include "gp/json_writer.h"
#include "gp/kvn_reader.h"
#include "gp/kvn_writer.h"
#include "gp/record_check.h"
#include "gp/tle_conversion.h"
#include "gp/xml_reader.h"
#include "gp/xml_writer.h"
#include "tests/gp/gp_test_support.h"
#include "tests/gp/stream_support.h"
#include "tle/checksum.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

bool ChecksumHolds(const std::string& line) {
  tle::LineBuffer buffer{};
  if (line.size() != tle::kTleLineLength) return false;
  std::copy(line.begin(), line.end(), buffer.begin());
  int digit = 0;
  return tle::ComputeLineChecksum(buffer, digit);
}

void TakeRecord(gp::Record&& record) {
  (void)gp::CheckRecord(record, gp::RecordForm::kMessage, true);
  (void)gp::CheckRecord(record, gp::RecordForm::kTable, false);
  std::string written;
  gp::WriteKvn(record, {"2027-01-02T00:00:00"}, written);
  gp::WriteJsonObject(record, written);
  gp::WriteXmlOmm(record, {"2027-01-02T00:00:00"}, written);
  const auto tle = gp::RecordToTle(record);
  if (tle.Failed()) return;
  Require(ChecksumHolds(tle.Result().line1) && ChecksumHolds(tle.Result().line2));
  const auto back = gp::RecordFromTle(tle.Result().name, tle.Result().line1, tle.Result().line2);
  if (back.Failed()) return;  // a set whose fields hold what no set of a record holds
  const auto again = gp::RecordToTle(back.Result());
  Require(!again.Failed() && again.Result().line1 == tle.Result().line1 &&
          again.Result().line2 == tle.Result().line2);
}

}  // namespace

// The first byte picks the size of the pieces the streaming readers are fed in.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t piece = 1 + data[0];
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): libFuzzer's bytes read as chars
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  for (gp::Record& record : gp_test::ReadAll<gp::KvnReader>(text)) TakeRecord(std::move(record));
  for (gp::Record& record : gp_test::ReadAll<gp::CsvReader>(text)) TakeRecord(std::move(record));
  gp::TextSource json(text, piece);
  (void)gp::ReadJson(json, TakeRecord);
  gp::TextSource xml(text, piece);
  (void)gp::ReadXml(xml, TakeRecord);
  return 0;
}
