#pragma once
// What the threads of a chunked run write, put back into the order of the input: each thread
// writes its chunk's output itself, when every chunk before it is out.

#include <condition_variable>  // std::condition_variable
#include <cstddef>             // std::size_t
#include <mutex>               // std::mutex
#include <string_view>         // std::string_view

#include "cli/output.h"

namespace checker {

// Whose turn it is to write to the run's output, shared by all threads. Only the thread whose
// chunk is in turn writes, so the writing itself needs no lock.
class OutputOrder {
 public:
  // `out` may be null: nothing is written then, and no chunk waits for its turn.
  explicit OutputOrder(Output* out) : m_out(out) {}

  // Waits until every chunk before `chunk` is out; false when the run was abandoned instead,
  // and the chunk will never be written.
  [[nodiscard]] bool WaitForTurn(std::size_t chunk);
  // Writes for the chunk in turn.
  void Write(std::string_view bytes) {
    if (m_out) m_out->Write(bytes);
  }
  // The chunk in turn is out: the next one's turn comes.
  void Finish(std::size_t chunk);
  // The input ends with `chunk`: once it is out, the run is abandoned, and what the chunks after
  // it write goes nowhere.
  void EndAfter(std::size_t chunk);

  // A thread has failed: every thread that waits here stops waiting, and what the threads
  // still write goes nowhere.
  void Abandon();
  [[nodiscard]] bool IsAbandoned();

 private:
  Output* m_out;
  std::mutex m_lock;
  std::condition_variable m_turnCame;
  std::size_t m_next = 0;                             // the chunk to write next
  std::size_t m_last = static_cast<std::size_t>(-1);  // the input's last chunk, when known
  bool m_abandoned = false;
};

// One thread's output: what the chunk in hand writes is buffered whole and written when the
// chunk's turn comes, at its end. A chunk that writes more than the buffer holds waits for its
// turn then, and writes the rest straight through.
class ChunkOutput final : public Output {
 public:
  ChunkOutput(std::size_t bufferBytes, OutputOrder& order) : Output(bufferBytes), m_order(order) {}

  void Begin(std::size_t chunk) {
    m_chunk = chunk;
    m_inTurn = false;
  }
  // The chunk in hand.
  [[nodiscard]] std::size_t Chunk() const { return m_chunk; }
  // Waits for the chunk's turn and writes what it buffered.
  void End();
  // Waits for the chunk's turn and writes what it has buffered so far, so that what the thread
  // writes elsewhere now (a message on standard error) stands in order with the output; false
  // when the run was abandoned instead, and the chunk will never be written.
  bool TakeTurn();

 private:
  void Deliver(std::string_view bytes) override;

  OutputOrder& m_order;
  std::size_t m_chunk = 0;
  bool m_inTurn = false;
};

}  // namespace checker
