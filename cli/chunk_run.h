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

struct ChunkPlan {
  // Some 3,000 sets: reading a chunk and handing over its output cost little beside checking
  // it, and a thread's chunk and its output stay in the processor's cache.
  static constexpr std::size_t kDefaultChunkBytes = std::size_t{512} * 1024;
  std::size_t chunkBytes = kDefaultChunkBytes;
  unsigned threads = 0;  // 0: one for each processor it may run on, up to kMaxThreads
  // More gain nothing, even on 15 processors: the reads, one thread at a time, hold the run
  // by then, and each thread adds its buffers to the peak memory.
  static constexpr unsigned kMaxThreads = 8;
};

// Cuts the input where `boundary` lets it end. Fails with the system's code for a failed read
// (see FileHandle). A file of one chunk is done on the caller's thread alone, and so is every
// input when the system will not start another thread. What a job throws is thrown again here,
// once every thread has stopped.
base::Outcome<int> RunChunks(ChunkSource& source, ChunkBoundary& boundary, const JobMaker& makeJob,
                             Output* out, const ChunkPlan& plan);

}  // namespace checker
