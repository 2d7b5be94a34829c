/*
 * Moves record pointers through a ring from the submitting thread to a worker, paced by two
 * running counts: records published and records handled. The worker starts with the first full
 * batch; if it cannot start, the submitting thread runs the handler itself. What the handler
 * throws on the worker is kept until Drain rethrows it.
 */
#include "cli/record_pipeline.h"

#include <limits>        // std::numeric_limits
#include <memory>        // std::make_unique_for_overwrite
#include <system_error>  // std::system_error
#include <utility>       // std::move

#include "cli/wait_for.h"

namespace batch {
namespace {

// The top bit, so that closing leaves the count below it readable.
constexpr std::size_t kClosing = std::size_t{1} << (std::numeric_limits<std::size_t>::digits - 1);
constexpr std::size_t kFailed = std::numeric_limits<std::size_t>::max();

}  // namespace

RecordPipeline::RecordPipeline(Handler handle)
    : m_handle(std::move(handle)), m_ring(std::make_unique_for_overwrite<Ring>()) {}

RecordPipeline::~RecordPipeline() {
  if (!m_worker.joinable()) return;
  m_published.fetch_or(kClosing, std::memory_order_release);
  m_published.notify_one();
  m_worker.join();
}

void RecordPipeline::Submit(const Record& record) {
  (*m_ring)[m_submitted % kRingRecords] = &record;
  ++m_submitted;
  if (m_submitted % kBatchRecords != 0) return;
  if (!m_worker.joinable() && !StartWorker()) {
    HandleHere();
    return;
  }
  Publish();
  // At 4096 submitted this passes at once; at 8192 it waits until 4096 are handled. kFailed is
  // tested first, since adding a batch to it would wrap around.
  WaitFor(m_handled, [&](std::size_t handled) {
    return handled == kFailed || handled + kBatchRecords >= m_submitted;
  });
}

void RecordPipeline::Drain() {
  if (!m_worker.joinable()) {
    HandleHere();
    return;
  }
  Publish();
  const std::size_t handled = WaitFor(
      m_handled, [&](std::size_t count) { return count == kFailed || count == m_submitted; });
  if (handled == kFailed) std::rethrow_exception(m_failure);
}

bool RecordPipeline::StartWorker() {
  if (m_alone) return false;
  try {
    m_worker = std::thread(&RecordPipeline::Work, this);
  } catch (const std::system_error&) {
    m_alone = true;  // at the limit of threads or processes: slower, but just as right
  }
  return !m_alone;
}

// Handles on the caller's thread what it has submitted since.
void RecordPipeline::HandleHere() {
  HandleRange(m_handled.load(std::memory_order_relaxed), m_submitted);
  m_handled.store(m_submitted, std::memory_order_relaxed);
}

void RecordPipeline::Publish() { Announce(m_published, m_submitted); }

void RecordPipeline::Work() {
  std::size_t handled = 0;
  for (;;) {
    const std::size_t published = WaitFor(
        m_published, [&](std::size_t value) { return (value & kClosing) != 0 || value > handled; });
    const std::size_t upTo = published & ~kClosing;
    // With records left at closing, they are handled first; the bit then ends the next wait at
    // once and the loop stops here.
    if (upTo == handled) return;
    try {
      HandleRange(handled, upTo);
    } catch (...) {
      // Stored before kFailed is announced, because Drain reads it on seeing that value. An
      // exception that left the thread's function would end the program.
      m_failure = std::current_exception();
      Announce(m_handled, kFailed);
      return;
    }
    handled = upTo;
    Announce(m_handled, handled);
  }
}

void RecordPipeline::HandleRange(std::size_t from, std::size_t to) {
  for (std::size_t index = from; index < to; ++index) m_handle(*(*m_ring)[index % kRingRecords]);
}

}  // namespace batch
