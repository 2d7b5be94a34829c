#pragma once
// The dialog data exchange: each DDX_ function moves one control's text between the control
// and a member, in the direction the exchange goes; each DDV_ function checks a member. The
// first rule broken stops the exchange: the user is told, the control gets the focus with its
// whole text selected, and the later steps of the exchange do nothing.

#include <QString>  // QString

#include "platform/dialog_base.h"
#include "platform/edit_control.h"

namespace platform {

class CDataExchange {
 public:
  CDataExchange(CDialog& dialog, bool bSaveAndValidate)
      : m_bSaveAndValidate(bSaveAndValidate), m_dialog(dialog) {}

  // True from the controls to the members, false from the members to the controls.
  const bool m_bSaveAndValidate;

  CDialog& Dialog() const { return m_dialog; }
  bool Failed() const { return m_failed; }

  // The edit box with identifier `id`, which the checks that follow are about.
  CEditControl& PrepareEditCtrl(int id);
  CEditControl* PreparedEditCtrl() const { return m_preparedEdit; }
  // Stops the exchange at the prepared edit box.
  void Fail();

 private:
  CDialog& m_dialog;
  CEditControl* m_preparedEdit = nullptr;
  bool m_failed = false;
};

// Binds `control` to the dialog's control `id` on the first exchange.
template <class Control>
void DDX_Control(CDataExchange& dx, int id, Control*& control) {
  if (!control) control = qobject_cast<Control*>(dx.Dialog().GetDlgItem(id));
  Q_ASSERT(control);
}

// The text of edit box `id` and `value`. Towards the control the text is set only where it
// differs, so that an unchanged box keeps its caret and selection.
void DDX_Text(CDataExchange& dx, int id, QString& value);

// Towards the members: `value` holds at most `maxChars` characters, or the user is asked to
// shorten it. Towards the controls: the prepared edit box takes at most `maxChars` characters
// by typing or pasting.
void DDV_MaxChars(CDataExchange& dx, const QString& value, int maxChars);

}  // namespace platform
