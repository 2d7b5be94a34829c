#pragma once
// Room for bytes that is left unfilled when it is made and when it grows: the checker's
// buffers are of a megabyte or so, and an input of a few lines touches only their start.

#include <algorithm>  // std::max
#include <cstddef>    // std::size_t
#include <cstring>    // std::memcpy
#include <memory>     // std::unique_ptr, std::make_unique_for_overwrite

namespace checker {

class ByteBuffer {
 public:
  char* Data() { return m_bytes.get(); }
  [[nodiscard]] std::size_t Capacity() const { return m_capacity; }

  // Room for `bytes`, keeping the first `kept` bytes; a buffer grows at least twofold.
  void Reserve(std::size_t bytes, std::size_t kept) {
    if (bytes <= m_capacity) return;
    const std::size_t capacity = std::max(bytes, m_capacity * 2);
    // NOLINTNEXTLINE(modernize-avoid-c-arrays): std::vector and std::array fill what they make
    auto grown = std::make_unique_for_overwrite<char[]>(capacity);
    if (kept > 0) std::memcpy(grown.get(), m_bytes.get(), kept);
    m_bytes = std::move(grown);
    m_capacity = capacity;
  }

 private:
  // NOLINTNEXTLINE(modernize-avoid-c-arrays): as above
  std::unique_ptr<char[]> m_bytes;
  std::size_t m_capacity = 0;
};

}  // namespace checker
