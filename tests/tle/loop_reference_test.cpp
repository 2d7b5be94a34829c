// The core's loops that are shaped for the vectoriser (blocks of 16 first, then the rest; no
// branch inside) against plain versions of the same functions written the obvious way, over
// many random lines. A later edit of a loop, or an optimiser that handles the remainder
// wrongly, shows up here as a line on which the two disagree.

#include <gtest/gtest.h>

#include <algorithm>    // std::min
#include <cstddef>      // std::size_t
#include <iterator>     // std::size
#include <random>       // std::mt19937, std::uniform_int_distribution
#include <string>       // std::string, std::u16string
#include <string_view>  // std::string_view

#include "tle/checksum.h"
#include "tle/element_line.h"
#include "tle/intake.h"

namespace {

constexpr int kRounds = 4000;

// Plain versions of the core's functions.

int ReferenceLineLength(const tle::LineBuffer& line) {
  for (std::size_t index = 0; index < line.size(); ++index) {
    if (line[index] == 0) return static_cast<int>(index);
  }
  return static_cast<int>(line.size());
}

bool ReferenceChecksum(const tle::LineBuffer& line, int& digit) {
  if (ReferenceLineLength(line) != tle::kTleLineLength) return false;
  int sum = 0;
  for (int index = 0; index < tle::kChecksumIndex; ++index) {
    const unsigned char byte = line[index];
    if (byte >= '0' && byte <= '9') sum += byte - '0';
    if (byte == '-') sum += 1;
  }
  digit = sum % 10;
  return line[tle::kChecksumIndex] == '0' + digit;
}

tle::LineBuffer ReferenceStored(const std::u16string& units) {
  tle::LineBuffer line{};
  for (std::size_t index = 0; index < units.size() && index < tle::kTleLineLength; ++index) {
    line[index] = static_cast<unsigned char>(units[index]);
  }
  return line;
}

// Random lines: mostly the characters of real element sets, with zero bytes, bytes from 0x80
// up and lengths around 69 and around the blocks of 16, where a remainder is handled.
class RandomLines {
 public:
  unsigned char Byte() {
    static constexpr std::string_view kCommon = "0123456789-+. U";
    switch (Pick(0, 9)) {
      case 0:
        return 0;
      case 1:
        return static_cast<unsigned char>(Pick(0x80, 0xFF));
      case 2:
        return static_cast<unsigned char>(Pick(1, 0x7F));
      default:
        return static_cast<unsigned char>(
            kCommon[static_cast<std::size_t>(Pick(0, static_cast<int>(kCommon.size()) - 1))]);
    }
  }

  int Length() {
    static constexpr int kLengths[] = {0,  1,  15, 16, 17, 31, 32, 33, 48, 63,
                                       64, 65, 68, 69, 69, 69, 69, 70, 79, 80};
    return Pick(0, 3) == 0 ? Pick(0, tle::kLineBufferUnits)
                           : kLengths[Pick(0, static_cast<int>(std::size(kLengths)) - 1)];
  }

  // A buffer as the intake leaves it: `Length()` bytes, none of them zero unless `withZeros`,
  // then zeros.
  tle::LineBuffer Line(bool withZeros) {
    tle::LineBuffer line{};
    const int length = std::min(Length(), tle::kTleLineLength);
    for (int index = 0; index < length; ++index) {
      unsigned char byte = Byte();
      while (byte == 0 && !withZeros) byte = Byte();
      line[static_cast<std::size_t>(index)] = byte;
    }
    return line;
  }

  // Units of every kind, among them ones whose low byte is zero.
  std::u16string Units() {
    std::u16string units(static_cast<std::size_t>(Length()), u' ');
    for (char16_t& unit : units) {
      unit = Pick(0, 7) == 0 ? static_cast<char16_t>(Pick(0x100, 0xFFFF)) : Byte();
    }
    return units;
  }

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }

 private:
  // NOLINTNEXTLINE(cert-msc51-cpp): the same lines on every run, so that a failure repeats
  std::mt19937 m_engine{20171117};
};

TEST(LoopReference, LineLengthFindsTheFirstZeroByte) {
  RandomLines random;
  for (int round = 0; round < kRounds; ++round) {
    tle::LineBuffer line = random.Line(true);
    // A buffer filled by hand may have no zero tail at all, or bytes after a zero.
    if (round % 5 == 0) {
      for (unsigned char& byte : line) byte = byte == 0 ? random.Byte() : byte;
    }
    ASSERT_EQ(tle::LineLength(line), ReferenceLineLength(line)) << "round " << round;
  }
}

TEST(LoopReference, ChecksumAgreesOnDigitAndResult) {
  RandomLines random;
  for (int round = 0; round < kRounds; ++round) {
    tle::LineBuffer line = random.Line(round % 4 == 0);
    // Half of the full lines hold their own digit, so that both results come up often.
    int wanted = -1;
    ReferenceChecksum(line, wanted);  // the digit of a 69-byte line, whatever column 69 holds
    if (round % 2 == 0 && wanted >= 0) {
      line[tle::kChecksumIndex] = static_cast<unsigned char>('0' + wanted);
    }
    int digit = -1;
    int expectedDigit = -1;
    const bool right = tle::ComputeLineChecksum(line, digit);
    ASSERT_EQ(right, ReferenceChecksum(line, expectedDigit)) << "round " << round;
    ASSERT_EQ(digit, expectedDigit) << "round " << round;
  }
}

TEST(LoopReference, StoredLineKeepsTheLowBytesAndAZeroTail) {
  RandomLines random;
  for (int round = 0; round < kRounds; ++round) {
    const std::u16string units = random.Units();
    tle::LineBuffer fromUnits;
    fromUnits.fill(0xEE);
    tle::StoreElementLine(fromUnits, units.data(), static_cast<int>(units.size()));
    ASSERT_EQ(fromUnits, ReferenceStored(units)) << "round " << round;

    std::string bytes;
    for (const char16_t unit : units) bytes.push_back(static_cast<char>(unit & 0xFF));
    tle::LineBuffer fromBytes;
    fromBytes.fill(0xEE);
    tle::StoreElementLine(fromBytes, bytes);
    ASSERT_EQ(fromBytes, ReferenceStored(units)) << "round " << round;
  }
}

}  // namespace
