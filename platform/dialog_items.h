#pragma once
// Controls of a dialog that the dialog keeps as members, in the manner of the class library's
// control classes: each stands for the control with its id in its dialog, attached by the data
// exchange (DDX_Control), and its calls go to that control.

#include "platform/cstring.h"
#include "platform/font_description.h"

namespace platform {

class CDialog;

class CWnd {
 public:
  void Attach(CDialog& dialog, int id) {
    m_dialog = &dialog;
    m_id = id;
  }
  [[nodiscard]] bool IsAttached() const { return m_dialog != nullptr; }
  [[nodiscard]] int GetDlgCtrlID() const { return m_id; }

  // Shows the control's text in `font` from now on, its cell given at 96 dpi and made at the
  // display's.
  void SetFont(const FontDescription& font);

 protected:
  [[nodiscard]] CDialog& Dialog() const { return *m_dialog; }

 private:
  CDialog* m_dialog = nullptr;
  int m_id = 0;
};

// An edit control.
class CEdit : public CWnd {
 public:
  // The lines of the text, never less than one. A multi-line box counts its hard lines.
  [[nodiscard]] int GetLineCount() const;
  // Copies up to `maxUnits` UTF-16 units of line `index` (none for a line beyond the text)
  // and returns how many it copied. Each call costs the same however long the text.
  int GetLine(int index, char16_t* units, int maxUnits) const;
};

// A label that shows a web address as a link; a click reaches the dialog as STN_CLICKED.
class CHyperLink : public CWnd {
 public:
  // The address to open; the label shows it.
  void SetURL(const CString& address);
  [[nodiscard]] CString GetURL() const;
  // Starts the default browser on the address: false when none could be started.
  [[nodiscard]] bool Open() const;
};

}  // namespace platform
