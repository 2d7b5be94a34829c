#pragma once
// The Windows backend's painted panels: a static control of the dialog template that shows its
// own text, then draws what the panel's state shows over it, on every paint. The same state gives
// the tooltips of the points under the mouse and the description that screen readers read.

#include <windows.h>

namespace platform {
class CPanelSite;
}

namespace platform::win32 {

// Makes the static control `panel` a painted panel of `site`, which gives its state by the
// control's identifier each time the panel paints or is asked for words; with none, the panel
// is the plain static control. The site must outlive the control. Screen readers get the
// panel's words when COM is initialised on the thread, as the program's start does.
void AttachPanel(HWND panel, const CPanelSite& site);

// Paints the panel at once, for a change of the dialog's state; the template grid, whose picture
// the state does not change, keeps it.
void RepaintPanel(HWND panel);

// The tooltip control of a panel, whose one tool covers the panel's client area.
HWND PanelToolTip(HWND panel);

}  // namespace platform::win32
