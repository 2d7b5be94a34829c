/*
 * Turns the cause of a failed write into a sentence, by putting the file name, and for two causes
 * a detail, into a fixed pattern. A separate search finds the first UTF-16 unit above 0xFF, whose
 * character can then serve as that detail. Nothing here keeps state between calls.
 */
#include "platform/file_write_failure.h"

#include <algorithm>  // std::ranges::find_if
#include <string>     // std::u16string

namespace platform {
namespace {

// `pattern` with each "%1" and "%2" replaced by `first` and `second`.
CString Fill(std::u16string_view pattern, const CString& first, const CString& second = {}) {
  std::u16string text;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    // A % at the very end, or before anything but 1 or 2, is copied as it stands. Inserted text is
    // not scanned again, so a file named a%2b appears unchanged.
    if (pattern[at] == u'%' && at + 1 < pattern.size() &&
        (pattern[at + 1] == u'1' || pattern[at + 1] == u'2')) {
      text += (pattern[at + 1] == u'1' ? first : second).View();
      ++at;
    } else {
      text += pattern[at];
    }
  }
  return CString(std::u16string_view(text));
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

CString DescribeFileWriteFailure(FileWriteFailure failure, const CString& fileName,
                                 const CString& detail) {
  switch (failure) {
    case FileWriteFailure::kAccessDenied:
      return Fill(u"Access to the file %1 was denied.", fileName);
    case FileWriteFailure::kDiskFull:
      return Fill(u"There is not enough space on the disk to write %1.", fileName);
    case FileWriteFailure::kFolderMissing:
      return Fill(u"The folder for the file %1 does not exist.", fileName);
    case FileWriteFailure::kNameRefused:
      return Fill(u"The file system does not accept the name %1.", fileName);
    case FileWriteFailure::kBeyondLatin1:
      return Fill(
          u"The file %1 was not written: the character \"%2\" cannot be stored in "
          u"ISO 8859-1.",
          fileName, detail);
    // Leaves the switch for the general sentence below it, which also serves a value outside the
    // enumeration.
    case FileWriteFailure::kOther:
      break;
  }
  return Fill(u"The file %1 could not be written: %2.", fileName, detail);
}

CString FirstBeyondLatin1(std::u16string_view text) {
  const auto beyond = std::ranges::find_if(text, [](char16_t unit) { return unit > 0xFF; });
  if (beyond == text.end()) return {};
  const auto at = static_cast<std::size_t>(beyond - text.begin());
  // For the units D83D DE00 both are returned; D83D at the end of the text, or before a unit that
  // is no low surrogate, is returned alone. The size check keeps at + 1 within the text.
  const bool pair =
      IsHighSurrogate(*beyond) && at + 1 < text.size() && IsLowSurrogate(text[at + 1]);
  return CString(text.substr(at, pair ? 2 : 1));
}

}  // namespace platform
