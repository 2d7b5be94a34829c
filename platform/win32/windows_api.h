#pragma once
// <windows.h> and the common controls, for the files of the Windows backend that also see the
// platform layer's names: the macros by which Windows picks its wide or 8-bit calls take the
// names of the dialog's own calls, and IDOK is the resource header's constant.

#include <windows.h>
// The common controls' header needs the types of <windows.h>.
#include <commctrl.h>

#undef GetDlgItemText
#undef SetDlgItemText
#undef SetDlgItemInt
#undef GetProfileString
#undef WriteProfileString
#undef IDOK
