#include "gp/record_check.h"

#include <algorithm>  // std::ranges::all_of, std::ranges::equal
#include <array>      // std::array
#include <string_view>

#include "gp/decimal.h"
#include "gp/epoch_text.h"
#include "gp/value_range.h"

namespace gp {
namespace {

using enum Keyword;

constexpr std::array<std::string_view, 6> kTheories{"SGP",  "SGP4", "SGP4-XP",
                                                    "DSST", "USM",  "SGP/SGP4"};
constexpr std::string_view kTheoryAlias = "SGP/SGP4";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

bool SameLetters(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

bool UsesSgp4(const Record& record) {
  const Value& theory = record[kMeanElementTheory];
  return !theory.given || theory.text.starts_with("SGP");
}

bool IsObjectId(std::string_view id) {
  if (id == "UNKNOWN") return true;
  return id.size() >= 9 && id.size() <= 11 && id[4] == '-' &&
         std::all_of(id.begin(), id.begin() + 4, IsDigit) &&
         std::all_of(id.begin() + 5, id.begin() + 8, IsDigit) &&
         std::all_of(id.begin() + 8, id.end(), IsCapital);
}

bool IsAnyValue(const Range& range) {
  return range.low == kAnyValue.low && range.high == kAnyValue.high;
}

class Checker {
 public:
  Checker(const Record& record, RecordForm form, bool strict)
      : m_record(record), m_form(form), m_strict(strict) {}

  Faults Run() {
    for (const Fault& fault : m_record.faults) Add(fault);
    for (std::size_t k = 0; k < kKeywords.size(); ++k) CheckKeyword(static_cast<Keyword>(k));
    CheckSgp4Metadata();
    return std::move(m_faults);
  }

 private:
  void Add(Fault fault) {
    if (m_strict || !IsStrictOnly(fault.kind)) m_faults.push_back(std::move(fault));
  }

  // The fault's texts are made only when it is reported: most records are sound, and the
  // strict-only findings of CelesTrak's own forms are left out of every check without --strict.
  void Add(FaultKind kind, Keyword keyword, std::string_view found = {},
           std::string_view expected = {}) {
    if (!m_strict && IsStrictOnly(kind)) return;
    const Value& value = m_record[keyword];
    m_faults.push_back(Fault{kind, std::string(Info(keyword).name), std::string(found),
                             value.given ? value.place : m_record.place, std::string(expected)});
  }

  [[nodiscard]] bool Needed(const KeywordInfo& info) const {
    switch (info.need) {
      case Need::kOptional:
        return false;
      case Need::kInMessage:
        return m_form == RecordForm::kMessage;
      case Need::kAlways:
        return info.block != Block::kTleParameters || UsesSgp4(m_record);
      case Need::kOneOf:
        return !m_record.Has(info.alternative) &&
               (info.block != Block::kTleParameters || UsesSgp4(m_record));
    }
    return false;
  }

  void CheckKeyword(Keyword keyword) {
    const KeywordInfo& info = Info(keyword);
    const Value& value = m_record[keyword];
    if (!value.given) {
      if (!Needed(info)) return;
      if (info.need != Need::kOneOf) {
        Add(FaultKind::kMissing, keyword);
      } else if (keyword < info.alternative) {
        // One fault names both of a pair, the one a set holds first.
        const KeywordInfo& other = Info(info.alternative);
        const bool swap = info.tle.line == 0;
        Add(Fault{FaultKind::kMissing,
                  std::string(swap ? other.name : info.name) + " or " +
                      std::string(swap ? info.name : other.name),
                  "", m_record.place, ""});
      }
      return;
    }
    if (keyword == kComment) return;
    if (value.text.empty()) {
      const bool header = keyword == kCreationDate || keyword == kOriginator;
      Add(header ? FaultKind::kEmptyHeader : FaultKind::kEmpty, keyword);
      return;
    }
    if (!value.unit.empty() && !SameLetters(value.unit, info.unit)) {
      Add(FaultKind::kUnit, keyword, value.unit, info.unit);
    }
    switch (info.kind) {
      case ValueKind::kNumber:
        CheckNumber(keyword, info, value.text);
        break;
      case ValueKind::kInteger:
        if (!std::ranges::all_of(value.text, IsDigit)) {
          Add(FaultKind::kNotInteger, keyword, value.text);
        } else {
          CheckNumber(keyword, info, value.text);
        }
        break;
      case ValueKind::kDate:
        if (!ParseEpochText(value.text)) Add(FaultKind::kNotDate, keyword, value.text);
        break;
      case ValueKind::kText:
        CheckText(keyword, value.text);
        break;
    }
  }

  // The number's form, and its range where its keyword has one, in one reading of the text.
  void CheckNumber(Keyword keyword, const KeywordInfo& info, const std::string& text) {
    std::optional<bool> inRange;
    if (IsAnyValue(info.range)) {
      if (IsDecimalText(text)) inRange = true;
    } else {
      inRange = DecimalInRange(text, info.range);
    }
    if (!inRange) {
      Add(FaultKind::kNotNumber, keyword, text);
      return;
    }
    // A number has one sign at most, so its first digit or point follows it.
    const std::size_t digit = text[0] == '+' || text[0] == '-' ? 1 : 0;
    if (text[digit] == '.') Add(FaultKind::kNoLeadingDigit, keyword, text);
    if (!*inRange) Add(FaultKind::kOutOfRange, keyword, text);
  }

  void CheckText(Keyword keyword, const std::string& text) {
    if (keyword == kObjectId && !IsObjectId(text)) Add(FaultKind::kObjectIdForm, keyword, text);
    if (keyword == kMeanElementTheory) {
      if (std::ranges::find(kTheories, text) == kTheories.end()) {
        Add(FaultKind::kUnknownTheory, keyword, text);
      } else if (text == kTheoryAlias) {
        Add(FaultKind::kTheoryAlias, keyword, text, "SGP4");
      }
    }
  }

  // SGP4's elements are in TEME about the Earth, their epochs in UTC.
  void CheckSgp4Metadata() {
    if (!UsesSgp4(m_record)) return;
    for (const Keyword keyword : {kCenterName, kRefFrame, kTimeSystem}) {
      const Value& value = m_record[keyword];
      const std::string_view wanted = Info(keyword).fallback;
      if (value.given && !value.text.empty() && value.text != wanted) {
        Add(FaultKind::kNotSgp4, keyword, value.text, wanted);
      }
    }
  }

  const Record& m_record;
  RecordForm m_form;
  bool m_strict;
  Faults m_faults;
};

}  // namespace

Faults CheckRecord(const Record& record, RecordForm form, bool strict) {
  return Checker(record, form, strict).Run();
}

}  // namespace gp
