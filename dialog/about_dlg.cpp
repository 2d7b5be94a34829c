#include "dialog/about_dlg.h"

#include "dialog/program_icon.h"
#include "res/dialog_templates.h"

CAboutDlg::CAboutDlg(QWidget* parent) : platform::CDialog(res::kAboutBoxTemplate, parent) {
  setWindowIcon(LoadProgramIcon());
}
