#include "platform/dialog_base.h"

#include <QAbstractButton>
#include <QLabel>

#include "platform/data_exchange.h"
#include "platform/edit_control.h"

namespace platform {

CDialog::CDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent), m_template(dialogTemplate) {}

int CDialog::DoModal() {
  Create();
  return exec();
}

bool CDialog::UpdateData(bool bSaveAndValidate) {
  CDataExchange dx(*this, bSaveAndValidate);
  DoDataExchange(dx);
  return !dx.Failed();
}

QWidget* CDialog::GetDlgItem(int id) const { return m_items.value(id); }

QString CDialog::GetDlgItemText(int id) const {
  QWidget* item = GetDlgItem(id);
  if (auto* edit = dynamic_cast<CEditControl*>(item)) return edit->GetWindowText();
  if (auto* label = qobject_cast<QLabel*>(item)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(item)) return button->text();
  return {};
}

// The dialog's controls are its state: changing one's text changes the dialog.
// NOLINTNEXTLINE(readability-make-member-function-const)
void CDialog::SetDlgItemText(int id, const QString& text) {
  QWidget* item = GetDlgItem(id);
  if (auto* edit = dynamic_cast<CEditControl*>(item)) {
    edit->SetWindowText(text);
  } else if (auto* label = qobject_cast<QLabel*>(item)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(item)) {
    button->setText(text);
  }
}

void CDialog::SetDlgItemInt(int id, int value, bool bSigned) {
  SetDlgItemText(id,
                 bSigned ? QString::number(value) : QString::number(static_cast<unsigned>(value)));
}

bool CDialog::OnInitDialog() { return UpdateData(false); }

void CDialog::DoDataExchange(CDataExchange& /*dx*/) {}

const CPanelPainter* CDialog::PanelPainter(int /*controlId*/) const { return nullptr; }

void CDialog::OnOK() {
  if (UpdateData(true)) done(1);
}

}  // namespace platform
