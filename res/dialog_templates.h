#pragma once
// The two dialogs of the program, control by control, in dialog units. The main dialog's
// controls stand in tab order, which puts the OK button first. The build defines
// QUORVEL_VERSION, the version in the About box, from the project's version.

#include <array>        // std::to_array
#include <string_view>  // std::string_view

#include "platform/dialog_template.h"
#include "res/resource.h"
#include "res/strings.h"

namespace res {

using platform::ControlKind;
using platform::DialogControl;
using platform::DialogTemplate;

// The main dialog's labels that name a control beside them.
inline constexpr std::string_view kTleLabel = "TLE:";
inline constexpr std::string_view kSumLabel = "sum:";
inline constexpr std::string_view kStatusLabel = "status:";
inline constexpr std::string_view kNoradIdLabel = " Fictive Norad ID:";
inline constexpr std::string_view kEpochLabel = "TLE epoch:";
inline constexpr std::string_view kTemplateLabel = "Template - valid TLE data of AO-91:";
inline constexpr std::string_view kDebugLabel =
    "TLE data with debug info. Each error is marked by yellow color. Positions 69 holds the "
    "Check Sum. ";
inline constexpr std::string_view kLinkLabel = "TLE definition on web:";

inline constexpr auto kMainDialogControls = std::to_array<DialogControl>({
    {IDOK, ControlKind::kDefaultButton, "OK", 574, 269, 50, 14, "OK"},
    {IDC_STATIC, ControlKind::kStaticText, kTleLabel, 13, 24, 15, 8},
    {IDC_TLE_EDIT, ControlKind::kMultiLineEdit, "", 40, 7, 494, 48, "TLE", kTleLabel},
    {IDC_DEBUG_VIEW, ControlKind::kPanel, ".", 7, 72, 617, 57, "TLE data with debug info",
     kDebugLabel},
    {IDC_CLIPBOARD, ControlKind::kPushButton, "Clipboard", 7, 269, 70, 14, "Clipboard"},
    {IDC_STATIC, ControlKind::kStaticText, kSumLabel, 543, 7, 16, 8},
    {IDC_SUM_LINE1, ControlKind::kStaticText, " ", 544, 24, 8, 8, "sum line 1", kSumLabel},
    {IDC_SUM_LINE2, ControlKind::kStaticText, " ", 544, 38, 8, 8, "sum line 2", kSumLabel},
    {IDC_STATIC, ControlKind::kStaticText, kStatusLabel, 579, 7, 24, 8},
    {IDC_STATUS_VIEW, ControlKind::kPanel, ".", 575, 22, 49, 18, "status", kStatusLabel},
    {IDC_STATIC, ControlKind::kStaticText, kNoradIdLabel, 7, 242, 57, 8},
    {IDC_NORAD_ID, ControlKind::kNumberEdit, "", 65, 240, 45, 14, "Fictive Norad ID",
     kNoradIdLabel},
    {IDC_NORAD_SPIN, ControlKind::kUpDown, "", 113, 240, 11, 14, "step Fictive Norad ID"},
    {IDC_CHANGE_NORAD, ControlKind::kPushButton, "change Norad ID", 97, 269, 79, 14,
     "change Norad ID"},
    {IDC_CORRECT_SUM, ControlKind::kPushButton, "correct check sum", 207, 269, 80, 14,
     "correct check sum"},
    {IDC_SAVE_TLE, ControlKind::kPushButton, "save TLE to file", 307, 269, 80, 14,
     "save TLE to file"},
    {IDC_STATIC, ControlKind::kStaticText, kEpochLabel, 139, 240, 36, 8},
    {IDC_EPOCH, ControlKind::kStaticText, "-", 181, 240, 142, 8, "TLE epoch", kEpochLabel},
    {IDC_TEMPLATE_VIEW, ControlKind::kPanel, "-", 7, 147, 617, 57,
     "Template - valid TLE data of AO-91", kTemplateLabel},
    {IDC_STATIC, ControlKind::kStaticText, kTemplateLabel, 7, 135, 116, 8},
    {IDC_STATIC, ControlKind::kStaticText, kDebugLabel, 7, 61, 315, 8},
    {IDC_HELP_TEXT, ControlKind::kStaticText, "I-", 7, 213, 617, 20, "help"},
    {IDC_SAVED_TO, ControlKind::kStaticText, "`", 307, 258, 147, 8, "saved to"},
    {IDC_RECORD_COUNT, ControlKind::kStaticText, "", 7, 258, 290, 8, "GP records"},
    {IDC_TLE_LINK, ControlKind::kHyperLink, kDefaultDocAddress, 417, 240, 202, 8,
     "TLE definition on web", kLinkLabel},
    {IDC_STATIC, ControlKind::kStaticText, kLinkLabel, 340, 240, 72, 8},
});
static_assert(platform::LabelsAreInTemplate(kMainDialogControls));

// The size leaves a margin of 7 units: the OK button ends at 574 + 50 = 624 across and 269 + 14 =
// 283 down, against 631 and 290. A control that is moved or widened has to stay within that, or
// the size here must grow with it.
inline constexpr DialogTemplate kMainDialogTemplate{"Quorvel", 631, 290, kMainDialogControls};

// QUORVEL_VERSION must be a string literal, since the compiler joins it to the literal before it.
inline constexpr auto kAboutBoxControls = std::to_array<DialogControl>({
    {IDC_STATIC, ControlKind::kIcon, "", 14, 14, 21, 20, "Quorvel"},
    {IDC_STATIC, ControlKind::kStaticText, "Quorvel, Version " QUORVEL_VERSION, 42, 14, 114, 8},
    {IDC_STATIC, ControlKind::kStaticText, kAboutSecondLine, 42, 26, 114, 8},
    {IDOK, ControlKind::kDefaultButton, "OK", 113, 41, 50, 14, "OK"},
});

// The same margin of 7 holds here: OK ends at 113 + 50 = 163 of 170 and at 41 + 14 = 55 of 62.
inline constexpr DialogTemplate kAboutBoxTemplate{"About Quorvel", 170, 62, kAboutBoxControls};

}  // namespace res
