#include "platform/win32/stand_ins/stand_ins.h"

namespace platform::win32 {

void AttachPanel(HWND /*panel*/, const CPanelSite& /*site*/) {}
void AttachHyperLink(HWND /*link*/) {}

}  // namespace platform::win32
