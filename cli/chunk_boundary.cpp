#include "cli/chunk_boundary.h"

#include <cstdint>  // std::uint8_t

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

std::size_t WholeLinesEnd(std::string_view bytes) {
  const std::size_t lastLf = bytes.rfind('\n');
  return lastLf == std::string_view::npos ? 0 : lastLf + 1;
}

}  // namespace checker
