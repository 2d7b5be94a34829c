#pragma once
// One record of GP data: every keyword's value as the text it was written in, with its unit and
// place, the comments and user-defined parameters, and the faults found while reading it.

#include <array>        // std::array
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "gp/faults.h"
#include "gp/keywords.h"

namespace gp {

struct Value {
  bool given = false;
  std::string text;
  std::string unit;  // as written in brackets or a units attribute; empty when none was
  Place place;
};

struct Comment {
  Block block;
  std::string text;
};

struct UserParameter {
  std::string name;  // without the prefix
  std::string text;
  Place place;
};

struct Record {
  std::array<Value, kKeywordCount> values;
  std::vector<Comment> comments;
  std::vector<UserParameter> userParameters;
  Faults faults;  // found while reading: unknown or repeated keywords, lines that are none
  Place place;    // where the record begins

  [[nodiscard]] const Value& operator[](Keyword keyword) const {
    return values[static_cast<std::size_t>(keyword)];
  }
  [[nodiscard]] Value& operator[](Keyword keyword) {
    return values[static_cast<std::size_t>(keyword)];
  }
  [[nodiscard]] bool Has(Keyword keyword) const { return (*this)[keyword].given; }

  // Empties the record for the next one, keeping the room its texts took. Only Set gives a value
  // its text, unit and place, so a value not given has none to empty.
  void Clear() {
    for (Value& value : values) {
      if (!value.given) continue;
      value.given = false;
      value.text.clear();
      value.unit.clear();
      value.place = {};
    }
    comments.clear();
    userParameters.clear();
    faults.clear();
    place = {};
  }
  void Set(Keyword keyword, std::string_view text, const Place& where = {}) {
    Value& value = (*this)[keyword];
    value.given = true;
    value.text = text;
    value.place = where;
  }
};

}  // namespace gp
