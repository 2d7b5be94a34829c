#include "cli/chunk_output.h"

#include <limits>  // std::numeric_limits

#include "cli/wait_for.h"

namespace checker {
namespace {

// What the waiting threads see once a thread has failed.
constexpr std::size_t kAbandoned = std::numeric_limits<std::size_t>::max();

}  // namespace

void OutputOrder::Complete(std::size_t chunk, std::string_view bytes) {
  const std::lock_guard lock(m_lock);
  if (chunk != m_next) {
    m_held.emplace(chunk, bytes);
    return;
  }
  WriteInTurn(bytes);
  ++m_next;
  WriteFromNext();
}

void OutputOrder::Finish(std::size_t chunk) {
  const std::lock_guard lock(m_lock);
  m_next = chunk + 1;
  WriteFromNext();
}

// Writes the held chunks that are now in turn, and lets the waiting threads see how far it got.
void OutputOrder::WriteFromNext() {
  for (auto held = m_held.begin(); held != m_held.end() && held->first == m_next;
       held = m_held.erase(held)) {
    WriteInTurn(held->second);
    ++m_next;
  }
  if (m_written.load(std::memory_order_relaxed) == kAbandoned) return;
  m_written.store(m_next, std::memory_order_release);
  WakeAllWaiting(m_written);
}

bool OutputOrder::WaitForTurn(std::size_t chunk) const {
  const std::size_t written = WaitFor(
      m_written, [chunk](std::size_t value) { return value == chunk || value == kAbandoned; });
  return written != kAbandoned;
}

bool OutputOrder::WaitUntilWritten(std::size_t chunk) const {
  const std::size_t written =
      WaitFor(m_written, [chunk](std::size_t value) { return value > chunk; });
  return written != kAbandoned;
}

void OutputOrder::WriteInTurn(std::string_view bytes) {
  if (m_out) m_out->Write(bytes);
}

void OutputOrder::Abandon() {
  const std::lock_guard lock(m_lock);
  m_written.store(kAbandoned, std::memory_order_release);
  WakeAllWaiting(m_written);
}

bool OutputOrder::IsAbandoned() const {
  return m_written.load(std::memory_order_acquire) == kAbandoned;
}

void ChunkOutput::End() {
  if (m_inTurn || m_order.InTurn(m_chunk)) {
    Flush();
    m_order.Finish(m_chunk);
    return;
  }
  // The buffer of the chunk before is free once that chunk is out; the chunks before it are
  // mostly out by now, as this thread has done a whole chunk since.
  if (m_heldChunk && !m_order.WaitUntilWritten(*m_heldChunk)) return;
  m_heldChunk = m_chunk;
  m_order.Complete(m_chunk, HandOver(m_held));
}

void ChunkOutput::Deliver(std::string_view bytes) {
  // In an abandoned run the chunk's turn never comes, and its bytes go nowhere.
  if (!m_inTurn && !m_order.WaitForTurn(m_chunk)) return;
  m_inTurn = true;
  m_order.WriteInTurn(bytes);
}

}  // namespace checker
