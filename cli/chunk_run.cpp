#include "cli/chunk_run.h"

#include <algorithm>     // std::clamp
#include <atomic>        // std::atomic
#include <exception>     // std::exception_ptr, std::current_exception, std::rethrow_exception
#include <functional>    // std::ref
#include <mutex>         // std::mutex, std::lock_guard, std::unique_lock
#include <system_error>  // std::system_error
#include <thread>        // std::thread
#include <vector>        // std::vector

#include "cli/chunk_output.h"
#include "cli/chunk_splitter.h"
#include "cli/file_layer.h"

namespace checker {
namespace {

struct Worker {
  Worker(std::size_t outputBytes, OutputOrder& order) : output(outputBytes, order) {}
  ByteBuffer buffer;
  ChunkOutput output;
  std::unique_ptr<ChunkJob> job;
};

class ChunkRun {
 public:
  ChunkRun(ChunkSource& source, ChunkBoundary& boundary, const JobMaker& makeJob, Output* out,
           const ChunkPlan& plan)
      : m_splitter(source, boundary, ChunkBytes(plan)),
        m_makeJob(makeJob),
        m_order(out),
        m_outputBytes(2 * ChunkBytes(plan)),
        m_threads(std::clamp(plan.threads == 0 ? UsableProcessors() : plan.threads, 1U,
                             MaxThreads(plan.work))) {}

  ~ChunkRun() {
    for (std::thread& helper : m_helpers) helper.join();
  }
  ChunkRun(const ChunkRun&) = delete;
  ChunkRun& operator=(const ChunkRun&) = delete;
  ChunkRun(ChunkRun&&) = delete;
  ChunkRun& operator=(ChunkRun&&) = delete;

  base::Outcome<int> Run() {
    Work(AddWorker());
    for (std::thread& helper : m_helpers) helper.join();
    m_helpers.clear();
    if (m_failure) std::rethrow_exception(m_failure);
    for (const std::unique_ptr<Worker>& worker : m_workers) worker->job->Finish();
    const int error = m_splitter.Error();
    if (error != 0 && !m_ended) return base::Failure(error);
    return {};
  }

 private:
  Worker& AddWorker() {
    auto worker = std::make_unique<Worker>(m_outputBytes, m_order);
    worker->job = m_makeJob(worker->output);
    m_workers.push_back(std::move(worker));
    return *m_workers.back();
  }

  void Work(Worker& worker) {
    try {
      while (TakeChunk(worker)) {
      }
    } catch (...) {
      Fail(std::current_exception());
    }
  }

  // Takes the next chunk and runs it; false when there is none left to take, or when another
  // thread has failed, whose failure is then the one to report.
  bool TakeChunk(Worker& worker) {
    std::unique_lock reading(m_reading);
    Chunk chunk;
    if (m_order.IsAbandoned() || m_ended) return false;
    if (!m_splitter.Next(worker.buffer, chunk)) return false;
    worker.output.Begin(chunk.index);
    if (chunk.open) {
      // The rest of the input is one run of records: this thread reads it to its end, in
      // order, and no other thread has anything more to take.
      Do(worker, chunk);
      return false;
    }
    const bool more = !m_splitter.Done();
    reading.unlock();
    if (chunk.index == 0 && more) StartHelpers();
    Do(worker, chunk);
    return true;
  }

  void Do(Worker& worker, const Chunk& chunk) {
    if (!worker.job->Take(chunk, m_splitter)) {
      m_ended = true;
      m_order.EndAfter(chunk.index);
    }
    worker.output.End();
  }

  // Called by the caller's thread, which always takes the first chunk.
  void StartHelpers() {
    for (unsigned count = 1; count < m_threads; ++count) {
      Worker& worker = AddWorker();
      try {
        m_helpers.emplace_back(&ChunkRun::Work, this, std::ref(worker));
      } catch (const std::system_error&) {
        return;  // at the limit of threads or processes: slower, but just as right
      }
    }
  }

  void Fail(std::exception_ptr failure) {
    {
      const std::lock_guard lock(m_failureLock);
      if (!m_failure) m_failure = std::move(failure);
    }
    m_order.Abandon();
  }

  ChunkSplitter m_splitter;
  std::mutex m_reading;  // the splitter reads for one thread at a time
  const JobMaker& m_makeJob;
  OutputOrder m_order;
  std::size_t m_outputBytes;
  unsigned m_threads;
  std::atomic<bool> m_ended{false};  // a job has ended the input
  std::mutex m_failureLock;
  std::exception_ptr m_failure;
  std::vector<std::unique_ptr<Worker>> m_workers;
  std::vector<std::thread> m_helpers;
};

}  // namespace

base::Outcome<int> RunChunks(ChunkSource& source, ChunkBoundary& boundary, const JobMaker& makeJob,
                             Output* out, const ChunkPlan& plan) {
  ChunkRun run(source, boundary, makeJob, out, plan);
  return run.Run();
}

}  // namespace checker
