// The dialog's control members, on the widgets of the Qt window.
#include "platform/dialog_items.h"

#include "platform/device_context.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/hyper_link.h"
#include "platform/qt/multi_line_edit.h"
#include "platform/qt/painter_dc.h"
#include "platform/qt/qt_text.h"

namespace platform {

// Qt scales the dialog's pixels itself: the font is made at 96 dpi.
void CWnd::SetFont(const FontDescription& font) {
  if (QWidget* item = m_dialog->Window().GetDlgItem(m_id)) {
    item->setFont(CFont(font).GetHandle().font);
  }
}

namespace {

// The id must name a multi-line edit of a dialog whose controls are already built: the cast gives
// null for anything else.
const CMultiLineEdit& MultiLineEdit(const CDialog& dialog, int id) {
  auto* edit = qobject_cast<const CMultiLineEdit*>(dialog.Window().GetDlgItem(id));
  Q_ASSERT(edit);
  return *edit;
}

}  // namespace

int CEdit::GetLineCount() const { return MultiLineEdit(Dialog(), GetDlgCtrlID()).GetLineCount(); }

int CEdit::GetLine(int index, char16_t* units, int maxUnits) const {
  return MultiLineEdit(Dialog(), GetDlgCtrlID()).GetLine(index, units, maxUnits);
}

namespace {

CHyperLinkLabel* LinkLabel(const CDialog& dialog, int id) {
  return qobject_cast<CHyperLinkLabel*>(dialog.Window().GetDlgItem(id));
}

}  // namespace

// NOLINTNEXTLINE(readability-make-member-function-const): the label is the control's state
void CHyperLink::SetURL(const CString& address) {
  if (auto* link = LinkLabel(Dialog(), GetDlgCtrlID())) link->SetURL(ToQString(address));
}

CString CHyperLink::GetURL() const {
  const auto* link = LinkLabel(Dialog(), GetDlgCtrlID());
  return link != nullptr ? FromQString(link->GetURL().toString()) : CString();
}

bool CHyperLink::Open() const {
  const auto* link = LinkLabel(Dialog(), GetDlgCtrlID());
  return link != nullptr && link->Open();
}

}  // namespace platform
