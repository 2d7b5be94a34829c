#pragma once
// Identifiers of the program's resources: dialog templates, strings, the icon, the menu
// command and the controls of the main dialog. Control identifiers double as the keys by
// which the dialog finds its items.

// The program's icon, and the system menu's command that opens the About box.
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDM_ABOUTBOX = 0x0010;
// The element-set box's context menu: "Copy as OMM" in each form.
inline constexpr int IDM_COPY_OMM_KVN = 0x0020;
inline constexpr int IDM_COPY_OMM_XML = 0x0021;
inline constexpr int IDM_COPY_OMM_JSON = 0x0022;
inline constexpr int IDM_COPY_OMM_CSV = 0x0023;

// Controls without an identifier of their own (labels, the About box's icon and texts).
inline constexpr int IDC_STATIC = -1;
// The default push button of both dialogs.
inline constexpr int IDOK = 1;

// Controls of the main dialog.
inline constexpr int IDC_TLE_EDIT = 1000;
inline constexpr int IDC_DEBUG_VIEW = 1001;
inline constexpr int IDC_CLIPBOARD = 1002;
inline constexpr int IDC_SUM_LINE2 = 1003;
inline constexpr int IDC_SUM_LINE1 = 1004;
inline constexpr int IDC_STATUS_VIEW = 1005;
inline constexpr int IDC_NORAD_ID = 1006;
inline constexpr int IDC_NORAD_SPIN = 1007;
inline constexpr int IDC_CHANGE_NORAD = 1008;
inline constexpr int IDC_CORRECT_SUM = 1009;
inline constexpr int IDC_SAVE_TLE = 1010;
inline constexpr int IDC_EPOCH = 1011;
inline constexpr int IDC_TEMPLATE_VIEW = 1012;
inline constexpr int IDC_HELP_TEXT = 1013;
inline constexpr int IDC_SAVED_TO = 1014;
inline constexpr int IDC_TLE_LINK = 1015;
inline constexpr int IDC_RECORD_COUNT = 1016;
