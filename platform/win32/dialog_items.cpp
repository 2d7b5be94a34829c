// The dialog's control members, on the controls of its Windows window.
#include "platform/dialog_items.h"

#include <algorithm>  // std::min, std::max

#include "platform/win32/dialog_window.h"

namespace platform {

void CWnd::SetFont(const FontDescription& font) { m_dialog->Window().SetItemFont(m_id, font); }

int CEdit::GetLineCount() const {
  const auto count = SendMessageW(Dialog().Window().Item(GetDlgCtrlID()), EM_GETLINECOUNT, 0, 0);
  return std::max(static_cast<int>(count), 1);
}

int CEdit::GetLine(int index, char16_t* units, int maxUnits) const {
  if (maxUnits <= 0 || index < 0 || index >= GetLineCount()) return 0;
  // EM_GETLINE finds the buffer's size in its first unit, and copies no terminating zero.
  units[0] = static_cast<char16_t>(std::min(maxUnits, 0xFFFF));
  return static_cast<int>(SendMessageW(Dialog().Window().Item(GetDlgCtrlID()), EM_GETLINE,
                                       static_cast<WPARAM>(index),
                                       reinterpret_cast<LPARAM>(units)));  // NOLINT
}

// NOLINTNEXTLINE(readability-make-member-function-const): the label is the control's state
void CHyperLink::SetURL(const CString& address) {
  Dialog().Window().SetLinkAddress(GetDlgCtrlID(), address);
}

CString CHyperLink::GetURL() const { return Dialog().Window().LinkAddress(GetDlgCtrlID()); }

bool CHyperLink::Open() const { return Dialog().Window().OpenLink(GetDlgCtrlID()); }

}  // namespace platform
