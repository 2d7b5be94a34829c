// A clipboard text of GP data turned into the set the element-set box gets: the form
// recognised, the text read, its first record converted, the three lines made. One record of
// AO-91 in each form, as the dialog receives it (UTF-16); the target is under 1 ms a record.
#include <benchmark/benchmark.h>

#include <string>       // std::string
#include <string_view>  // std::string_view

#include "dialog/gp_import.h"
#include "tests/support/ao91_gp_forms.h"

namespace {

void BM_ImportGpText(benchmark::State& state, std::string_view data) {
  const platform::CString text = platform::CString::FromUtf8(data);
  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the timing loop's element is unused
  for (auto _ : state) {
    CGpImport import = ImportGpText(text);
    benchmark::DoNotOptimize(import);
  }
  if (!ImportGpText(text).failure.empty()) state.SkipWithError("no set");
}

// The texts are made anew for each benchmark, outside its timing loop.
BENCHMARK_CAPTURE(BM_ImportGpText, kvn, test_support::kAo91Kvn);
BENCHMARK_CAPTURE(BM_ImportGpText, xml, test_support::Ao91Xml());
BENCHMARK_CAPTURE(BM_ImportGpText, json, "[" + test_support::Ao91Json() + "]");
BENCHMARK_CAPTURE(BM_ImportGpText, csv,
                  std::string(test_support::kCsvHeader) + std::string(test_support::kAo91CsvRow));

}  // namespace
