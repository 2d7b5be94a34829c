#pragma once
// The Windows backend's painted panels: a static control of the dialog template that shows its
// own text, then has the panel's painter draw over it, on every paint. The painter also gives
// the tooltips of the points under the mouse and the description that screen readers read.

#include <windows.h>

namespace platform {
class CPanelSite;
}

namespace platform::win32 {

// Makes the static control `panel` a painted panel of `site`, which names its painter by the
// control's identifier each time the panel paints or is asked for words; with none, the panel
// is the plain static control. The site must outlive the control. Screen readers get the
// painter's words when COM is initialised on the thread, as the program's start does.
void AttachPanel(HWND panel, const CPanelSite& site);

// Paints the panel at once, for a change of the dialog's state; a panel whose painter does not
// follow the state keeps its picture.
void RepaintPanel(HWND panel);

// The tooltip control of a panel, whose one tool covers the panel's client area.
HWND PanelToolTip(HWND panel);

}  // namespace platform::win32
