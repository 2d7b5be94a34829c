#include "cli/checksum_fixer.h"

#include "cli/line_text.h"
#include "tle/checksum.h"
#include "tle/intake.h"

namespace batch {

std::string_view FixChecksum(std::string_view line, std::string& scratch) {
  const LineKind kind = ClassifyLine(line);
  if (kind != LineKind::kElement1 && kind != LineKind::kElement2) return line;
  LineCharacters characters;
  DecodeLine(line, characters);
  if (characters.length != tle::kTleLineLength) return line;
  tle::LineBuffer buffer;
  tle::StoreElementLine(buffer, characters.units.data(), characters.stored);
  int digit = -1;
  if (tle::ComputeLineChecksum(buffer, digit) || digit < 0) return line;
  CharacterBytes checksum;
  if (!FindCharacter(line, tle::kChecksumIndex, checksum)) return line;
  scratch.assign(line.substr(0, checksum.offset));
  scratch += static_cast<char>('0' + digit);
  scratch.append(line.substr(checksum.offset + checksum.size));
  return scratch;
}

}  // namespace batch
