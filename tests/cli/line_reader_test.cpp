// The streaming line reader: lines, line ends and line numbers, whatever the window size.

#include "cli/line_reader.h"

#include <gtest/gtest.h>

#include <cerrno>   // EIO
#include <cstring>  // std::memcpy
#include <sstream>  // std::istringstream
#include <string>   // std::string

#include "stream_chunk_source.h"

namespace checker {
namespace {

// Hands every line or piece that the reader finds in `input` to `visit`.
template <typename Visit>
void ForEachLine(const std::string& input, std::size_t pieceBytes, Visit visit) {
  std::istringstream stream(input);
  support::StreamChunkSource source(stream);
  LineReader reader(source, pieceBytes);
  InputLine line;
  while (reader.Next(line)) visit(line);
}

// "number:text|ending" for every line or piece, with CR and LF spelled out.
std::string Lines(const std::string& input, std::size_t pieceBytes) {
  std::string lines;
  ForEachLine(input, pieceBytes, [&](const InputLine& line) {
    std::string ending;
    for (const char c : line.ending) ending += c == '\r' ? "CR" : "LF";
    lines += std::to_string(line.number) + (line.continued ? "+" : ":") + std::string(line.text) +
             "|" + ending + " ";
  });
  return lines;
}

TEST(LineReader, SplitsAtLfAndCrLf) {
  EXPECT_EQ(Lines("a\nbc\r\n\nd", 64), "1:a|LF 2:bc|CRLF 3:|LF 4:d| ");
}

TEST(LineReader, LoneCrStaysInTheLine) { EXPECT_EQ(Lines("a\rb\n", 64), "1:a\rb|LF "); }

TEST(LineReader, EmptyInputHasNoLine) { EXPECT_EQ(Lines("", 64), ""); }

TEST(LineReader, FinalLineBreakAddsNoLine) { EXPECT_EQ(Lines("a\n", 64), "1:a|LF "); }

TEST(LineReader, OverlongLineComesInPiecesOfOneNumber) {
  EXPECT_EQ(Lines("abcdefghij\nk\n", 4), "1:abcd| 1+efgh| 1+ij|LF 2:k|LF ");
}

TEST(LineReader, CrLfSplitByAPieceEndIsKept) {
  EXPECT_EQ(Lines("abcd\r\nx\n", 4), "1:abcd| 1+|CRLF 2:x|LF ");
}

// Every byte comes back, in order, for windows that cut the input at every possible place.
TEST(LineReader, GivesBackEveryByte) {
  const std::string input = "ISS\r\n1 25544\n\n2 25544 " + std::string(300, 'x') + "\r\r\n# c\nend";
  for (std::size_t pieceBytes = 1; pieceBytes <= 40; ++pieceBytes) {
    std::string copy;
    ForEachLine(input, pieceBytes, [&](const InputLine& line) {
      EXPECT_LE(line.text.size(), pieceBytes);
      copy += std::string(line.text) + std::string(line.ending);
    });
    EXPECT_EQ(copy, input) << "with pieces of " << pieceBytes << " bytes";
  }
}

// Hands out its text in bits of three bytes, then fails.
class FailingSource final : public ChunkSource {
 public:
  explicit FailingSource(std::string text) : m_text(std::move(text)) {}
  ChunkRead Read(char* buffer, std::size_t capacity) override {
    if (m_text.empty()) return {0, EIO};
    const std::size_t count = std::min({capacity, m_text.size(), std::size_t{3}});
    std::memcpy(buffer, m_text.data(), count);
    m_text.erase(0, count);
    return {count, 0};
  }

 private:
  std::string m_text;
};

// Hands out its text in bits whose sizes cycle from 1 to 97 bytes, so that a read often brings
// fewer bytes than the one before it and leaves older bytes, line feeds among them, behind the
// end of what it brought.
class UnevenSource final : public ChunkSource {
 public:
  explicit UnevenSource(std::string text) : m_text(std::move(text)) {}
  ChunkRead Read(char* buffer, std::size_t capacity) override {
    m_bit = m_bit % 97 + 1;
    const std::size_t count = std::min({capacity, m_text.size() - m_offset, m_bit});
    std::memcpy(buffer, m_text.data() + m_offset, count);
    m_offset += count;
    return {count, 0};
  }

 private:
  std::string m_text;
  std::size_t m_offset = 0;
  std::size_t m_bit = 0;
};

// Lines of every length from 0 to 200 put a line feed at every offset of the reader's blocks.
TEST(LineReader, FindsEveryLineEndWhateverTheReads) {
  std::string input;
  for (std::size_t length = 0; length <= 200; ++length) {
    input +=
        std::string(length, static_cast<char>('a' + length % 26)) + (length % 3 ? "\n" : "\r\n");
  }
  for (const std::size_t pieceBytes : {std::size_t{64}, std::size_t{300}}) {
    UnevenSource source(input);
    LineReader reader(source, pieceBytes);
    InputLine line;
    std::string copy;
    long long lines = 0;
    while (reader.Next(line)) {
      copy += std::string(line.text) + std::string(line.ending);
      if (!line.cut) ++lines;
    }
    EXPECT_EQ(copy, input) << "with pieces of " << pieceBytes << " bytes";
    EXPECT_EQ(lines, 201) << "with pieces of " << pieceBytes << " bytes";
  }
}

TEST(LineReader, StopsAtAFailedReadAndSaysWhy) {
  FailingSource source("ab\ncd");
  LineReader reader(source, 64);
  InputLine line;
  ASSERT_TRUE(reader.Next(line));
  EXPECT_EQ(line.text, "ab");
  EXPECT_FALSE(reader.Next(line)) << "the line cut off by the failure is not handed out";
  EXPECT_EQ(reader.Error(), EIO);
}

}  // namespace
}  // namespace checker
