/*
 * Builds the About box from its dialog template and gives it the program's icon.
 */
#include "dialog/about_dlg.h"

#include "res/dialog_templates.h"
#include "res/resource.h"

CAboutDlg::CAboutDlg(CDialog* parent) : platform::CDialog(res::kAboutBoxTemplate, parent) {
  SetIcon(platform::LoadIconResource(IDR_MAINFRAME));
}
