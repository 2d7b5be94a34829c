#pragma once
// The About box: the program's icon, name and version.

#include "platform/dialog_base.h"

class CAboutDlg final : public platform::CDialog {
 public:
  explicit CAboutDlg(CDialog* parent = nullptr);
};
