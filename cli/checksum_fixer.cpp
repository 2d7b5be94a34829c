#include "cli/checksum_fixer.h"

#include "tle/checksum.h"

namespace checker {

std::string_view FixChecksum(std::string_view text, LineCharacters& line, std::string& scratch) {
  if (line.length != tle::kTleLineLength) return text;
  int digit = -1;
  if (tle::ComputeLineChecksum(line.bytes, digit) || digit < 0) return text;
  CharacterBytes checksum;
  // The digit's byte offset can lie past its character index when an earlier character takes
  // several bytes, so it is looked up.
  if (!FindCharacter(text, tle::kChecksumIndex, checksum)) return text;
  const char digitCharacter = static_cast<char>('0' + digit);
  scratch.assign(text.substr(0, checksum.offset));
  scratch += digitCharacter;
  scratch.append(text.substr(checksum.offset + checksum.size));
  if (!line.byteWise) line.units[tle::kChecksumIndex] = static_cast<unsigned char>(digitCharacter);
  line.bytes[tle::kChecksumIndex] = static_cast<unsigned char>(digitCharacter);
  return scratch;
}

}  // namespace checker
