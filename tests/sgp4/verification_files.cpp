#include "tests/sgp4/verification_files.h"

#include <algorithm>  // std::copy_n, std::min
#include <cmath>      // std::fabs
#include <fstream>    // std::ifstream
#include <sstream>    // std::istringstream

namespace verification {
namespace {

void Store(std::string_view text, tle::LineBuffer& line) {
  line.fill(0);
  std::copy_n(text.begin(), std::min<std::size_t>(text.size(), tle::kTleLineLength), line.begin());
}

}  // namespace

std::vector<VerificationSet> ReadVerificationSets(const std::string& path) {
  std::ifstream file(path);
  std::vector<VerificationSet> sets;
  std::string line;
  std::string first;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("1 ")) first = line;
    if (!line.starts_with("2 ") || first.empty()) continue;
    VerificationSet set;
    Store(first, set.line1);
    Store(line, set.line2);
    set.catalogNumber = std::stoi(line.substr(2, 5));
    std::istringstream times(line.substr(tle::kTleLineLength));
    times >> set.start >> set.stop >> set.step;
    sets.push_back(set);
    first.clear();
  }
  return sets;
}

std::vector<Listing> ReadListings(const std::string& path) {
  std::ifstream file(path);
  std::vector<Listing> listings;
  std::string line;
  while (std::getline(file, line)) {
    if (line.find("xx") != std::string::npos) {
      listings.push_back({std::stoi(line), {}});
      continue;
    }
    std::istringstream row(line);
    ListedState state;
    row >> state.minutes;
    for (double& value : state.position) row >> value;
    for (double& value : state.velocity) row >> value;
    if (row && !listings.empty()) listings.back().states.push_back(state);
  }
  return listings;
}

std::vector<double> TimesOf(const VerificationSet& set) {
  std::vector<double> times;
  double time = set.start;
  for (int k = 1; time <= set.stop; ++k) {
    times.push_back(time);
    time = set.start + k * set.step;
  }
  if (times.empty() || std::fabs(times.back() - set.stop) > 1e-9) times.push_back(set.stop);
  return times;
}

}  // namespace verification
