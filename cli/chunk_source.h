#pragma once
// Where the batch checker's bytes come from: an open file.

#include <cstddef>  // std::size_t

#include "cli/file_layer.h"

namespace checker {

// The outcome of one read: how many bytes arrived (0 at the end of the input), or why none could.
struct ChunkRead {
  std::size_t count = 0;
  int error = 0;  // the system's code for the failure (see FileHandle); 0 when the read worked
};

class ChunkSource {
 public:
  virtual ~ChunkSource() = default;
  // Reads at most `capacity` bytes into `buffer`.
  virtual ChunkRead Read(char* buffer, std::size_t capacity) = 0;
};

// Reads a file that the caller opened and closes; implemented beside the file layer.
class FdChunkSource final : public ChunkSource {
 public:
  explicit FdChunkSource(FileHandle fd) : m_fd(fd) {}
  ChunkRead Read(char* buffer, std::size_t capacity) override;

 private:
  FileHandle m_fd;
};

}  // namespace checker
