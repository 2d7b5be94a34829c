#pragma once
// The static labels of the main dialog on its Windows window, each measured in its own font:
// what a test needs to tell whether a label shows all its words.

#include <windows.h>

#include <string>  // std::wstring

#include "platform/win32/gdi_object.h"
#include "res/dialog_templates.h"

namespace win32_test {

struct LabelMeasure {
  const platform::DialogControl& control;  // what the template made it from
  HWND window;
  std::wstring text;
  int textWidth;   // the text's advance on one line
  int cellHeight;  // the font's
  RECT box;        // the client rectangle
};

inline LabelMeasure MeasureLabel(const platform::DialogControl& control, HWND label) {
  LabelMeasure measure{control, label, std::wstring(512, L'\0'), 0, 0, {}};
  measure.text.resize(static_cast<std::size_t>(GetWindowTextW(label, measure.text.data(), 512)));
  TEXTMETRICW metrics{};
  SIZE extent{};
  {
    const platform::win32::CWindowDc dc(label);
    const platform::win32::CSelection selection(
        dc.Dc(), reinterpret_cast<HGDIOBJ>(  // NOLINT(*-reinterpret-cast)
                     SendMessageW(label, WM_GETFONT, 0, 0)));
    GetTextMetricsW(dc.Dc(), &metrics);
    GetTextExtentPoint32W(dc.Dc(), measure.text.c_str(), static_cast<int>(measure.text.size()),
                          &extent);
  }
  measure.textWidth = static_cast<int>(extent.cx);
  measure.cellHeight = static_cast<int>(metrics.tmHeight);
  GetClientRect(label, &measure.box);
  return measure;
}

// Calls `each` with the measure of every static label of `dialog`, made from the main
// template. Labels share the identifier IDC_STATIC, so they are found by their place: the
// dialog manager makes the controls in the template's order.
template <typename Each>
void ForEachLabel(HWND dialog, Each each) {
  HWND child = GetWindow(dialog, GW_CHILD);
  for (const platform::DialogControl& control : res::kMainDialogTemplate.controls) {
    if (child == nullptr) return;
    if (control.kind == platform::ControlKind::kStaticText) each(MeasureLabel(control, child));
    child = GetWindow(child, GW_HWNDNEXT);
  }
}

}  // namespace win32_test
