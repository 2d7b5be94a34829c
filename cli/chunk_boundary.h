#pragma once
// Where a chunk of an input may end: each form of input has its own rule, and its own way of
// telling where a chunk begins (a line and column as its reader counts them, the records before).

#include <cstddef>      // std::size_t
#include <string_view>  // std::string_view

namespace checker {

// Where a chunk's first byte stands in the whole input.
struct ChunkStart {
  long long line = 1;     // counted from 1
  long long column = 1;   // counted from 1
  long long records = 0;  // those that the form's reader counts in the chunks before it
};

// Not thread-safe: the splitter asks it, one chunk after another.
class ChunkBoundary {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  virtual ~ChunkBoundary() = default;

  // The end of the next chunk, whose bytes read so far are `bytes`: the first place at or past
  // `least` where a chunk may end, or kNone when there is none among them. Asked again with
  // more bytes (the first ones the same) until it finds one; then only Pass may follow, since a
  // boundary's state may already stand past the end it gave.
  virtual std::size_t FindEnd(std::string_view bytes, std::size_t least) = 0;
  // The chunk of `bytes` is handed out: the next begins after it.
  virtual void Pass(std::string_view bytes) = 0;
  // The last chunk, when a failed read ends the input after `bytes`: how many of them it keeps.
  // A form read a line at a time keeps its whole lines; a line cut off by the failure is lost.
  [[nodiscard]] virtual std::size_t KeptBeforeFailure(std::string_view bytes) const;

  // Where the next chunk begins.
  [[nodiscard]] const ChunkStart& Start() const { return m_start; }

 protected:
  ChunkStart m_start;
};

// The line feeds among `bytes`.
long long CountLineFeeds(std::string_view bytes);

// The place of the last line feed among `bytes`, or std::string_view::npos.
std::size_t LastLineFeed(std::string_view bytes);

// The end of the last line of `bytes` that ends in a line feed; 0 when none does.
std::size_t WholeLinesEnd(std::string_view bytes);

}  // namespace checker
