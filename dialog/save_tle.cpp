// "save TLE to file": the element set as the last intake left it, in a three-line file named
// after the set in the working folder, and the fictive number series kept going in the
// settings.
#include <cstddef>  // std::size_t
#include <span>     // std::span
#include <string>   // std::u16string

#include "dialog/quorvel_dlg.h"
#include "platform/file_writer.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "res/resource.h"
#include "res/settings_keys.h"
#include "tle/norad_id.h"
#include "tle/save_name.h"

namespace {

constexpr const char16_t* kSavedToPrefix = u"saved to: ";
// Every line of the file ends so, also the last.
constexpr const char16_t* kLineEnd = u"\r\n";

// An element line's bytes as text, each byte the Latin-1 character of its code, as the file
// keeps them.
platform::CString ElementLineText(const tle::LineBuffer& line) {
  return platform::CString::FromLatin1(
      std::span(line.data(), static_cast<std::size_t>(tle::LineLength(line))));
}

}  // namespace

void CQuorvelDlg::OnBnClickedSaveTle() {
  UpdateData(true);
  platform::WriteProfileString(kSettingsSection, kNoradIdKey, m_strNoradId);

  const std::u16string baseName = tle::SaveBaseName(tle::SaveNamePart(m_satName, m_nNoradId));
  const platform::CString fileName(tle::SaveFileName(baseName));
  const platform::CString contents = platform::CString(baseName) + kLineEnd +
                                     ElementLineText(m_line1) + kLineEnd +
                                     ElementLineText(m_line2) + kLineEnd;
  // A name without a folder is a file in the working folder.
  const auto written = platform::WriteLatin1File(fileName, contents);
  if (written.Failed()) {
    // A file that cannot be made gets the plain message; one whose text could not be written
    // in full gets the stop sign.
    const bool stopped = written.Reason().failedStep == platform::FileWriteStep::kWrite;
    platform::AfxMessageBox(
        this, written.Reason().message,
        stopped ? platform::MessageIcon::kStop : platform::MessageIcon::kExclamation);
    return;
  }
  SetDlgItemText(IDC_SAVED_TO, kSavedToPrefix + fileName);

  // A new file name moves the series on: the next start offers the next number.
  if (platform::GetProfileString(kSettingsSection, kLastSatKey, kDefaultLastSat) != fileName) {
    std::u16string stepped(m_strNoradId.View());
    tle::StepNoradId(+1, stepped);
    platform::WriteProfileString(kSettingsSection, kNoradIdKey, platform::CString(stepped));
    platform::WriteProfileString(kSettingsSection, kLastSatKey, fileName);
  }
}
