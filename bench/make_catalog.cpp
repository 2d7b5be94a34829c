// Writes a realistic catalog of three-line element sets for the batch checker's benchmark:
// names padded to 24 characters as catalogs give them, plausible elements, and about one set in
// ten broken in one of the ways that sets are broken in the wild.
//
//   make_catalog SETS FILE [SEED]

#include <algorithm>  // std::copy_n, std::max
#include <array>      // std::array
#include <cstdio>     // std::FILE, std::fopen, std::fprintf, std::snprintf, std::ferror, std::fputs
#include <cstdlib>    // std::strtoll
#include <random>     // std::mt19937_64
#include <string>     // std::string
#include <vector>     // std::vector

#include "tle/checksum.h"
#include "tle/element_line.h"

namespace {

constexpr std::array<const char*, 9> kNames{"STARLINK-",       "COSMOS ",    "ONEWEB-",
                                            "IRIDIUM ",        "NOAA ",      "GPS BIIF-",
                                            "FENGYUN 1C DEB ", "SL-16 R/B ", "FLOCK 4P-"};
constexpr std::size_t kNameWidth = 24;

// What snprintf wrote into a buffer that the format is known to fit.
template <std::size_t N>
std::string Written(const std::array<char, N>& buffer, int length) {
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

class Generator {
 public:
  explicit Generator(unsigned long long seed) : m_random(seed) {}

  long Uniform(long low, long high) {
    return std::uniform_int_distribution<long>(low, high)(m_random);
  }
  double Real(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(m_random);
  }

  std::string Name() {
    std::array<char, 40> name{};
    const int length =
        std::snprintf(name.data(), name.size(), "%s%ld", kNames[Uniform(0, 8)], Uniform(1, 5999));
    std::string padded = Written(name, length);
    padded.resize(std::max(padded.size(), kNameWidth), ' ');
    return padded;
  }

  std::string Line1(long catalog) {
    std::array<char, 80> line{};
    const int length = std::snprintf(
        line.data(), line.size(),
        "1 %05ldU %02ld%03ld%-3s %02ld%03ld.%08ld %c.%08ld  00000-0 %c%05ld-%ld 0 %4ld0", catalog,
        Uniform(0, 99), Uniform(1, 300), Uniform(0, 1) == 1 ? "A" : "BC", Uniform(20, 25),
        Uniform(1, 365), Uniform(0, 99999999), Uniform(0, 1) == 1 ? '-' : ' ', Uniform(0, 99999),
        Uniform(0, 1) == 1 ? '-' : ' ', Uniform(10000, 99999), Uniform(1, 5), Uniform(1, 9999));
    return Written(line, length);
  }

  std::string Line2(long catalog) {
    std::array<char, 80> line{};
    const int length =
        std::snprintf(line.data(), line.size(), "2 %05ld %8.4f %8.4f %07ld %8.4f %8.4f %11.8f%5ld0",
                      catalog, Real(0, 180), Real(0, 360), Uniform(0, 9999999), Real(0, 360),
                      Real(0, 360), Real(0.9, 16.5), Uniform(0, 99999));
    return Written(line, length);
  }

 private:
  std::mt19937_64 m_random;
};

// Column 69 gets the line's checksum digit, from the core.
void SetChecksum(std::string& line) {
  tle::LineBuffer buffer{};
  std::copy_n(line.begin(), tle::kTleLineLength, buffer.begin());
  int digit = 0;
  tle::ComputeLineChecksum(buffer, digit);
  line[tle::kChecksumIndex] = static_cast<char>('0' + digit);
}

// Breaks one set in one of ten ways; the lines are those of a correct set.
void Break(Generator& random, std::string& name, std::string& line1, std::string& line2) {
  switch (random.Uniform(0, 9)) {
    case 0:
    case 1:
    case 2:
      line2[68] = static_cast<char>('0' + (line2[68] - '0' + 1) % 10);
      break;
    case 3:
      line1 += ' ';
      break;  // a trailing blank
    case 4:
      line2.erase(static_cast<std::size_t>(random.Uniform(10, 60)), 1);
      break;
    case 5:
      line1[23] = ',';
      break;  // the epoch's point
    case 6:
      line1[59] = ' ';
      break;  // an exponent sign left out
    case 7:
      line2[16] = '\t';
      break;  // a tab for a blank
    case 8:
      line2.clear();
      break;  // line 2 lost: a lone line 1
    default:
      name = "(no elements for this object)";
      line1.clear();
      line2.clear();
      break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    static_cast<void>(std::fputs("usage: make_catalog SETS FILE [SEED]\n", stderr));
    return 2;
  }
  const long long sets = std::strtoll(argv[1], nullptr, 10);
  std::FILE* file = std::fopen(argv[2], "wb");
  if (!file) {
    std::perror(argv[2]);
    return 2;
  }
  Generator random(argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 6);
  for (long long set = 0; set < sets; ++set) {
    const long catalog = random.Uniform(1, 59999);
    std::string name = random.Name();
    std::string line1 = random.Line1(catalog);
    std::string line2 = random.Line2(catalog);
    SetChecksum(line1);
    SetChecksum(line2);
    if (random.Uniform(0, 9) == 0) Break(random, name, line1, line2);
    for (const std::string* line : {&name, &line1, &line2}) {
      // A failed write marks the stream, which is checked once at the end.
      if (!line->empty()) static_cast<void>(std::fprintf(file, "%s\n", line->c_str()));
    }
  }
  const bool written = std::ferror(file) == 0;
  if (std::fclose(file) != 0 || !written) {
    std::perror(argv[2]);
    return 2;
  }
  return 0;
}
