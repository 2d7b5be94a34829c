#pragma once
// What the GP data tests share: reading a whole text with a line reader, and real element sets.

#include <fstream>      // std::ifstream
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "gp/record.h"
#include "tle/checksum.h"
#include "tle/field_columns.h"
#include "tle/verdict.h"

namespace gp_test {

// The ISS as CelesTrak gave it on 2026-06-17.
inline constexpr const char* kIssLine1 =
    "1 25544U 98067A   26168.18949189  .00009113  00000+0  17172-3 0  9996";
inline constexpr const char* kIssLine2 =
    "2 25544  51.6332 300.0813 0004737 195.1146 164.9702 15.49273435571752";

// Every record that `Reader` gives for `text`, fed a line at a time without line ends.
template <typename Reader>
std::vector<gp::Record> ReadAll(std::string_view text) {
  std::vector<gp::Record> records;
  Reader reader([&](gp::Record&& record) { records.push_back(std::move(record)); });
  long long number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    reader.ReadLine(text.substr(0, end), ++number);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  if constexpr (requires { reader.Finish(); }) reader.Finish();
  return records;
}

struct TleSet {
  std::string name;
  std::string line1;
  std::string line2;
};

inline tle::LineBuffer Buffer(std::string_view line) {
  tle::LineBuffer buffer{};
  std::copy(line.begin(), line.end(), buffer.begin());
  return buffer;
}

// The VALID sets of a catalog file: a name line (when the line before line 1 is not a comment)
// and both element lines, cut after column 69.
inline std::vector<TleSet> ValidSets(const std::string& path) {
  std::ifstream file(path);
  std::vector<TleSet> sets;
  std::string previous;
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("1 ")) {
      std::string line2;
      std::getline(file, line2);
      if (!line2.empty() && line2.back() == '\r') line2.pop_back();
      const std::string name = previous.starts_with("#") ? "" : previous;
      const std::string one = line.substr(0, 69);
      const std::string two = line2.substr(0, 69);
      if (tle::JudgeElementSet(true, Buffer(one), Buffer(two)).valid)
        sets.push_back({name, one, two});
    }
    previous = line;
  }
  return sets;
}

// The line as it comes back from a record: an exponent of zero written "-0" comes back "+0"
// (a record cannot hold that sign), with the checksum that goes with it.
inline std::string AsFromRecord(std::string line) {
  for (const tle::FieldColumns field : {tle::kSecondDerivativeColumns, tle::kDragTermColumns}) {
    const auto sign = static_cast<std::size_t>(field.last - 1);
    if (line.size() == 69 && line[sign] == '-' && line[sign + 1] == '0') line[sign] = '+';
  }
  tle::LineBuffer buffer = Buffer(line);
  int digit = 0;
  (void)tle::ComputeLineChecksum(buffer, digit);
  if (line.size() == 69) line[68] = static_cast<char>('0' + digit);
  return line;
}

}  // namespace gp_test
