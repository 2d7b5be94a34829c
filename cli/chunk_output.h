#pragma once
// What the threads of a chunked run write, put back into the order of the input: each chunk's
// output goes out once every chunk before it is out, whichever thread finishes first.

#include <atomic>       // std::atomic
#include <cstddef>      // std::size_t
#include <map>          // std::map
#include <mutex>        // std::mutex
#include <optional>     // std::optional
#include <string_view>  // std::string_view

#include "cli/byte_buffer.h"
#include "cli/output.h"

namespace checker {

// The order in which the chunks' outputs reach the run's output, shared by all threads.
class OutputOrder {
 public:
  // `out` may be null: the chunks are then only put in order, and nothing is written.
  explicit OutputOrder(Output* out) : m_out(out) {}

  // The output of a whole chunk, which the caller keeps untouched until Wait(chunk) returns:
  // written now if every chunk before it is out, else by the thread that writes the last of them.
  void Complete(std::size_t chunk, std::string_view bytes);
  // A chunk whose output is being written straight through (it has waited for its turn) is done.
  void Finish(std::size_t chunk);

  // Whether every chunk before `chunk` is out; once it is, it stays so until `chunk` is done.
  [[nodiscard]] bool InTurn(std::size_t chunk) const {
    return m_written.load(std::memory_order_acquire) == chunk;
  }
  // Waits until every chunk before `chunk` is out; false when the run was abandoned instead,
  // and the chunk will never be written.
  [[nodiscard]] bool WaitForTurn(std::size_t chunk) const;
  // Waits until `chunk` is out; false when the run was abandoned instead.
  [[nodiscard]] bool WaitUntilWritten(std::size_t chunk) const;
  // Writes what a chunk whose turn has come writes straight through.
  void WriteInTurn(std::string_view bytes);

  // A thread has failed: every thread that waits here stops waiting, and what the threads
  // still write goes nowhere.
  void Abandon();
  [[nodiscard]] bool IsAbandoned() const;

 private:
  void WriteFromNext();

  Output* m_out;
  std::mutex m_lock;
  std::size_t m_next = 0;                          // the chunk to write next
  std::map<std::size_t, std::string_view> m_held;  // chunks done before their turn
  std::atomic<std::size_t> m_written{0};           // m_next as the waiting threads see it
};

// One thread's output: what the chunk in hand writes is buffered whole and handed to the order
// at the chunk's end, so that the thread goes on with its next chunk at once. The bytes of its
// last chunk wait in a second buffer for their turn. A chunk that writes more than the buffer
// holds waits for its turn and writes the rest straight through.
class ChunkOutput final : public Output {
 public:
  ChunkOutput(std::size_t bufferBytes, OutputOrder& order) : Output(bufferBytes), m_order(order) {}

  void Begin(std::size_t chunk) {
    m_chunk = chunk;
    m_inTurn = false;
  }
  void End();

 private:
  void Deliver(std::string_view bytes) override;

  OutputOrder& m_order;
  std::size_t m_chunk = 0;
  bool m_inTurn = false;
  ByteBuffer m_held;  // the output of the thread's last chunk, until it is out
  std::optional<std::size_t> m_heldChunk;
};

}  // namespace checker
