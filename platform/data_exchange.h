#pragma once
// The dialog data exchange: each DDX_ function moves one control's text between the control
// and a member, in the direction the exchange goes; each DDV_ function checks a member. The
// first rule broken stops the exchange: the user is told, the control gets the focus with its
// whole text selected, and the later steps of the exchange do nothing.

#include "platform/cstring.h"
#include "platform/dialog_base.h"

namespace platform {

class CDataExchange {
 public:
  CDataExchange(CDialog& dialog, bool bSaveAndValidate)
      : m_bSaveAndValidate(bSaveAndValidate), m_dialog(dialog) {}

  // True from the controls to the members, false from the members to the controls.
  const bool m_bSaveAndValidate;

  [[nodiscard]] CDialog& Dialog() const { return m_dialog; }
  [[nodiscard]] bool Failed() const { return m_failed; }

  // The edit control `id`, which the checks that follow are about.
  void PrepareEditCtrl(int id) { m_preparedEdit = id; }
  // Stops the exchange at the prepared edit control.
  void Fail();

 private:
  friend void DDV_MaxChars(CDataExchange& dx, const CString& value, int maxChars);

  CDialog& m_dialog;
  int m_preparedEdit = 0;
  bool m_failed = false;
};

// Attaches `control` to the dialog's control `id` on the first exchange.
template <class Control>
void DDX_Control(CDataExchange& dx, int id, Control& control) {
  if (!control.IsAttached()) control.Attach(dx.Dialog(), id);
}

// The text of edit control `id` and `value`. Towards the control the text is set only where it
// differs, so that an unchanged box keeps its caret and selection.
void DDX_Text(CDataExchange& dx, int id, CString& value);

// Towards the members: `value` holds at most `maxChars` characters, or the user is asked to
// shorten it. Towards the controls: the prepared edit control takes at most `maxChars`
// characters by typing or pasting.
void DDV_MaxChars(CDataExchange& dx, const CString& value, int maxChars);

}  // namespace platform
