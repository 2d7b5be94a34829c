#include "platform/settings_store.h"

#include <QCoreApplication>  // QCoreApplication::setOrganizationName
#include <QSettings>
#include <QStringList>

#include "platform/qt/qt_text.h"

namespace platform {

void SetRegistryKey(const CString& company) {
  QCoreApplication::setOrganizationName(ToQString(company));
}

CString GetProfileString(const CString& section, const CString& key, const CString& defaultValue) {
  QSettings settings;
  settings.beginGroup(ToQString(section));
  const QVariant value = settings.value(ToQString(key));
  if (!value.isValid()) return defaultValue;
  // The settings file keeps a text with a comma in quotes; an unquoted one, such as a value
  // typed in by hand, reads as the list of its comma-separated parts.
  if (value.typeId() == QMetaType::QStringList) {
    return FromQString(value.toStringList().join(u','));
  }
  // A value that Qt reads as something other than text, such as a rectangle, is no text at all.
  if (!value.canConvert<QString>()) return defaultValue;
  return FromQString(value.toString());
}

void WriteProfileString(const CString& section, const CString& key, const CString& value) {
  QSettings settings;
  settings.beginGroup(ToQString(section));
  settings.setValue(ToQString(key), ToQString(value));
}

}  // namespace platform
