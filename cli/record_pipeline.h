#pragma once
// Hands the records of an input, in their order, to a second thread that checks and reports
// them while this one reads on, so that reading and checking a large catalog overlap.

#include <array>       // std::array
#include <atomic>      // std::atomic
#include <cstddef>     // std::size_t
#include <exception>   // std::exception_ptr
#include <functional>  // std::function
#include <memory>      // std::unique_ptr
#include <thread>      // std::thread

#include "cli/record_grouper.h"

namespace batch {

class RecordPipeline {
 public:
  // Records are handed over in batches; the second thread starts with the first full batch,
  // so that a small input is handled on the caller's thread alone, as is every input when the
  // system will not start another thread.
  static constexpr std::size_t kBatchRecords = 4096;
  // The grouper's ring: the batch being handled, the batch being handed out, and the two
  // records that the grouper may be writing past it (see RecordGrouper).
  static constexpr std::size_t kRingRecords = 2 * kBatchRecords + 2;

  using Handler = std::function<void(const Record&)>;
  explicit RecordPipeline(Handler handle);
  // Lets the second thread finish the records already handed over, and stops it; records
  // submitted since the last full batch are handled only by Drain.
  ~RecordPipeline();
  RecordPipeline(const RecordPipeline&) = delete;
  RecordPipeline& operator=(const RecordPipeline&) = delete;

  // The next record that a RecordGrouper of kRingRecords handed out; it must stay where it is
  // until the grouper hands out kRingRecords - 2 more. When a batch is full this waits until
  // the batch before it is handled, so that the grouper can write over that batch's records.
  void Submit(const Record& record);

  // Returns once every record submitted is handled; rethrows what the handler threw.
  void Drain();

 private:
  void Publish();
  bool StartWorker();
  void HandleHere();
  void Work();
  void HandleRange(std::size_t from, std::size_t to);

  // What one thread writes while the other reads keeps to a cache line of its own, so that
  // neither thread makes the other fetch its lines again for every record.
  static constexpr std::size_t kCacheLine = 64;

  // The caller's thread's own.
  alignas(kCacheLine) std::size_t m_submitted = 0;
  std::thread m_worker;
  bool m_alone = false;  // no second thread could be started

  // The records the second thread may handle, with kClosing set when it is to stop.
  alignas(kCacheLine) std::atomic<std::size_t> m_published{0};

  // The second thread's: what it writes, and what it reads for every record. The records
  // handled, or kFailed once the handler has thrown m_failure.
  alignas(kCacheLine) std::atomic<std::size_t> m_handled{0};
  std::exception_ptr m_failure;
  Handler m_handle;
  // Record `n` sits at n % kRingRecords. Left unfilled, so that a small input touches only the
  // part it uses; it never moves while the second thread reads it.
  using Ring = std::array<const Record*, kRingRecords>;
  std::unique_ptr<Ring> m_ring;
};

}  // namespace batch
