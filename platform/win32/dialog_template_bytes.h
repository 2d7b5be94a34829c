#pragma once
// A dialog template in the form that Windows' dialog manager reads from memory (an extended
// template, DLGTEMPLATEEX, followed by its items), built at run time from the same tables as the
// other backend's dialogs. Sizes and places stay in dialog units, so Windows scales them by the
// template's font.

#include <windows.h>

#include <span>    // std::span
#include <vector>  // std::vector

#include "platform/dialog_template.h"
#include "platform/win32/control_class.h"

namespace platform::win32 {

// The template's font: Windows' shell dialog font, 8 points.
inline constexpr const wchar_t* kDialogFontFace = L"MS Shell Dlg";
inline constexpr WORD kDialogFontPoints = 8;

class CDialogTemplateBytes {
 public:
  CDialogTemplateBytes(const DialogTemplate& dialog, const DialogFrame& frame);

  // For DialogBoxIndirectParamW and CreateDialogIndirectParamW, which take the extended
  // template through the older template's pointer type.
  [[nodiscard]] const DLGTEMPLATE* Get() const {
    return reinterpret_cast<const DLGTEMPLATE*>(m_words.data());  // NOLINT(*-reinterpret-cast)
  }
  [[nodiscard]] std::span<const WORD> Words() const { return m_words; }

 private:
  void Append(WORD word) { m_words.push_back(word); }
  void AppendDword(DWORD value);
  void AppendText(const wchar_t* text);
  void AppendUtf8Text(std::string_view text);
  // Items start on a DWORD boundary.
  void AlignToDword();
  void AppendItem(const DialogControl& control);

  std::vector<WORD> m_words;
};

}  // namespace platform::win32
