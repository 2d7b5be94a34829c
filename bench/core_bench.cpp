// The work the core does on every keystroke in the element-set box: intake of the text,
// the catalog numbers, the epoch and its text, both checksums and the layout check.
// Each benchmark reports the heap allocations of one run.
#include <benchmark/benchmark.h>

#include <cstddef>      // std::size_t
#include <optional>     // std::optional
#include <string>       // std::string, std::u16string
#include <string_view>  // std::string_view

#include "bench/allocation_counter.h"
#include "tests/support/ao91_set.h"
#include "tle/catalog_number.h"
#include "tle/epoch.h"
#include "tle/intake.h"
#include "tle/verdict.h"

namespace {

// A three-line AO-91 set as pasted: a name line and CR LF breaks.
std::u16string PastedText() {
  const std::string text = test_support::Ao91Text("AO-91 (RADFXSAT)", "\r\n");
  return std::u16string(text.begin(), text.end());
}

// What the dialog keeps between keystrokes.
struct DialogState {
  tle::LineBuffer line1{};
  tle::LineBuffer line2{};
  tle::SatNameBuffer satName{};
  int noradId = 98001;
  tle::TleEpoch epoch;
  tle::TleVerdict verdict;
};

// Intake, catalog-number sync, epoch decode and verdict; the epoch text is made by the caller.
void RunCheckPipeline(std::u16string_view text, DialogState& state) {
  const tle::TextLineSource source(text);
  const bool linesOk = tle::ReadTleLines(source, state.line1, state.line2, state.satName);
  if (const std::optional<int> agreed = tle::AgreedCatalogNumber(state.line1, state.line2)) {
    state.noradId = *agreed;
  }
  tle::DecodeEpoch(state.line1, state.epoch);
  state.verdict = tle::JudgeElementSet(linesOk, state.line1, state.line2);
}

void ReportAllocations(benchmark::State& state, std::size_t before) {
  state.counters["allocs_per_run"] = benchmark::Counter(
      static_cast<double>(bench::HeapAllocations() - before), benchmark::Counter::kAvgIterations);
}

// The argument says whether the run also makes the epoch text, the one allocation allowed.
void BM_KeystrokePipeline(benchmark::State& state) {
  const bool withEpochText = state.range(0) != 0;
  const std::u16string text = PastedText();
  DialogState dialog;
  const std::size_t before = bench::HeapAllocations();
  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the timing loop's element is unused
  for (auto _ : state) {
    RunCheckPipeline(text, dialog);
    if (withEpochText) {
      std::string epochText = tle::FormatEpoch(dialog.epoch);
      benchmark::DoNotOptimize(epochText.data());
    }
    benchmark::DoNotOptimize(dialog);
  }
  ReportAllocations(state, before);
  if (!dialog.verdict.valid || dialog.noradId != 43017) state.SkipWithError("AO-91 not VALID");
}
BENCHMARK(BM_KeystrokePipeline)->ArgName("epoch_text")->Arg(1)->Arg(0);

void BM_FormatEpoch(benchmark::State& state) {
  const tle::TleEpoch epoch{2018, 1, 4, 12, 13, 27};
  const std::size_t before = bench::HeapAllocations();
  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the timing loop's element is unused
  for (auto _ : state) {
    std::string epochText = tle::FormatEpoch(epoch);
    benchmark::DoNotOptimize(epochText.data());
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_FormatEpoch);

}  // namespace
