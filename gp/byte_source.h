#pragma once
// Where the streaming readers (JSON, XML) pull their bytes from.

#include <cstddef>  // std::size_t
#include <string>   // std::string

namespace gp {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads at most `capacity` bytes into `buffer`; 0 at the end of the input, or after a failed
  // read, which the source itself keeps to tell.
  virtual std::size_t Read(char* buffer, std::size_t capacity) = 0;
};

// A read of a whole document that stopped: where, and why in words.
struct StreamFailure {
  long long line = 0;
  long long column = 0;
  std::string words;
};

}  // namespace gp
