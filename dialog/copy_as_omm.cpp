// "Copy as OMM" on the element-set box's context menu: the set in the box goes to the clipboard
// as GP data in the form chosen. The entries are greyed while the box holds no two element
// lines.
#include <array>     // std::array
#include <optional>  // std::optional
#include <string>    // std::string

#include "dialog/edit_line_source.h"
#include "dialog/omm_text.h"
#include "dialog/quorvel_dlg.h"
#include "gp/creation_date.h"
#include "platform/clipboard_text.h"
#include "platform/message_box.h"
#include "res/resource.h"
#include "res/strings.h"
#include "tle/intake.h"

namespace {

struct OmmEntry {
  int commandId;
  OmmForm form;
  std::string_view text;
};
constexpr std::array<OmmEntry, 4> kOmmEntries{{
    {IDM_COPY_OMM_KVN, OmmForm::kKvn, res::kCopyAsKvnText},
    {IDM_COPY_OMM_XML, OmmForm::kXml, res::kCopyAsXmlText},
    {IDM_COPY_OMM_JSON, OmmForm::kJson, res::kCopyAsJsonText},
    {IDM_COPY_OMM_CSV, OmmForm::kCsv, res::kCopyAsCsvText},
}};

std::string Bytes(const tle::LineBuffer& line) {
  return {reinterpret_cast<const char*>(line.data())};  // NOLINT(*-reinterpret-cast): bytes
}

// The name line as the converter takes it: UTF-8, without the blanks that pad it.
std::string NameText(const tle::SatNameBuffer& name) {
  std::u16string units(name.data());
  while (!units.empty() && units.back() == u' ') units.pop_back();
  return platform::CString(units).ToUtf8();
}

}  // namespace

std::optional<platform::ContextSubmenu> CQuorvelDlg::ContextSubmenuFor(int controlId) const {
  if (controlId != IDC_TLE_EDIT) return std::nullopt;
  tle::LineBuffer line1{};
  tle::LineBuffer line2{};
  tle::SatNameBuffer name{};
  const bool elementLines = tle::ReadTleLines(CEditLineSource(m_editTle), line1, line2, name);
  platform::ContextSubmenu submenu{platform::CString::FromUtf8(res::kCopyAsOmmText), {}};
  for (const OmmEntry& entry : kOmmEntries) {
    submenu.commands.push_back(
        {entry.commandId, platform::CString::FromUtf8(entry.text), elementLines});
  }
  return submenu;
}

void CQuorvelDlg::CopyAsOmm(int commandId) {
  tle::LineBuffer line1{};
  tle::LineBuffer line2{};
  tle::SatNameBuffer name{};
  if (!tle::ReadTleLines(CEditLineSource(m_editTle), line1, line2, name)) return;
  OmmForm form = OmmForm::kKvn;
  for (const OmmEntry& entry : kOmmEntries) {
    if (entry.commandId == commandId) form = entry.form;
  }
  const base::Outcome<std::string, std::string> text =
      OmmText(form, NameText(name), Bytes(line1), Bytes(line2), gp::CreationDateNow());
  if (text.Failed()) {
    platform::AfxMessageBox(this, platform::CString::FromUtf8(res::kNoOmmFromSet) +
                                      platform::CString::FromUtf8(text.Reason()));
    return;
  }
  if (!platform::SetClipboardText(*this, platform::CString::FromUtf8(text.Result()))) {
    platform::AfxMessageBox(this, platform::CString::FromUtf8(res::kClipboardBusy),
                            platform::MessageIcon::kStop);
  }
}

void CQuorvelDlg::OnCopyAsKvn() { CopyAsOmm(IDM_COPY_OMM_KVN); }
void CQuorvelDlg::OnCopyAsXml() { CopyAsOmm(IDM_COPY_OMM_XML); }
void CQuorvelDlg::OnCopyAsJson() { CopyAsOmm(IDM_COPY_OMM_JSON); }
void CQuorvelDlg::OnCopyAsCsv() { CopyAsOmm(IDM_COPY_OMM_CSV); }
