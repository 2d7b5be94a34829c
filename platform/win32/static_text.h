#pragma once
// The Windows backend's labels: a one-line label of the template keeps its words on one line.

#include <windows.h>

namespace platform::win32 {

// Widens static control `label` to its whole text in its font and keeps that text on one line,
// when the box is one line high. Fonts differ from system to system, and a label that wrapped
// in a box one line high would show its first words only ("TLE" for "TLE epoch:"). A taller box
// is left as it is: its text wraps by design.
void FitOneLineLabel(HWND label);

}  // namespace platform::win32
