#include "cli/chunk_output.h"

#include <algorithm>  // std::min

namespace checker {

bool OutputOrder::WaitForTurn(std::size_t chunk) {
  std::unique_lock lock(m_lock);
  if (!m_out) return !m_abandoned;
  m_turnCame.wait(lock, [&] { return m_next == chunk || m_abandoned; });
  return !m_abandoned;
}

void OutputOrder::Finish(std::size_t chunk) {
  {
    const std::lock_guard lock(m_lock);
    m_next = chunk + 1;
    if (m_next > m_last) m_abandoned = true;
  }
  m_turnCame.notify_all();
}

void OutputOrder::EndAfter(std::size_t chunk) {
  const std::lock_guard lock(m_lock);
  m_last = std::min(m_last, chunk);
}

void OutputOrder::Abandon() {
  {
    const std::lock_guard lock(m_lock);
    m_abandoned = true;
  }
  m_turnCame.notify_all();
}

bool OutputOrder::IsAbandoned() {
  const std::lock_guard lock(m_lock);
  return m_abandoned;
}

void ChunkOutput::End() {
  // In an abandoned run the chunk's turn never comes, and its bytes go nowhere.
  if (!m_inTurn && !m_order.WaitForTurn(m_chunk)) return;
  m_inTurn = true;
  Flush();
  m_order.Finish(m_chunk);
}

bool ChunkOutput::TakeTurn() {
  if (!m_inTurn && !m_order.WaitForTurn(m_chunk)) return false;
  m_inTurn = true;
  Flush();
  return true;
}

void ChunkOutput::Deliver(std::string_view bytes) {
  if (!m_inTurn && !m_order.WaitForTurn(m_chunk)) return;
  m_inTurn = true;
  m_order.Write(bytes);
}

}  // namespace checker
