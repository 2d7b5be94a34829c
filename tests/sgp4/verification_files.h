#pragma once
// The verification sets (SGP4-VER.TLE: each line 2 followed by the first time, the last and
// the step, in minutes from the epoch) and the listing of states for them (tcppver.out: for
// each set its catalog number and "xx", then one row per time: the minutes, the position in km
// and the velocity in km/s, and for every time but the first the osculating elements).

#include <array>        // std::array
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "tle/element_line.h"

namespace verification {

struct VerificationSet {
  tle::LineBuffer line1{};
  tle::LineBuffer line2{};
  int catalogNumber = 0;
  double start = 0, stop = 0, step = 0;
};

struct ListedState {
  double minutes = 0;
  std::array<double, 3> position{};
  std::array<double, 3> velocity{};
};

struct Listing {
  int catalogNumber = 0;
  std::vector<ListedState> states;
};

// Empty when the file cannot be read.
std::vector<VerificationSet> ReadVerificationSets(const std::string& path);
std::vector<Listing> ReadListings(const std::string& path);

// The times that a set asks for: the first, then a step at a time while the last is not
// passed, and the last itself where the steps pass it.
std::vector<double> TimesOf(const VerificationSet& set);

}  // namespace verification
