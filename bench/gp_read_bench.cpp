// The GP readers over a text in memory: every record of each form read and checked as
// quorvel-check checks it, and each record's set made as --to=tle and the TSV report make it.
// The texts are CelesTrak's Globalstar group of tests/gp/data, written by the project's own
// writers in each form as many times over as the argument asks (records, not repetitions).
#include <benchmark/benchmark.h>

#include <algorithm>    // std::min
#include <cstddef>      // std::size_t
#include <cstdint>      // std::int64_t
#include <cstring>      // std::memchr
#include <fstream>      // std::ifstream
#include <functional>   // std::function
#include <iterator>     // std::istreambuf_iterator
#include <stdexcept>    // std::runtime_error
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "gp/csv_reader.h"
#include "gp/csv_writer.h"
#include "gp/json_reader.h"
#include "gp/json_writer.h"
#include "gp/kvn_reader.h"
#include "gp/kvn_writer.h"
#include "gp/record_check.h"
#include "gp/text_source.h"
#include "gp/tle_conversion.h"
#include "gp/xml_reader.h"
#include "gp/xml_writer.h"

namespace {

const std::vector<gp::Record>& RealRecords() {
  static const std::vector<gp::Record> records = [] {
    std::ifstream file(QUORVEL_GP_BENCH_DATA "/globalstar-2026-09-08.xml", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    gp::TextSource source(text);
    std::vector<gp::Record> read;
    if (gp::ReadXml(source, [&](gp::Record&& record) { read.push_back(std::move(record)); }) ||
        read.empty()) {
      throw std::runtime_error("the Globalstar group of tests/gp/data does not read");
    }
    return read;
  }();
  return records;
}

enum class Form { kKvn, kXml, kJson, kCsv };

// `count` records of the real ones, round and round, in `form` as CelesTrak lays it out.
std::string GpText(Form form, std::size_t count) {
  const std::vector<gp::Record>& records = RealRecords();
  const gp::MessageDefaults defaults{"2027-01-02T00:00:00"};
  std::string text;
  if (form == Form::kXml) gp::WriteXmlHead(text);
  if (form == Form::kJson) text += '[';
  if (form == Form::kCsv) gp::WriteCsvHeader(text);
  for (std::size_t k = 0; k < count; ++k) {
    const gp::Record& record = records[k % records.size()];
    switch (form) {
      case Form::kKvn:
        gp::WriteKvn(record, defaults, text);
        break;
      case Form::kXml:
        gp::WriteXmlOmm(record, defaults, text);
        break;
      case Form::kJson:
        if (k > 0) text += ',';
        gp::WriteJsonObject(record, text);
        break;
      case Form::kCsv:
        if (gp::WriteCsvRow(record, text)) throw std::runtime_error("a record with no CSV row");
        break;
    }
  }
  if (form == Form::kXml) gp::WriteXmlTail(text);
  if (form == Form::kJson) text += ']';
  return text;
}

// The lines of a text to a line reader, without their line ends.
template <typename Reader>
void ReadLines(std::string_view text, Reader& reader) {
  long long number = 0;
  while (!text.empty()) {
    const auto* end = static_cast<const char*>(std::memchr(text.data(), '\n', text.size()));
    const std::size_t length = end == nullptr ? text.size() : end - text.data();
    reader.ReadLine(text.substr(0, length), ++number);
    text.remove_prefix(std::min(text.size(), length + 1));
  }
}

void ReadText(Form form, std::string_view text, const gp::RecordSink& sink) {
  switch (form) {
    case Form::kKvn: {
      gp::KvnReader reader(sink);
      ReadLines(text, reader);
      reader.Finish();
      return;
    }
    case Form::kCsv: {
      gp::CsvReader reader(sink);
      ReadLines(text, reader);
      return;
    }
    case Form::kXml:
    case Form::kJson: {
      gp::TextSource source(text);
      const auto failure =
          form == Form::kXml ? gp::ReadXml(source, sink) : gp::ReadJson(source, sink);
      if (failure) throw std::runtime_error(failure->words);
      return;
    }
  }
}

// Read and checked, as quorvel-check reports on a file: bytes and records a second.
void BM_ReadAndCheck(benchmark::State& state, Form form) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const std::string text = GpText(form, count);
  const gp::RecordForm recordForm =
      form == Form::kKvn || form == Form::kXml ? gp::RecordForm::kMessage : gp::RecordForm::kTable;
  std::size_t faults = 0;
  std::size_t records = 0;
  const gp::RecordSink sink = [&](gp::Record&& record) {
    faults += gp::CheckRecord(record, recordForm, false).size();
    ++records;
  };
  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the timing loop's element is unused
  for (auto _ : state) ReadText(form, text, sink);
  if (faults != 0 || records != count * state.iterations()) {
    state.SkipWithError("the records do not read back whole and sound");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(text.size() * state.iterations()));
  state.SetItemsProcessed(static_cast<std::int64_t>(count * state.iterations()));
}
constexpr int kRecords = 10'000;
BENCHMARK_CAPTURE(BM_ReadAndCheck, kvn, Form::kKvn)->Arg(kRecords)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadAndCheck, xml, Form::kXml)->Arg(kRecords)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadAndCheck, json, Form::kJson)->Arg(kRecords)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadAndCheck, csv, Form::kCsv)->Arg(kRecords)->Unit(benchmark::kMillisecond);

// A record's set, as --to=tle writes it and the TSV report takes its checksums from it.
void BM_RecordToTle(benchmark::State& state) {
  const std::vector<gp::Record>& records = RealRecords();
  std::size_t refused = 0;
  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the timing loop's element is unused
  for (auto _ : state) {
    for (const gp::Record& record : records) {
      const auto tle = gp::RecordToTle(record);
      refused += tle.Failed() ? 1 : 0;
      benchmark::DoNotOptimize(tle);
    }
  }
  if (refused != 0) state.SkipWithError("a real record makes no set");
  state.SetItemsProcessed(static_cast<std::int64_t>(records.size() * state.iterations()));
}
BENCHMARK(BM_RecordToTle);

}  // namespace

BENCHMARK_MAIN();
