// The parts of the dialog that every backend shares: the exchange, numbers as text, OK and
// the dispatch through the message map.
#include "platform/dialog_base.h"

#include <string>  // std::to_string

#include "platform/data_exchange.h"

namespace platform {

bool CDialog::UpdateData(bool bSaveAndValidate) {
  CDataExchange dx(*this, bSaveAndValidate);
  DoDataExchange(dx);
  return !dx.Failed();
}

void CDialog::SetDlgItemInt(int id, int value) {
  SetDlgItemText(id, CString::FromUtf8(std::to_string(value)));
}

bool CDialog::OnInitDialog() { return UpdateData(false); }

void CDialog::DoDataExchange(CDataExchange& /*dx*/) {}

// Each backend paints the dialog's background itself: the base paints nothing of its own.
void CDialog::OnPaint() {}

void CDialog::OnOK() {
  if (UpdateData(true)) EndDialog(1);
}

std::span<const MessageMapEntry> CDialog::GetMessageMap() const { return {}; }

std::optional<paint::PanelState> CDialog::GetPanelState(int /*controlId*/) const {
  return std::nullopt;
}

std::optional<ContextSubmenu> CDialog::ContextSubmenuFor(int /*controlId*/) const {
  return std::nullopt;
}

bool CDialog::OnWndMsg(unsigned message, unsigned code, int id, int step) {
  for (const MessageMapEntry& entry : GetMessageMap()) {
    if (entry.nMessage != message) continue;
    if (message == WM_COMMAND && (entry.nCode != code || entry.nID != id)) continue;
    if (entry.pfnStep) {
      (this->*entry.pfnStep)(step);
    } else {
      (this->*entry.pfn)();
    }
    return true;
  }
  if (message == WM_PAINT) OnPaint();
  return message == WM_PAINT;
}

}  // namespace platform
