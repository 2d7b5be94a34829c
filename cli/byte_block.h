#pragma once
// Bytes looked at 64 at a time: for a few byte values, a mask whose bit k is set where the
// block's byte k holds one of them. The cutting of JSON and XML goes from one byte that matters
// to the next through these masks, instead of reading every byte. SSE2, which every x86-64
// processor has, compares 16 bytes in one instruction.

#include <emmintrin.h>  // _mm_loadu_si128, _mm_cmpeq_epi8, _mm_movemask_epi8

#include <array>    // std::array
#include <cstddef>  // std::size_t
#include <cstdint>  // std::uint64_t
#include <cstring>  // std::memcpy

namespace checker {

class ByteBlock {
 public:
  static constexpr std::size_t kBytes = 64;

  // The `count` bytes at `data`, at most kBytes: fewer are copied, so that nothing past them
  // is read, and their bits past `count` are clear in every mask.
  ByteBlock(const char* data, std::size_t count) : m_bytes(data) {
    if (count < kBytes) {
      std::memcpy(m_tail.data(), data, count);
      m_bytes = m_tail.data();
      m_valid = (std::uint64_t{1} << count) - 1;
    }
  }
  ByteBlock(const ByteBlock&) = delete;
  ByteBlock& operator=(const ByteBlock&) = delete;
  ~ByteBlock() = default;

  // The bytes equal to any of `kValues`.
  template <char... kValues>
  [[nodiscard]] std::uint64_t Of() const {
    std::uint64_t bits = 0;
    for (std::size_t part = 0; part < kBytes / 16; ++part) {
      // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): SSE2 loads take __m128i*
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_bytes + 16 * part));
      const __m128i equal = (_mm_cmpeq_epi8(bytes, _mm_set1_epi8(kValues)) | ...);
      bits |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(equal))} << (16 * part);
    }
    return bits & m_valid;
  }

 private:
  const char* m_bytes;
  std::array<char, kBytes> m_tail{};
  std::uint64_t m_valid = ~std::uint64_t{0};
};

// Each bit the XOR of `bits` at and below it: set from each odd-numbered set bit of `bits` up to
// the next one, which is clear, as between an opening and a closing quote.
constexpr std::uint64_t PrefixXor(std::uint64_t bits) {
  for (int shift = 1; shift < 64; shift *= 2) bits ^= bits << shift;
  return bits;
}
static_assert(PrefixXor(0b0100'0100) == 0b0011'1100);
static_assert(PrefixXor(1) == ~std::uint64_t{0});

// The bits of `bits` below `place`.
constexpr std::uint64_t Below(std::uint64_t bits, unsigned place) {
  return place >= 64 ? bits : bits & ((std::uint64_t{1} << place) - 1);
}

}  // namespace checker
