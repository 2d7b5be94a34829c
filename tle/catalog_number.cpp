#include "tle/catalog_number.h"

#include <algorithm>  // std::min
#include <cstdio>     // std::snprintf

namespace tle {
namespace {

constexpr int kLetterIndex = kCatalogNumberColumns.first;
constexpr int kLastDigitIndex = kCatalogNumberColumns.last;
// Line 1's classification, or line 2's blank: what follows the number.
constexpr int kAfterNumberIndex = kCatalogNumberColumns.last + 1;

// The letters in their order, A for 10 to Z for 33.
constexpr std::string_view kAlpha5Letters = "ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr int kFirstLetterValue = 10;
constexpr int kTenThousand = 10000;
static_assert(kFirstLetterValue * kTenThousand == kFirstAlpha5Number);
static_assert((kFirstLetterValue + static_cast<int>(kAlpha5Letters.size())) * kTenThousand - 1 ==
              kLargestAlpha5Number);

constexpr int LetterValue(unsigned char letter) {
  return kFirstLetterValue + static_cast<int>(kAlpha5Letters.find(static_cast<char>(letter)));
}

bool FourDigitsFollow(const LineBuffer& line) {
  for (int index = kLetterIndex + 1; index <= kLastDigitIndex; ++index) {
    if (!IsDigit(line[index])) return false;
  }
  return true;
}

int Alpha5Value(const LineBuffer& line) {
  return LetterValue(line[kLetterIndex]) * kTenThousand +
         ReadDigitRun(line, kLetterIndex + 1, kLastDigitIndex);
}

}  // namespace

bool HoldsAlpha5Number(const LineBuffer& line) {
  return IsAlpha5Letter(line[kLetterIndex]) && FourDigitsFollow(line);
}

bool ReadsAsAlpha5(const LineBuffer& line) {
  // A digit in column 8 makes the number a digit run of its own, which a letter ends at once.
  return HoldsAlpha5Number(line) && !IsDigit(line[kAfterNumberIndex]);
}

int LineCatalogNumber(const LineBuffer& line) {
  if (ReadsAsAlpha5(line)) return Alpha5Value(line);
  return ReadDigitRun(line, kCatalogNumberColumns.first, kAfterNumberIndex);
}

std::optional<int> CatalogColumnsNumber(const LineBuffer& line) {
  if (HoldsAlpha5Number(line)) return Alpha5Value(line);
  if (IsDigit(line[kCatalogNumberColumns.first]) && FourDigitsFollow(line)) {
    return ReadDigitRun(line, kCatalogNumberColumns.first, kCatalogNumberColumns.last);
  }
  return std::nullopt;
}

std::optional<int> AgreedCatalogNumber(const LineBuffer& line1, const LineBuffer& line2) {
  const int number = LineCatalogNumber(line1);
  if (number != LineCatalogNumber(line2)) return std::nullopt;
  return number;
}

std::string_view EncodeCatalogNumber(int number, CatalogText& text) {
  if (number < kFirstAlpha5Number || number > kLargestAlpha5Number) {
    const int length = std::snprintf(text.data(), text.size(), "%05d", number);
    return {text.data(), std::min(static_cast<std::size_t>(length), text.size() - 1)};
  }
  const char letter =
      kAlpha5Letters[static_cast<std::size_t>(number / kTenThousand - kFirstLetterValue)];
  static_cast<void>(
      std::snprintf(text.data(), text.size(), "%c%04d", letter, number % kTenThousand));
  return {text.data(), text.size() - 1};
}

}  // namespace tle
