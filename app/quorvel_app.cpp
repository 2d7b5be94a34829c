#include "app/quorvel_app.h"

#include "dialog/quorvel_dlg.h"
#include "platform/settings_store.h"

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): as the header says
CQuorvelApp theApp;

void CQuorvelApp::InitInstance() {
  // The settings live under "Quorvel" and the program's name, which is its executable's.
  platform::SetRegistryKey(u"Quorvel");
  CQuorvelDlg dlg;
  dlg.DoModal();
}
