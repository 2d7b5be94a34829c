#include "gp/tle_conversion.h"

#include <algorithm>  // std::ranges::all_of
#include <array>      // std::array
#include <charconv>   // std::from_chars
#include <cstddef>    // std::size_t

#include "gp/decimal.h"
#include "gp/epoch_text.h"
#include "tle/catalog_number.h"
#include "tle/checksum.h"
#include "tle/element_line.h"

namespace gp {
namespace {

using enum Keyword;

constexpr int kFirstDesignatorYear = 1957;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

Fault MakeFault(FaultKind kind, Keyword keyword, const Record& record, std::string found = {},
                std::string expected = {}) {
  const Value& value = record[keyword];
  return {kind, std::string(Info(keyword).name), std::move(found),
          value.given ? value.place : record.place, std::move(expected)};
}

std::string ColumnsWords(const TleSpot& spot) {
  return "columns " + std::to_string(spot.columns.first + 1) + " to " +
         std::to_string(spot.columns.last + 1) + " of line " + std::to_string(spot.line);
}

int Width(const TleSpot& spot) { return spot.columns.Width(); }

// The two lines under construction: blanks, and the line number in column 1, with room for
// the checksum digit that ends each.
struct Lines {
  std::array<std::string, 2> text;
  Lines() {
    for (std::size_t k = 0; k < text.size(); ++k) {
      text[k].reserve(static_cast<std::size_t>(tle::kTleLineLength));
      text[k].assign(static_cast<std::size_t>(tle::kChecksumIndex), ' ');
      text[k][0] = static_cast<char>('1' + k);
    }
  }
  void Put(const TleSpot& spot, std::string_view field) {
    std::string& line = text[static_cast<std::size_t>(spot.line - 1)];
    const auto width = static_cast<std::size_t>(Width(spot));
    line.replace(static_cast<std::size_t>(spot.columns.first) + width - field.size(), field.size(),
                 field);
  }
};

std::string RightAligned(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  return text;
}

tle::LineBuffer LineBufferOf(std::string_view line) {
  tle::LineBuffer buffer{};
  std::copy_n(line.begin(), std::min<std::size_t>(line.size(), tle::kTleLineLength),
              buffer.begin());
  return buffer;
}

// The line of 68 columns with its checksum digit appended.
std::string WithChecksum(std::string line) {
  tle::LineBuffer buffer = LineBufferOf(line);
  buffer[tle::kChecksumIndex] = '0';
  int digit = 0;
  (void)tle::ComputeLineChecksum(buffer, digit);
  line += static_cast<char>('0' + digit);
  return line;
}

// Each keyword's value turned into its field's text, or the fault that stops it.
class FieldMaker {
 public:
  explicit FieldMaker(const Record& record) : m_record(record) {}

  [[nodiscard]] const std::optional<Fault>& Failure() const { return m_fault; }

  // The value as a number with `decimals` decimals at most, cut as its field is; nothing (and
  // the fault kept) when it is missing or not a number.
  std::optional<Decimal> Number(Keyword keyword, int decimals) {
    std::optional<Decimal> number = Number(keyword);
    if (number) number = RoundedTo(*number, -decimals, Info(keyword).tle.cut);
    return number;
  }

  // The value as a number; nothing (and the fault kept) when it is missing or not one.
  std::optional<Decimal> Number(Keyword keyword) {
    if (m_fault) return std::nullopt;
    const Value& value = m_record[keyword];
    if (!value.given || value.text.empty()) {
      Fail(MakeFault(FaultKind::kNotForTle, keyword, m_record));
      return std::nullopt;
    }
    std::optional<Decimal> number = ParseDecimal(value.text);
    if (!number) Fail(MakeFault(FaultKind::kNotNumber, keyword, m_record, value.text));
    return number;
  }

  // "%W.Df", cut toward zero: the angles and the mean motion.
  std::string Fixed(Keyword keyword, int decimals) {
    const std::optional<Decimal> number = Number(keyword, decimals);
    if (!number) return {};
    const TleSpot& spot = Info(keyword).tle;
    std::string text = FixedText(*number, decimals);
    if (number->negative || static_cast<int>(text.size()) > Width(spot)) return DoesNotFit(keyword);
    return RightAligned(std::move(text), Width(spot));
  }

  // The digits after an assumed point: the eccentricity.
  std::string AssumedPoint(Keyword keyword) {
    const int width = Width(Info(keyword).tle);
    const std::optional<Decimal> number = Number(keyword, width);
    if (!number) return {};
    const std::optional<std::string> digits = ScaledDigits(*number, width, width);
    if (number->negative || !digits) return DoesNotFit(keyword);
    return std::string(static_cast<std::size_t>(width) - digits->size(), '0') + *digits;
  }

  // A sign or blank, the point and the digits: the first derivative of the mean motion.
  std::string SignedPoint(Keyword keyword) {
    const int decimals = Width(Info(keyword).tle) - 2;
    const std::optional<Decimal> number = Number(keyword, decimals);
    if (!number) return {};
    const std::optional<std::string> digits = ScaledDigits(*number, decimals, decimals);
    if (!digits) return DoesNotFit(keyword);
    const bool negative = number->negative && *digits != "0";
    return std::string(negative ? "-." : " .") +
           std::string(static_cast<std::size_t>(decimals) - digits->size(), '0') + *digits;
  }

  // A sign or blank, five digits after an assumed point, the exponent's sign and digit.
  std::string WithExponent(Keyword keyword) {
    constexpr int kMantissaDigits = 5;
    std::optional<Decimal> number = Number(keyword);
    if (!number) return {};
    // Cut to five digits, which may carry into a sixth: 0.999995 is 0.10000E1.
    number =
        RoundedTo(*number, number->LeadingPower() + 1 - kMantissaDigits, Info(keyword).tle.cut);
    if (number->IsZero()) return " 00000+0";
    const int power = number->LeadingPower() + 1;
    constexpr int kLowestPower = -9;
    if (power > 0 || power < kLowestPower) return DoesNotFit(keyword);
    std::string mantissa = number->digits;
    mantissa.resize(kMantissaDigits, '0');
    return std::string(number->negative ? "-" : " ") + mantissa + (power == 0 ? '+' : '-') +
           static_cast<char>('0' - power);
  }

  // Digits right-aligned in the field; the fallback when the record has no value, and blanks
  // when the keyword has none.
  std::string Whole(Keyword keyword) {
    if (m_fault) return {};
    const Value& value = m_record[keyword];
    if (!value.given && Info(keyword).fallback.empty()) return {};
    const std::string text = value.given ? value.text : std::string(Info(keyword).fallback);
    const int width = Width(Info(keyword).tle);
    if (text.empty() || !std::ranges::all_of(text, IsDigit)) {
      Fail(MakeFault(FaultKind::kNotInteger, keyword, m_record, text));
      return {};
    }
    const std::size_t first = std::min(text.find_first_not_of('0'), text.size() - 1);
    if (static_cast<int>(text.size() - first) > width) return DoesNotFit(keyword);
    return RightAligned(text.substr(first), width);
  }

  std::string Letter(Keyword keyword) {
    if (m_fault) return {};
    const Value& value = m_record[keyword];
    std::string text = value.given ? value.text : std::string(Info(keyword).fallback);
    if (text.size() != 1) return DoesNotFit(keyword);
    return text;
  }

  std::string Designator() {
    if (m_fault) return {};
    const Value& value = m_record[kObjectId];
    const std::string_view id = value.given ? std::string_view(value.text) : "UNKNOWN";
    constexpr std::size_t kWidth = 8;
    if (id == "UNKNOWN" || id.empty()) return std::string(kWidth, ' ');
    const bool form =
        id.size() >= 9 && id.size() <= 11 && id[4] == '-' &&
        std::all_of(id.begin(), id.begin() + 4, IsDigit) &&
        std::all_of(id.begin() + 5, id.begin() + 8, IsDigit) &&
        std::all_of(id.begin() + 8, id.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    if (!form) {
      Fail(MakeFault(FaultKind::kObjectIdForm, kObjectId, m_record, std::string(id)));
      return {};
    }
    std::string field = std::string(id.substr(2, 2)) + std::string(id.substr(5));
    field.resize(kWidth, ' ');
    return field;
  }

  std::string Epoch() {
    if (m_fault) return {};
    const Value& value = m_record[kEpoch];
    if (!value.given) {
      Fail(MakeFault(FaultKind::kNotForTle, kEpoch, m_record));
      return {};
    }
    const std::optional<EpochText> epoch = ParseEpochText(value.text);
    if (!epoch) {
      Fail(MakeFault(FaultKind::kNotDate, kEpoch, m_record, value.text));
      return {};
    }
    const std::optional<std::string> field = TleEpochField(*epoch);
    if (!field) {
      Fail(MakeFault(FaultKind::kDoesNotFit, kEpoch, m_record, value.text,
                     ColumnsWords(Info(kEpoch).tle) + " (years 1957 to 2056)"));
      return {};
    }
    return *field;
  }

  std::string CatalogNumber() {
    if (m_fault) return {};
    const Value& value = m_record[kNoradCatId];
    if (!value.given) {
      Fail(MakeFault(FaultKind::kNotForTle, kNoradCatId, m_record));
      return {};
    }
    int number = 0;
    const char* end = value.text.data() + value.text.size();
    const auto [rest, error] = std::from_chars(value.text.data(), end, number);
    if (error == std::errc::result_out_of_range ||
        (error == std::errc{} && rest == end && number > tle::kLargestAlpha5Number)) {
      Fail(MakeFault(FaultKind::kNoTleNumber, kNoradCatId, m_record, value.text));
      return {};
    }
    if (error != std::errc{} || rest != end || number < 0) {
      Fail(MakeFault(FaultKind::kNotInteger, kNoradCatId, m_record, value.text));
      return {};
    }
    tle::CatalogText text{};
    return std::string(tle::EncodeCatalogNumber(number, text));
  }

 private:
  void Fail(Fault fault) {
    if (!m_fault) m_fault = std::move(fault);
  }

  std::string DoesNotFit(Keyword keyword) {
    Fail(MakeFault(FaultKind::kDoesNotFit, keyword, m_record, m_record[keyword].text,
                   ColumnsWords(Info(keyword).tle)));
    return {};
  }

  const Record& m_record;
  std::optional<Fault> m_fault;
};

// Of a pair that shares a field, the one the record gives; the first when it gives neither.
Keyword GivenOf(const Record& record, Keyword first, Keyword second) {
  return !record.Has(first) && record.Has(second) ? second : first;
}

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string_view FieldOf(std::string_view line1, std::string_view line2, Keyword keyword) {
  const TleSpot& spot = Info(keyword).tle;
  const std::string_view line = spot.line == 1 ? line1 : line2;
  return line.substr(static_cast<std::size_t>(spot.columns.first),
                     static_cast<std::size_t>(Width(spot)));
}

// A number of the field's own form as a Decimal; nothing for anything else.
std::optional<Decimal> ExponentField(std::string_view field) {
  // " 17172-3": sign, five digits, the exponent's sign and digit.
  if (field.size() != 8 || (field[0] != ' ' && field[0] != '-' && field[0] != '+') ||
      (field[6] != '-' && field[6] != '+')) {
    return std::nullopt;
  }
  std::string text = field[0] == '-' ? "-." : ".";
  text += field.substr(1, 5);
  text += 'E';
  text += field.substr(6);
  return ParseDecimal(text);
}

// The digits after an assumed point as CelesTrak writes them: ".000599" for "0005990".
std::string AssumedPointText(std::string_view digits) {
  const std::size_t last = digits.find_last_not_of('0');
  if (last == std::string_view::npos) return "0";
  return "." + std::string(digits.substr(0, last + 1));
}

std::string WholeText(std::string_view field) {
  const std::string text = Trimmed(field);
  const std::size_t first = text.find_first_not_of('0');
  return first == std::string::npos ? "0" : text.substr(first);
}

}  // namespace

base::Outcome<Fault, TleText> RecordToTle(const Record& record) {
  FieldMaker make(record);
  Lines lines;
  const std::string catalog = make.CatalogNumber();
  const bool xp = record[kEphemerisType].given && record[kEphemerisType].text == "4";
  const Keyword drag = xp ? GivenOf(record, kBterm, kBstar) : GivenOf(record, kBstar, kBterm);
  const Keyword second =
      xp ? GivenOf(record, kAgom, kMeanMotionDdot) : GivenOf(record, kMeanMotionDdot, kAgom);
  const std::array<std::pair<Keyword, std::string>, 15> fields{{
      {kClassificationType, make.Letter(kClassificationType)},
      {kObjectId, make.Designator()},
      {kEpoch, make.Epoch()},
      {kMeanMotionDot, make.SignedPoint(kMeanMotionDot)},
      {second, make.WithExponent(second)},
      {drag, make.WithExponent(drag)},
      {kEphemerisType, make.Whole(kEphemerisType)},
      {kElementSetNo, make.Whole(kElementSetNo)},
      {kInclination, make.Fixed(kInclination, 4)},
      {kRaOfAscNode, make.Fixed(kRaOfAscNode, 4)},
      {kEccentricity, make.AssumedPoint(kEccentricity)},
      {kArgOfPericenter, make.Fixed(kArgOfPericenter, 4)},
      {kMeanAnomaly, make.Fixed(kMeanAnomaly, 4)},
      {kMeanMotion, make.Fixed(kMeanMotion, 8)},
      {kRevAtEpoch, make.Whole(kRevAtEpoch)},
  }};
  if (make.Failure()) return base::Failure(*make.Failure());
  TleSpot catalogSpot = Info(kNoradCatId).tle;
  lines.Put(catalogSpot, catalog);
  catalogSpot.line = 2;
  lines.Put(catalogSpot, catalog);
  for (const auto& [keyword, text] : fields) lines.Put(Info(keyword).tle, text);
  TleText tle;
  tle.name =
      record.Has(kObjectName) ? record[kObjectName].text : std::string(Info(kObjectName).fallback);
  tle.line1 = WithChecksum(std::move(lines.text[0]));
  tle.line2 = WithChecksum(std::move(lines.text[1]));
  tle.xp = xp;
  return tle;
}

base::Outcome<Fault, Record> RecordFromTle(std::string_view name, std::string_view line1,
                                           std::string_view line2) {
  Record record;
  // Space-Track's three-line sets open the name line with "0 ", the number of a line 0, which
  // its own GP data keep in TLE_LINE0 and leave out of OBJECT_NAME.
  if (name.starts_with("0 ")) name.remove_prefix(2);
  if (!name.empty()) record.Set(kObjectName, Trimmed(name));
  const auto field = [&](Keyword keyword) { return FieldOf(line1, line2, keyword); };
  const auto fail = [&](Keyword keyword) {
    return base::Failure(Fault{FaultKind::kNotNumber,
                               std::string(Info(keyword).name),
                               std::string(field(keyword)),
                               {},
                               {}});
  };
  const std::optional<int> catalog = tle::CatalogColumnsNumber(LineBufferOf(line1));
  if (!catalog) return fail(kNoradCatId);
  const std::string designator = Trimmed(field(kObjectId));
  if (designator.empty()) {
    record.Set(kObjectId, "UNKNOWN");
  } else if (designator.size() >= 5 && IsDigit(designator[0]) && IsDigit(designator[1])) {
    const int year = (designator[0] - '0') * 10 + (designator[1] - '0');
    const int century = year < kFirstDesignatorYear % 100 ? 2000 : 1900;
    record.Set(kObjectId, std::to_string(century + year) + "-" + designator.substr(2));
  } else {
    return fail(kObjectId);
  }
  const std::optional<std::string> epoch = EpochTextFromTle(field(kEpoch));
  if (!epoch) return fail(kEpoch);
  record.Set(kEpoch, *epoch);
  record.Set(kMeanMotion, Trimmed(field(kMeanMotion)));
  const std::string_view eccentricity = field(kEccentricity);
  if (!std::ranges::all_of(eccentricity, IsDigit)) return fail(kEccentricity);
  record.Set(kEccentricity, AssumedPointText(eccentricity));
  for (const Keyword angle : {kInclination, kRaOfAscNode, kArgOfPericenter, kMeanAnomaly}) {
    const std::string text = Trimmed(field(angle));
    if (!ParseDecimal(text)) return fail(angle);
    record.Set(angle, text);
  }
  if (!ParseDecimal(record[kMeanMotion].text)) return fail(kMeanMotion);
  const std::string type(field(kEphemerisType));
  if (type != " ") record.Set(kEphemerisType, type);
  record.Set(kClassificationType, field(kClassificationType));
  record.Set(kNoradCatId, std::to_string(*catalog));
  record.Set(kElementSetNo, WholeText(field(kElementSetNo)));
  record.Set(kRevAtEpoch, WholeText(field(kRevAtEpoch)));
  const bool xp = type == "4";
  const Keyword drag = xp ? kBterm : kBstar;
  const Keyword second = xp ? kAgom : kMeanMotionDdot;
  const std::optional<Decimal> dragValue = ExponentField(field(drag));
  if (!dragValue) return fail(drag);
  record.Set(drag, PointExponentText(*dragValue));
  const std::optional<Decimal> dot = ParseDecimal(Trimmed(field(kMeanMotionDot)));
  if (!dot) return fail(kMeanMotionDot);
  record.Set(kMeanMotionDot, PointExponentText(*dot));
  const std::optional<Decimal> secondValue = ExponentField(field(second));
  if (!secondValue) return fail(second);
  record.Set(second, PointExponentText(*secondValue));
  return record;
}

}  // namespace gp
