#pragma once
// Runs the chunks of an input on several threads at once, each chunk on one thread from its
// first line to its last, and writes what they give in the order of the input.

#include <cstddef>     // std::size_t
#include <functional>  // std::function
#include <memory>      // std::unique_ptr

#include "base/outcome.h"
#include "cli/chunk_boundary.h"
#include "cli/chunk_output.h"
#include "cli/chunk_source.h"
#include "cli/chunk_splitter.h"
#include "cli/output.h"

namespace checker {

// What one thread does with the chunks it takes. Each thread has its own, and takes its chunks
// in the order of the input, though not one after the other.
class ChunkJob {
 public:
  virtual ~ChunkJob() = default;
  // One chunk; an open chunk's bytes are the rest of the input, read from `rest` (LineReader
  // reads the lines of either). False when the input ends with this chunk, as a document that
  // stopped does: what the chunks after it give is dropped, and a failed read after it too.
  virtual bool Take(const Chunk& chunk, ChunkSource& rest) = 0;
  // Once, on the caller's thread, after every chunk is done: adds what the job counted to the
  // caller's counts.
  virtual void Finish() = 0;
};

// Makes the job of one thread; what it writes to `out` leaves in the order of the input.
using JobMaker = std::function<std::unique_ptr<ChunkJob>(ChunkOutput& out)>;

// What a run's chunks hold. A chunk of element sets costs little to check beside the reading
// of it; a chunk of GP data costs far more, so that more threads pay for it.
enum class ChunkWork {
  kElementSets,
  kGpData,
};

struct ChunkPlan {
  // Some 3,000 sets: reading a chunk and handing over its output cost little beside checking
  // it, and a thread's chunk and its output stay in the processor's cache.
  static constexpr std::size_t kDefaultChunkBytes = std::size_t{512} * 1024;
  // Some 260 XML records to 1,600 CSV rows: half a set chunk's size, so that twice the
  // threads hold the same memory (see MaxThreads).
  static constexpr std::size_t kGpChunkBytes = std::size_t{256} * 1024;
  std::size_t chunkBytes = 0;  // 0: the size for the work, above
  unsigned threads = 0;        // 0: one for each processor it may run on, up to MaxThreads
  ChunkWork work = ChunkWork::kElementSets;
};

// The chunk size of the plan.
constexpr std::size_t ChunkBytes(const ChunkPlan& plan) {
  if (plan.chunkBytes != 0) return plan.chunkBytes;
  return plan.work == ChunkWork::kElementSets ? ChunkPlan::kDefaultChunkBytes
                                              : ChunkPlan::kGpChunkBytes;
}

// The most threads that a run starts, however many processors there are. Each thread holds its
// chunk and room for twice its size of output (a chunk's corrected text is as long as the
// chunk, which may run past its size; less room makes the threads of a conversion wait for
// each other's turns), so that the cap and the chunk size bound the peak memory together, to
// under 20 MB for any input and option.
// - Element sets: 8. More gain nothing: at 8 threads the reads and the count of each chunk's
//   lines, one thread at a time, hold the run, and 15 threads of 512 KiB chunks take
//   `--fix-checksums` over 20 MB.
// - GP data: 16, in chunks of half the size. A record costs far more a byte than a set, so
//   that 8 threads leave processors idle where the records, not the cutting, hold the run.
//   More threads pay only where the processors are idle: on a busy machine a thread put aside
//   holds up the chunks after it.
// bench/README.md gives the figures ("Eight threads at the most, on 15 processors" and "GP
// data: sixteen threads, and a cheaper XML record").
constexpr unsigned MaxThreads(ChunkWork work) { return work == ChunkWork::kElementSets ? 8 : 16; }

// Cuts the input where `boundary` lets it end. Fails with the system's code for a failed read
// (see FileHandle). A file of one chunk is done on the caller's thread alone, and so is every
// input when the system will not start another thread. What a job throws is thrown again here,
// once every thread has stopped.
base::Outcome<int> RunChunks(ChunkSource& source, ChunkBoundary& boundary, const JobMaker& makeJob,
                             Output* out, const ChunkPlan& plan);

}  // namespace checker
