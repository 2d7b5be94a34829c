// The Windows window of a dialog: made by the dialog manager from the template in memory, its
// dialog procedure, and the dialog's calls that reach into it.
#include "platform/win32/dialog_window.h"

#include <shellapi.h>

#include <algorithm>    // std::max, std::ranges::find_if
#include <array>        // std::array
#include <optional>     // std::optional
#include <string>       // std::u16string, std::wstring
#include <string_view>  // std::u16string_view

#include "platform/clipboard_text.h"
#include "platform/display_scale.h"
#include "platform/message_box.h"
#include "platform/win32/clipboard_text.h"
#include "platform/win32/dialog_hwnd.h"
#include "platform/win32/dialog_template_bytes.h"
#include "platform/win32/edit_menu.h"
#include "platform/win32/gdi_font.h"
#include "platform/win32/hyper_link.h"
#include "platform/win32/icon_win32.h"
#include "platform/win32/multi_line_edit.h"
#include "platform/win32/panel_control.h"
#include "platform/win32/static_text.h"
#include "platform/win32/wide_text.h"

namespace platform {
namespace {

using win32::Wide;

// The up-down control's range: 0 at the bottom and the low 16 bits of 99999 at the top, which
// the control reads as a negative number below the bottom, so that the up arrow moves the
// position below zero. The control stays at 0 between steps: from there the up arrow reports
// a negative position and the down arrow, which cannot move it, reports 0, and the position's
// sign tells the arrow. Left where a step put it, or started at a number's low 16 bits, the
// position would be negative for both arrows, and the down arrow would step up.
constexpr LPARAM kUpDownRange = MAKELPARAM(0x869F, 0);

// Posted to the dialog as it moves to a display of another dpi, with that dpi, so that it comes
// after the dialog manager has scaled the window and its controls and given each control the
// template's font again.
constexpr UINT kDpiChangedLaidOut = WM_APP + 1;

HINSTANCE ProgramInstance() { return GetModuleHandleW(nullptr); }

HICON BigIcon(IconHandle icon) { return icon == nullptr ? nullptr : icon->hIcon; }
HICON SmallIcon(IconHandle icon) { return icon == nullptr ? nullptr : icon->hSmallIcon; }

CString WindowText(HWND window) {
  if (window == nullptr) return {};
  // Most texts fit a line's buffer and come in one message. Under Wine each message to a control
  // that the common controls hook, as the up-down control hooks its buddy, costs three round
  // trips to the server.
  constexpr int kLineBuffer = 256;
  std::array<wchar_t, kLineBuffer> line{};
  const int copied = GetWindowTextW(window, line.data(), kLineBuffer);
  if (copied < kLineBuffer - 1) {
    // NOLINTNEXTLINE(*-reinterpret-cast): wchar_t and char16_t are both UTF-16 units here
    return CString(std::u16string_view(reinterpret_cast<const char16_t*>(line.data()),
                                       static_cast<std::size_t>(std::max(copied, 0))));
  }
  const int length = GetWindowTextLengthW(window);
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  // NOLINTNEXTLINE(*-reinterpret-cast): wchar_t and char16_t are both UTF-16 units here
  const int whole = GetWindowTextW(window, reinterpret_cast<wchar_t*>(text.data()), length + 1);
  text.resize(static_cast<std::size_t>(std::max(whole, 0)));
  return CString(text);
}

}  // namespace

CDialogWindow::CDialogWindow(CDialog& dialog, const DialogTemplate& dialogTemplate, CDialog* parent)
    : m_dialog(dialog), m_template(dialogTemplate), m_parent(parent) {}

CDialogWindow::~CDialogWindow() {
  if (m_hWnd != nullptr) DestroyWindow(m_hWnd);
}

HWND CDialogWindow::Item(int id) const {
  if (m_hWnd == nullptr) return nullptr;
  const auto found = m_items.find(id);
  return found == m_items.end() ? GetDlgItem(m_hWnd, id) : found->second;
}

HWND CDialogWindow::OwnerHwnd() const {
  return m_parent == nullptr ? nullptr : m_parent->Window().Hwnd();
}

const win32::DialogFrame& CDialogWindow::Frame() const {
  return m_parent == nullptr ? win32::kMainDialogFrame : win32::kAboutBoxFrame;
}

const DialogControl* CDialogWindow::Control(int id) const {
  const auto found = std::ranges::find_if(
      m_template.controls, [id](const DialogControl& control) { return control.id == id; });
  return found == m_template.controls.end() ? nullptr : &*found;
}

int CDialogWindow::RunModal() {
  const win32::CDialogTemplateBytes bytes(m_template, Frame());
  // The dialog procedure's parameter is this window.
  const INT_PTR result =
      DialogBoxIndirectParamW(ProgramInstance(), bytes.Get(), OwnerHwnd(), &DialogProc,
                              reinterpret_cast<LPARAM>(this));  // NOLINT(*-reinterpret-cast)
  return result < 0 ? 0 : static_cast<int>(result);
}

void CDialogWindow::End(int result) {
  if (m_hWnd != nullptr) EndDialog(m_hWnd, result);
}

INT_PTR CALLBACK CDialogWindow::DialogProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    // NOLINTNEXTLINE(*-reinterpret-cast, performance-no-int-to-ptr): given to the dialog manager
    auto* self = reinterpret_cast<CDialogWindow*>(lParam);
    self->m_hWnd = window;
    return self->OnInitDialog();
  }
  // NOLINTNEXTLINE(*-reinterpret-cast, performance-no-int-to-ptr)
  auto* self = reinterpret_cast<CDialogWindow*>(GetWindowLongPtrW(window, DWLP_USER));
  if (self == nullptr) return FALSE;
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, DWLP_USER, 0);
    self->m_hWnd = nullptr;
    self->m_items.clear();
    self->m_textLimits.clear();
    self->m_readTexts.clear();
    return FALSE;
  }
  return self->OnMessage(message, wParam, lParam);
}

INT_PTR CDialogWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_SYSCOMMAND:
      return OnSysCommand(wParam) ? TRUE : FALSE;
    case WM_VSCROLL:
      // NOLINTNEXTLINE(*-reinterpret-cast, performance-no-int-to-ptr): the sender's window
      OnVScroll(wParam, reinterpret_cast<HWND>(lParam));
      return TRUE;
    case WM_HELP:
      m_dialog.OnWndMsg(WM_HELP, 0, 0);
      return TRUE;
    case WM_PAINT:
      // The dialog's own paint comes first; the dialog manager then paints the window.
      m_dialog.OnWndMsg(WM_PAINT, 0, 0);
      return FALSE;
    case WM_DPICHANGED:
      PostMessageW(m_hWnd, kDpiChangedLaidOut, LOWORD(wParam), 0);
      return FALSE;  // the dialog manager scales the window, its controls and their font
    case kDpiChangedLaidOut:
      OnDpiChanged(static_cast<int>(wParam));
      return TRUE;
    case WM_DROPFILES:
      // NOLINTNEXTLINE(*-reinterpret-cast, performance-no-int-to-ptr): the drop's handle
      OnDropFiles(reinterpret_cast<HDROP>(wParam));
      return TRUE;
    case WM_CONTEXTMENU:
      // NOLINTNEXTLINE(*-reinterpret-cast, performance-no-int-to-ptr): the control clicked
      return OnContextMenu(reinterpret_cast<HWND>(wParam), lParam) ? TRUE : FALSE;
    default:
      return FALSE;
  }
}

BOOL CDialogWindow::OnInitDialog() {
  ApplyIcon();
  if (m_acceptFiles) ::DragAcceptFiles(m_hWnd, TRUE);
  for (const auto& [commandId, text] : m_menuCommands) ApplyMenuCommand(commandId, text);
  m_items.clear();
  for (const DialogControl& control : m_template.controls) {
    if (HWND item = GetDlgItem(m_hWnd, control.id)) m_items[control.id] = item;
  }
  for (const DialogControl& control : m_template.controls) {
    HWND item = Item(control.id);
    if (item == nullptr) continue;
    switch (control.kind) {
      case ControlKind::kPanel:
        win32::AttachPanel(item, m_dialog);
        break;
      case ControlKind::kHyperLink:
        win32::AttachHyperLink(item);
        break;
      case ControlKind::kMultiLineEdit:
        win32::AttachMultiLineEdit(item);
        break;
      case ControlKind::kUpDown:
        SendMessageW(item, UDM_SETRANGE, 0, kUpDownRange);
        SendMessageW(item, UDM_SETPOS, 0, 0);
        break;
      default:
        break;
    }
  }
  FitOneLineLabels();
  const bool focusToFirst = m_dialog.OnInitDialog();
  return focusToFirst ? TRUE : FALSE;
}

// Labels share the identifier IDC_STATIC, so they are found by their place: the dialog manager
// makes the controls in the template's order, each after the one before.
void CDialogWindow::FitOneLineLabels() {
  HWND child = GetWindow(m_hWnd, GW_CHILD);
  for (const DialogControl& control : m_template.controls) {
    if (child == nullptr) return;
    if (control.kind == ControlKind::kStaticText) win32::FitOneLineLabel(child);
    child = GetWindow(child, GW_HWNDNEXT);
  }
}

void CDialogWindow::OnCommand(int id, unsigned code) {
  if (id == 1) {  // IDOK: the OK button, or Enter
    m_dialog.OnOK();
    return;
  }
  if (id == IDCANCEL) {  // Escape or the close box
    m_dialog.EndDialog(0);
    return;
  }
  if (code == EN_CHANGE) m_readTexts.erase(id);
  if (code == EN_CHANGE && m_settingText) return;
  const DialogControl* control = Control(id);
  if (control != nullptr && control->kind == ControlKind::kHyperLink && code != STN_CLICKED) {
    return;
  }
  m_dialog.OnWndMsg(WM_COMMAND, code, id);
}

void CDialogWindow::DragAcceptFiles() {
  m_acceptFiles = true;
  if (m_hWnd != nullptr) ::DragAcceptFiles(m_hWnd, TRUE);
}

void CDialogWindow::OnDropFiles(HDROP drop) {
  m_droppedFiles.clear();
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT index = 0; index < count; ++index) {
    const UINT length = DragQueryFileW(drop, index, nullptr, 0);
    std::wstring path(length + 1, L'\0');
    DragQueryFileW(drop, index, path.data(), length + 1);
    path.resize(length);
    m_droppedFiles.push_back(win32::FromWide(path.c_str(), path.size()));
  }
  DragFinish(drop);
  if (!m_droppedFiles.empty()) m_dialog.OnWndMsg(WM_DROPFILES, 0, 0);
  m_droppedFiles.clear();
}

bool CDialogWindow::OnContextMenu(HWND control, LPARAM where) {
  const int id = GetDlgCtrlID(control);
  const DialogControl* item = Control(id);
  if (item == nullptr || item->kind != ControlKind::kMultiLineEdit) return false;
  win32::CEditMenu menu(control);
  if (const std::optional<ContextSubmenu> submenu = m_dialog.ContextSubmenuFor(id)) {
    menu.AddSubmenu(*submenu);
  }
  const int chosen = menu.Track(m_hWnd, where);
  if (chosen != 0 && !menu.RunEditCommand(chosen)) {
    m_dialog.OnWndMsg(WM_COMMAND, kMenuCommand, chosen);
  }
  return true;
}

bool CDialogWindow::OnSysCommand(WPARAM command) {
  // The low four bits of a system command are Windows' own.
  const auto asked = static_cast<int>(command & 0xFFF0);
  const auto found = std::ranges::find_if(
      m_menuCommands, [asked](const auto& appended) { return (appended.first & 0xFFF0) == asked; });
  if (found == m_menuCommands.end()) return false;
  m_dialog.OnWndMsg(WM_COMMAND, kMenuCommand, found->first);
  return true;
}

void CDialogWindow::OnVScroll(WPARAM wParam, HWND sender) {
  if (sender == nullptr || LOWORD(wParam) == SB_ENDSCROLL) return;
  // The position arrives as a signed 16-bit number: a negative one steps up, any other down.
  const auto position = static_cast<short>(HIWORD(wParam));
  SendMessageW(sender, UDM_SETPOS, 0, 0);
  m_dialog.OnWndMsg(WM_VSCROLL, 0, GetDlgCtrlID(sender), position < 0 ? +1 : -1);
}

bool CDialogWindow::OpenLink(int id) const {
  const auto address = m_linkAddresses.find(id);
  if (address == m_linkAddresses.end()) return false;
  // ShellExecuteW reports success with a value above 32.
  const auto result = reinterpret_cast<INT_PTR>(  // NOLINT(*-reinterpret-cast)
      ShellExecuteW(m_hWnd, L"open", Wide(address->second), nullptr, nullptr, SW_SHOWNORMAL));
  return result > 32;
}

CString CDialogWindow::LinkAddress(int id) const {
  const auto address = m_linkAddresses.find(id);
  return address != m_linkAddresses.end() ? address->second : CString();
}

void CDialogWindow::SetItemText(int id, const CString& text) {
  HWND item = Item(id);
  if (item == nullptr) return;
  // A label given the text it shows is left alone: setting it would only repaint it.
  const DialogControl* control = Control(id);
  const bool editBox = control != nullptr && (control->kind == ControlKind::kMultiLineEdit ||
                                              control->kind == ControlKind::kNumberEdit);
  if (!editBox && WindowText(item) == text) return;
  // An edit box's limit holds for typing only, so the text is shown whole. A single-line box
  // reports the new text as a change, which it is not: the guard keeps it from the dialog.
  m_settingText = true;
  SetWindowTextW(item, Wide(text));
  m_settingText = false;
  m_readTexts.erase(id);
}

CString CDialogWindow::ItemText(int id) const {
  HWND item = Item(id);
  const DialogControl* control = Control(id);
  if (item == nullptr || control == nullptr || control->kind != ControlKind::kNumberEdit) {
    return WindowText(item);
  }
  const auto [read, added] = m_readTexts.try_emplace(id);
  if (added) read->second = WindowText(item);
  return read->second;
}

void CDialogWindow::LimitItemText(int id, int maxChars) {
  HWND item = Item(id);
  if (item == nullptr) return;
  // Every exchange into the controls gives the limits again; only the first reaches the box.
  const auto [given, added] = m_textLimits.try_emplace(id, maxChars);
  if (!added && given->second == maxChars) return;
  given->second = maxChars;
  SendMessageW(item, EM_LIMITTEXT, static_cast<WPARAM>(maxChars), 0);
}

void CDialogWindow::SetIcon(IconHandle icon) {
  m_icon = icon;
  ApplyIcon();
}

void CDialogWindow::ApplyIcon() {
  if (m_hWnd == nullptr || m_icon == nullptr) return;
  // NOLINTBEGIN(*-reinterpret-cast)
  SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(BigIcon(m_icon)));
  SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(SmallIcon(m_icon)));
  // NOLINTEND(*-reinterpret-cast)
}

void CDialogWindow::AppendMenuCommand(int commandId, const CString& text) {
  m_menuCommands.emplace_back(commandId, text);
  ApplyMenuCommand(commandId, text);
}

void CDialogWindow::ApplyMenuCommand(int commandId, const CString& text) {
  HMENU systemMenu = m_hWnd == nullptr ? nullptr : GetSystemMenu(m_hWnd, FALSE);
  if (systemMenu == nullptr || text.IsEmpty()) return;
  if (!m_menuSeparatorAdded) {
    AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
    m_menuSeparatorAdded = true;
  }
  AppendMenuW(systemMenu, MF_STRING, static_cast<UINT_PTR>(commandId), Wide(text));
}

void CDialogWindow::SetItemFont(int id, const FontDescription& font) {
  if (Item(id) == nullptr) return;
  m_fontChoices[id] = font;
  ApplyItemFont(id, font, static_cast<int>(GetDpiForWindow(m_hWnd)));
}

void CDialogWindow::ApplyItemFont(int id, const FontDescription& font, int dpi) {
  HWND item = Item(id);
  if (item == nullptr) return;
  win32::CGdiObject<HFONT> made = win32::MakeGdiFont(ScaleToDpi(font, dpi));
  // NOLINTNEXTLINE(*-reinterpret-cast): WM_SETFONT takes the font as its first parameter
  SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(made.Get()), TRUE);
  m_fonts[id] = std::move(made);
}

// The template's own sizes are dialog units, which follow the dialog's font; what the dialog
// sized in pixels follows here: the fonts it chose, the labels widened to their words, and the
// panels, which scale their own drawing.
void CDialogWindow::OnDpiChanged(int dpi) {
  if (m_hWnd == nullptr) return;
  for (const auto& [id, font] : m_fontChoices) ApplyItemFont(id, font, dpi);
  FitOneLineLabels();
  RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CDialogWindow::SetLinkAddress(int id, const CString& address) {
  m_linkAddresses[id] = address;
  SetItemText(id, address);
}

void CDialogWindow::Invalidate() {
  if (m_hWnd == nullptr) return;
  // Of what the dialog shows, only the panels are drawn from the dialog's members; every other
  // control repaints itself when its text or state changes, so repainting those as well would
  // give the same picture at several times the cost. A panel draws its own background.
  for (const DialogControl& control : m_template.controls) {
    if (control.kind == ControlKind::kPanel) win32::RepaintPanel(Item(control.id));
  }
}

// The dialog's calls into its window.

CDialog::CDialog(const DialogTemplate& dialogTemplate, CDialog* parent)
    : m_window(std::make_unique<CDialogWindow>(*this, dialogTemplate, parent)) {}

CDialog::~CDialog() = default;

int CDialog::DoModal() { return m_window->RunModal(); }

void CDialog::EndDialog(int result) { m_window->End(result); }

CString CDialog::GetDlgItemText(int id) const { return m_window->ItemText(id); }

// The dialog's controls are its state: changing one's text changes the dialog.
// NOLINTNEXTLINE(readability-make-member-function-const)
void CDialog::SetDlgItemText(int id, const CString& text) { m_window->SetItemText(id, text); }

// NOLINTNEXTLINE(readability-make-member-function-const)
void CDialog::LimitDlgItemText(int id, int maxChars) { m_window->LimitItemText(id, maxChars); }

// NOLINTNEXTLINE(readability-make-member-function-const)
void CDialog::GotoDlgCtrl(int id) {
  HWND item = m_window->Item(id);
  if (item == nullptr) return;
  // NOLINTNEXTLINE(*-reinterpret-cast): WM_NEXTDLGCTL takes the control as its first parameter
  SendMessageW(m_window->Hwnd(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(item), TRUE);
  if ((SendMessageW(item, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) {
    SendMessageW(item, EM_SETSEL, 0, -1);
  }
}

void CDialog::SetIcon(IconHandle icon) { m_window->SetIcon(icon); }

void CDialog::AppendMenuCommand(int commandId, const CString& text) {
  m_window->AppendMenuCommand(commandId, text);
}

void CDialog::Invalidate() { m_window->Invalidate(); }

void CDialog::DragAcceptFiles() { m_window->DragAcceptFiles(); }

const std::vector<CString>& CDialog::DroppedFiles() const { return m_window->DroppedFiles(); }

HWND DialogHwnd(const CDialog& dialog) { return dialog.Window().Hwnd(); }

bool SetClipboardText(const CDialog& owner, const CString& text) {
  return win32::SetClipboardText(DialogHwnd(owner), text);
}

}  // namespace platform
