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
#include "tle/checksum.h"

namespace {

class PieceSource final : public gp::ByteSource {
 public:
  PieceSource(std::string_view text, std::size_t piece) : m_text(text), m_piece(piece) {}
  std::size_t Read(char* buffer, std::size_t capacity) override {
    const std::size_t count = std::min({capacity, m_piece, m_text.size()});
    std::memcpy(buffer, m_text.data(), count);
    m_text.remove_prefix(count);
    return count;
  }

 private:
  std::string_view m_text;
  std::size_t m_piece;
};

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

template <typename Reader>
void ReadLines(std::string_view text) {
  Reader reader(TakeRecord);
  long long number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    reader.ReadLine(text.substr(0, end), ++number);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  if constexpr (requires { reader.Finish(); }) reader.Finish();
}

}  // namespace

// The first byte picks the size of the pieces the streaming readers are fed in.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t piece = 1 + data[0];
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): libFuzzer's bytes read as chars
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  ReadLines<gp::KvnReader>(text);
  ReadLines<gp::CsvReader>(text);
  PieceSource json(text, piece);
  (void)gp::ReadJson(json, TakeRecord);
  PieceSource xml(text, piece);
  (void)gp::ReadXml(xml, TakeRecord);
  return 0;
}
