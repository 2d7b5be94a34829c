// The batch checker's loops that are shaped for the vectoriser (whole blocks first, then the
// rest; no branch inside), through the functions that use them, against plain versions of the
// same functions over many random texts: the test for plain ASCII before a line is decoded, the
// count of line feeds in a chunk, and the look for control characters in a name.

#include <gtest/gtest.h>

#include <algorithm>    // std::count
#include <cstddef>      // std::size_t, std::ptrdiff_t
#include <iterator>     // std::size
#include <random>       // std::mt19937, std::uniform_int_distribution
#include <string>       // std::string, std::u16string
#include <string_view>  // std::string_view

#include "cli/chunk_splitter.h"
#include "cli/line_text.h"
#include "cli/set_boundary.h"
#include "cli/set_check.h"
#include "tests/fuzz/checker_input.h"

namespace checker {
namespace {

constexpr int kRounds = 3000;

class RandomText {
 public:
  // Lengths around the blocks of 16 bytes and beyond the 80 units a line keeps.
  std::size_t Length() {
    static constexpr std::size_t kLengths[] = {0, 1, 15, 16, 17, 31, 32, 33, 69, 79, 80, 81, 96};
    return Pick(0, 2) == 0 ? static_cast<std::size_t>(Pick(0, 300))
                           : kLengths[static_cast<std::size_t>(Pick(0, std::size(kLengths) - 1))];
  }

  // Printable ASCII of `length` bytes.
  std::string Ascii(std::size_t length) {
    std::string text(length, ' ');
    for (char& c : text) c = static_cast<char>(Pick(0x20, 0x7E));
    return text;
  }

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }
  int Pick(int low, std::size_t high) { return Pick(low, static_cast<int>(high)); }

 private:
  // NOLINTNEXTLINE(cert-msc51-cpp): the same texts on every run, so that a failure repeats
  std::mt19937 m_engine{20180104};
};

// ASCII with, in some texts, one "é" (C3 A9) or one lone byte 0xB7 at any place. A line with
// the "é" is UTF-8 and decodes to one unit fewer than it has bytes; the others are one unit per
// byte, so that a byte of the "é" missed by the test for ASCII shows as two units.
TEST(LoopReference, LineIsDecodedAsUtf8ExactlyWhenItHoldsAMultibyteCharacter) {
  RandomText random;
  for (int round = 0; round < kRounds; ++round) {
    std::string text = random.Ascii(random.Length());
    const int kind = random.Pick(0, 2);
    const auto at = static_cast<std::size_t>(random.Pick(0, text.size()));
    if (kind == 1) text.insert(at, "\xC3\xA9");
    if (kind == 2) text.insert(at, "\xB7");
    std::u16string expected;
    for (const char c : text) expected.push_back(static_cast<unsigned char>(c));
    if (kind == 1) expected.replace(at, 2, u"\u00E9");

    LineCharacters line;
    DecodeLine(text, line);
    ASSERT_EQ(line.length, static_cast<long long>(expected.size())) << "round " << round;
    const std::size_t stored = std::min(expected.size(), line.units.size());
    ASSERT_EQ(line.stored, static_cast<int>(stored)) << "round " << round;
    ASSERT_EQ(std::u16string(line.units.data(), stored), expected.substr(0, stored))
        << "round " << round;
  }
}

// Whether a text is well-formed UTF-8, for texts of ASCII and two-byte sequences alone, which
// is all that the test below makes.
bool ReferenceIsUtf8(std::string_view text) {
  for (std::size_t index = 0; index < text.size(); ++index) {
    const auto byte = static_cast<unsigned char>(text[index]);
    if (byte < 0x80) continue;
    if (byte < 0xC2 || byte > 0xDF || index + 1 == text.size()) return false;
    if ((static_cast<unsigned char>(text[++index]) & 0xC0) != 0x80) return false;
  }
  return true;
}

// What a report prints for a name, written the obvious way: each C0 control and DEL a blank,
// and each C1 control a blank: in UTF-8 its two bytes C2 80 to C2 9F, and in a text that is not
// UTF-8, read one byte per character, each byte from 0x80 to 0x9F.
std::string ReferencePrintable(std::string_view text) {
  const bool utf8 = ReferenceIsUtf8(text);
  std::string printable;
  for (std::size_t index = 0; index < text.size(); ++index) {
    const auto byte = static_cast<unsigned char>(text[index]);
    if (utf8 && byte == 0xC2) {
      const auto next = static_cast<unsigned char>(text[index + 1]);
      if (next >= 0x80 && next <= 0x9F) {
        printable += ' ';
        ++index;
        continue;
      }
    }
    const bool c1 = !utf8 && byte >= 0x80 && byte <= 0x9F;
    printable += byte < 0x20 || byte == 0x7F || c1 ? ' ' : static_cast<char>(byte);
  }
  return printable;
}

TEST(LoopReference, PrintableNameBlanksExactlyTheControlCharacters) {
  RandomText random;
  static constexpr std::string_view kPieces[] = {"\t",       "\x1B", "\x7F",    "\xC2\x85",
                                                 "\xC2\xA0", "\xC2", {"\0", 1}, "\xC3\xA9"};
  for (int round = 0; round < kRounds; ++round) {
    std::string text = random.Ascii(random.Length());
    // Most names hold none of them; some one, at any place, the end among them.
    for (int pieces = random.Pick(0, 3) == 0 ? random.Pick(1, 3) : 0; pieces > 0; --pieces) {
      const std::string_view piece = kPieces[random.Pick(0, std::size(kPieces) - 1)];
      text.insert(static_cast<std::size_t>(random.Pick(0, text.size())), piece);
    }
    ASSERT_EQ(Printable(text), ReferencePrintable(text)) << "round " << round;
  }
}

// Every chunk's first line number is one more than the line feeds before it, counted plainly.
TEST(LoopReference, ChunksAreNumberedByTheLineFeedsBeforeThem) {
  RandomText random;
  for (int round = 0; round < 60; ++round) {
    std::string input;
    for (int lines = random.Pick(0, 400); lines > 0; --lines) {
      input += random.Pick(0, 3) == 0 ? std::string() : random.Ascii(random.Length());
      input += '\n';
    }
    fuzz::SlicedSource source(input, static_cast<std::size_t>(random.Pick(1, 5000)));
    SetBoundary boundary;
    ChunkSplitter splitter(source, boundary, static_cast<std::size_t>(random.Pick(1, 3000)));
    ByteBuffer buffer;
    Chunk chunk;
    std::size_t offset = 0;
    while (splitter.Next(buffer, chunk) && !chunk.open) {
      ASSERT_EQ(
          chunk.start.line,
          1 + std::count(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(offset), '\n'))
          << "round " << round << ", chunk " << chunk.index;
      offset += chunk.bytes.size();
    }
  }
}

}  // namespace
}  // namespace checker
