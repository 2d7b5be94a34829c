// "save TLE to file": the element set as the last intake left it, in a three-line file named
// after the set in the working folder, and the fictive number series kept going in the
// settings.
#include <QDir>
#include <QLatin1StringView>
#include <string>  // std::u16string

#include "dialog/quorvel_dlg.h"
#include "dialog/settings_keys.h"
#include "platform/element_line_text.h"
#include "platform/file_writer.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "res/resource.h"
#include "tle/norad_id.h"
#include "tle/save_name.h"

namespace {

constexpr QLatin1StringView kSavedToPrefix{"saved to: "};
// Every line of the file ends so, also the last.
constexpr QLatin1StringView kLineEnd{"\r\n"};

}  // namespace

void CQuorvelDlg::OnBnClickedSaveTle() {
  UpdateData(true);
  platform::WriteProfileString(kSettingsSection, kNoradIdKey, m_strNoradId);

  const std::u16string baseName = tle::SaveBaseName(tle::SaveNamePart(m_satName, m_nNoradId));
  const QString fileName = QString::fromStdU16String(tle::SaveFileName(baseName));
  const QString contents = QString::fromStdU16String(baseName) + kLineEnd +
                           platform::ElementLineText(m_line1) + kLineEnd +
                           platform::ElementLineText(m_line2) + kLineEnd;
  const auto written = platform::WriteLatin1File(QDir::current().filePath(fileName), contents);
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
    std::u16string stepped = m_strNoradId.toStdU16String();
    tle::StepNoradId(+1, stepped);
    platform::WriteProfileString(kSettingsSection, kNoradIdKey, QString::fromStdU16String(stepped));
    platform::WriteProfileString(kSettingsSection, kLastSatKey, fileName);
  }
}
