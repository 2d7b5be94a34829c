#include "cli/chunk_boundary.h"

#include <algorithm>  // std::min
#include <bit>        // std::countl_zero
#include <cstdint>    // std::uint8_t, std::uint64_t

#include "cli/byte_block.h"

namespace checker {

// Counted in blocks whose count fits a byte, so that the compiler compares and adds many bytes
// in one instruction: this runs while the other threads wait to read.
long long CountLineFeeds(std::string_view bytes) {
  constexpr std::size_t kBlockBytes = 240;  // 15 vectors of 16 bytes
  long long count = 0;
  std::size_t offset = 0;
  for (; offset + kBlockBytes <= bytes.size(); offset += kBlockBytes) {
    std::uint8_t inBlock = 0;
    for (std::size_t index = 0; index < kBlockBytes; ++index) {
      inBlock = static_cast<std::uint8_t>(inBlock + (bytes[offset + index] == '\n' ? 1 : 0));
    }
    count += inBlock;
  }
  for (; offset < bytes.size(); ++offset) count += bytes[offset] == '\n' ? 1 : 0;
  return count;
}

std::size_t ChunkBoundary::KeptBeforeFailure(std::string_view bytes) const {
  return WholeLinesEnd(bytes);
}

// A block at a time from the end: a chunk of JSON or XML may be one line, which rfind would
// read byte by byte.
std::size_t LastLineFeed(std::string_view bytes) {
  for (std::size_t end = bytes.size(); end > 0;) {
    const std::size_t count = std::min(ByteBlock::kBytes, end);
    end -= count;
    const std::uint64_t lineFeeds = ByteBlock(bytes.data() + end, count).Of<'\n'>();
    if (lineFeeds != 0) return end + 63 - static_cast<std::size_t>(std::countl_zero(lineFeeds));
  }
  return std::string_view::npos;
}

std::size_t WholeLinesEnd(std::string_view bytes) {
  const std::size_t lastLf = LastLineFeed(bytes);
  return lastLf == std::string_view::npos ? 0 : lastLf + 1;
}

}  // namespace checker
