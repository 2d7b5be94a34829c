#include "platform/settings_store.h"

#include <QCoreApplication>  // QCoreApplication::setOrganizationName
#include <QSettings>
#include <QStringList>

namespace platform {

void SetRegistryKey(const QString& company) { QCoreApplication::setOrganizationName(company); }

QString GetProfileString(QAnyStringView section, QAnyStringView key, const QString& defaultValue) {
  QSettings settings;
  settings.beginGroup(section);
  const QVariant value = settings.value(key);
  if (!value.isValid()) return defaultValue;
  // The settings file keeps a text with a comma in quotes; an unquoted one, such as a value
  // typed in by hand, reads as the list of its comma-separated parts.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u',');
  // A value that Qt reads as something other than text, such as a rectangle, is no text at all.
  if (!value.canConvert<QString>()) return defaultValue;
  return value.toString();
}

void WriteProfileString(QAnyStringView section, QAnyStringView key, const QString& value) {
  QSettings settings;
  settings.beginGroup(section);
  settings.setValue(key, value);
}

}  // namespace platform
