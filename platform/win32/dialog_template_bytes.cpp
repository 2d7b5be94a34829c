#include "platform/win32/dialog_template_bytes.h"

#include <string_view>  // std::string_view

#include "platform/cstring.h"

namespace platform::win32 {
namespace {

// An extended template starts with its version and this signature.
constexpr WORD kExtendedVersion = 1;
constexpr WORD kExtendedSignature = 0xFFFF;
// In a template, 0xFFFF followed by a number stands for an ordinal instead of a text.
constexpr WORD kOrdinalMark = 0xFFFF;

WORD Low(DWORD value) { return static_cast<WORD>(value & 0xFFFF); }
WORD High(DWORD value) { return static_cast<WORD>(value >> 16); }
WORD Signed(int value) { return static_cast<WORD>(static_cast<short>(value)); }

}  // namespace

CDialogTemplateBytes::CDialogTemplateBytes(const DialogTemplate& dialog, const DialogFrame& frame) {
  Append(kExtendedVersion);
  Append(kExtendedSignature);
  AppendDword(0);  // help context
  AppendDword(frame.exStyle);
  AppendDword(frame.style);
  Append(static_cast<WORD>(dialog.controls.size()));
  for (int coordinate : {0, 0, dialog.cx, dialog.cy}) Append(Signed(coordinate));
  Append(0);  // no menu
  Append(0);  // the dialog manager's own window class
  AppendUtf8Text(dialog.caption);
  Append(kDialogFontPoints);
  Append(FW_NORMAL);
  Append(MAKEWORD(FALSE, DEFAULT_CHARSET));  // italic, then character set
  AppendText(kDialogFontFace);
  for (const DialogControl& control : dialog.controls) AppendItem(control);
}

void CDialogTemplateBytes::AppendDword(DWORD value) {
  Append(Low(value));
  Append(High(value));
}

void CDialogTemplateBytes::AppendText(const wchar_t* text) {
  for (; *text != L'\0'; ++text) Append(static_cast<WORD>(*text));
  Append(0);
}

void CDialogTemplateBytes::AppendUtf8Text(std::string_view text) {
  const CString wide = CString::FromUtf8(text);
  for (char16_t unit : wide.View()) Append(unit);
  Append(0);
}

void CDialogTemplateBytes::AlignToDword() {
  if (m_words.size() % 2 != 0) Append(0);
}

void CDialogTemplateBytes::AppendItem(const DialogControl& control) {
  const ControlClass windowClass = ControlClassOf(control.kind);
  AlignToDword();
  AppendDword(0);  // help context
  AppendDword(windowClass.exStyle);
  AppendDword(windowClass.style | WS_CHILD | WS_VISIBLE);
  for (int coordinate : {control.x, control.y, control.cx, control.cy}) {
    Append(Signed(coordinate));
  }
  AppendDword(static_cast<DWORD>(control.id));
  if (windowClass.name == nullptr) {
    Append(kOrdinalMark);
    Append(windowClass.atom);
  } else {
    AppendText(windowClass.name);
  }
  if (control.kind == ControlKind::kIcon) {
    Append(kOrdinalMark);
    Append(static_cast<WORD>(QUORVEL_ICON_ID));  // the build takes it from res/resource.h
  } else {
    AppendUtf8Text(control.text);
  }
  Append(0);  // no creation data
}

}  // namespace platform::win32
