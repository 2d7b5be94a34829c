#pragma once
// Where the streaming readers (JSON, XML) pull their bytes from.

#include <cstddef>      // std::size_t
#include <string>       // std::string
#include <string_view>  // std::string_view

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
  bool cutShort = false;  // the document stopped only because its bytes ended
};

// Where the bytes that a streaming reader reads stand, when they are a piece of a larger
// document cut between records: the reader reads them as the whole document would be read,
// with every place as it is in the whole.
struct DocumentPiece {
  long long line = 1;     // of the first byte, counted from 1
  long long column = 1;   // of the first byte, counted from 1, as the reader counts columns
  long long records = 0;  // the records before it, by the count that places a record
  // What the document holds open where the piece begins (a JSON array's "[", an XML root's
  // start tag), and what closes what it leaves open at its end: read as if they stood there,
  // at no place. Empty for the document's first and last pieces.
  std::string_view opening;
  std::string_view closing;
};

}  // namespace gp
