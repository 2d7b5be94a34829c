/*
 * Builds the main dialog from a template in memory, fills its controls and answers its messages.
 * DialogProc stores the object's address in the window at WM_INITDIALOG and passes later messages
 * to HandleMessage, which picks the handler. The object must therefore outlive its window. Set-up
 * reads the settings, so the company name has to be registered before DoModal or Create.
 * RunAboutBox runs a second, stateless dialog, reached from F1 and from the system menu.
 */
#include "platform/win32/main_dialog.h"

#include <commctrl.h>
#include <shellapi.h>

#include <string>  // std::u16string

#include "platform/win32/control_class.h"
#include "platform/win32/dialog_template_bytes.h"
#include "platform/win32/settings_store.h"
#include "platform/win32/wide_text.h"
#include "tle/norad_id.h"
// <windows.h> defines IDOK as a macro; the resource header declares it as a constant.
#undef IDOK

#include "res/dialog_templates.h"
#include "res/settings_keys.h"
#include "res/strings.h"

namespace platform::win32 {
namespace {

constexpr WPARAM kTleLimit = 180;
constexpr WPARAM kNoradIdLimit = 6;
// The up-down control's range: 0 at the bottom and the low 16 bits of 99999 at the top, read
// by the control as a negative number; the sign of the positions it reports gives the step.
constexpr LPARAM kNoradSpinRange = MAKELPARAM(0x869F, 0);

// The sentences are joined as they are, so spaces or line breaks between them have to be part of
// the resource.
CString HelpText() {
  CString text;
  for (std::string_view sentence : res::kHelpSentences) text += CString::FromUtf8(sentence);
  return text;
}

HICON LoadProgramIcon(HINSTANCE instance, int sizeMetricX, int sizeMetricY) {
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON,
                                       GetSystemMetrics(sizeMetricX), GetSystemMetrics(sizeMetricY),
                                       LR_SHARED));
}

INT_PTR CALLBACK AboutProc(HWND window, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(window, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

}  // namespace

CMainDialog::CMainDialog(HINSTANCE instance)
    : m_instance(instance),
      m_hIcon(LoadProgramIcon(instance, SM_CXICON, SM_CYICON)),
      m_hSmallIcon(LoadProgramIcon(instance, SM_CXSMICON, SM_CYSMICON)) {}

INT_PTR CMainDialog::DoModal() {
  const CDialogTemplateBytes bytes(res::kMainDialogTemplate, kMainDialogFrame);
  return DialogBoxIndirectParamW(m_instance, bytes.Get(), nullptr, &DialogProc,
                                 reinterpret_cast<LPARAM>(this));  // NOLINT(*-reinterpret-cast)
}

HWND CMainDialog::Create() {
  // Windows reads the template during the call, so the bytes may go when Create returns although
  // the window lives on.
  const CDialogTemplateBytes bytes(res::kMainDialogTemplate, kMainDialogFrame);
  return CreateDialogIndirectParamW(m_instance, bytes.Get(), nullptr, &DialogProc,
                                    reinterpret_cast<LPARAM>(this));  // NOLINT(*-reinterpret-cast)
}

INT_PTR CALLBACK CMainDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    // The dialog object, given to the dialog manager as the creation parameter.
    // NOLINTNEXTLINE(*-reinterpret-cast, performance-no-int-to-ptr)
    auto* dialog = reinterpret_cast<CMainDialog*>(lParam);
    dialog->m_hWnd = window;
    return dialog->OnInitDialog();
  }
  // NOLINTNEXTLINE(*-reinterpret-cast, performance-no-int-to-ptr)
  auto* dialog = reinterpret_cast<CMainDialog*>(GetWindowLongPtrW(window, DWLP_USER));
  // Some messages, such as WM_SETFONT, come before WM_INITDIALOG, when no object is stored yet;
  // they get the default handling.
  return dialog == nullptr ? FALSE : dialog->HandleMessage(message, wParam, lParam);
}

INT_PTR CMainDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  switch (message) {
    case WM_SYSCOMMAND:
      return OnSysCommand(static_cast<UINT>(wParam)) ? TRUE : FALSE;
    case WM_HELP:
      RunAboutBox(m_instance, m_hWnd);
      return TRUE;
    case WM_PAINT:
      return OnPaint() ? TRUE : FALSE;
    case WM_QUERYDRAGICON:
      // For this message the dialog manager takes the procedure's result itself as the answer, so
      // the handle needs no DWLP_MSGRESULT.
      return reinterpret_cast<INT_PTR>(m_hIcon);  // NOLINT(*-reinterpret-cast)
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL CMainDialog::OnInitDialog() {
  AddAboutItem();
  SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));         // NOLINT
  SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hSmallIcon));  // NOLINT
  SetUpNoradId();
  SetUpTleEdit();
  SetDlgItemTextW(m_hWnd, IDC_HELP_TEXT, Wide(HelpText()));
  SetWindowTextW(m_hWnd, Wide(CString::FromUtf8(res::kMainDialogTemplate.caption)));
  // The host alone comes from the settings. The whole address is kept, so that a click opens the
  // same text as the label was given.
  m_strLink =
      CString::FromUtf8(res::kDocScheme) +
      GetProfileString(kSettingsSection, kDocHostKey, CString::FromUtf8(res::kDefaultDocHost)) +
      CString::FromUtf8(res::kDocPath);
  SetDlgItemTextW(m_hWnd, IDC_TLE_LINK, Wide(m_strLink));
  // The dialog manager puts the focus on the first tab stop, the OK button.
  return TRUE;
}

void CMainDialog::AddAboutItem() {
  // FALSE gives this window its own copy of the system menu to change. Without a menu or a text
  // nothing is added, not even the separator.
  HMENU systemMenu = GetSystemMenu(m_hWnd, FALSE);
  const CString text = CString::FromUtf8(res::kAboutMenuText);
  if (systemMenu == nullptr || text.IsEmpty()) return;
  AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(systemMenu, MF_STRING, IDM_ABOUTBOX, Wide(text));
}

void CMainDialog::SetUpNoradId() {
  const CString noradId = GetProfileString(kSettingsSection, kNoradIdKey, kDefaultNoradId);
  m_nNoradId = tle::ParseNoradId(noradId.View());
  SendDlgItemMessageW(m_hWnd, IDC_NORAD_SPIN, UDM_SETRANGE, 0, kNoradSpinRange);
  // The position is sent in 16 bits: 99999, or 0x1869F, goes in as 0x869F, while m_nNoradId keeps
  // the whole number.
  SendDlgItemMessageW(m_hWnd, IDC_NORAD_SPIN, UDM_SETPOS, 0,
                      MAKELPARAM(static_cast<WORD>(m_nNoradId & 0xFFFF), 0));
  // The stored text goes in after the position, so it replaces anything the up-down control may
  // have written to the box.
  SetDlgItemTextW(m_hWnd, IDC_NORAD_ID, Wide(noradId));
  // The limit holds for what the user enters; a longer text set by the program stays whole.
  SendDlgItemMessageW(m_hWnd, IDC_NORAD_ID, EM_LIMITTEXT, kNoradIdLimit, 0);
}

void CMainDialog::SetUpTleEdit() {
  // A positive height is that of the whole character cell, 20 units with the internal leading; a
  // negative one would leave the leading out.
  m_tleFont.Reset(CreateFontW(20, 0, 0, 0, FW_MEDIUM, FALSE, FALSE, FALSE, ANSI_CHARSET,
                              OUT_DEVICE_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                              FF_SWISS | DEFAULT_PITCH, L"Courier New"));
  SendDlgItemMessageW(m_hWnd, IDC_TLE_EDIT, WM_SETFONT,
                      reinterpret_cast<WPARAM>(m_tleFont.Get()),  // NOLINT(*-reinterpret-cast)
                      TRUE);
  SendDlgItemMessageW(m_hWnd, IDC_TLE_EDIT, EM_LIMITTEXT, kTleLimit, 0);
}

// False leaves moving, sizing and closing to Windows. A command that comes as 0xF063 is compared
// as 0xF060, so IDM_ABOUTBOX must have its low four bits clear.
bool CMainDialog::OnSysCommand(UINT command) {
  // The low four bits of a system command are Windows' own.
  if ((command & 0xFFF0) != IDM_ABOUTBOX) return false;
  RunAboutBox(m_instance, m_hWnd);
  return true;
}

bool CMainDialog::OnPaint() {
  // Unless minimised, the window is left to the default painting; returning before BeginPaint
  // keeps the update region for it.
  if (IsIconic(m_hWnd) == 0) return false;
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(m_hWnd, &paint);
  SendMessageW(m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);  // NOLINT
  const int iconWidth = GetSystemMetrics(SM_CXICON);
  const int iconHeight = GetSystemMetrics(SM_CYICON);
  RECT client{};
  GetClientRect(m_hWnd, &client);
  // The added 1 rounds an odd margin up: a client width of 37 and an icon of 32 give (37 - 32 + 1)
  // / 2 = 3.
  DrawIcon(dc, (client.right - client.left - iconWidth + 1) / 2,
           (client.bottom - client.top - iconHeight + 1) / 2, m_hIcon);
  EndPaint(m_hWnd, &paint);
  return true;
}

void CMainDialog::OnCommand(int id, int notification) {
  if (id == IDOK || id == IDCANCEL) {
    EndDialog(m_hWnd, id);
  } else if (id == IDC_TLE_LINK && notification == STN_CLICKED) {
    OpenLink();
  }
}

void CMainDialog::OpenLink() {
  // ShellExecuteW reports success with a value above 32.
  const auto result = reinterpret_cast<INT_PTR>(  // NOLINT(*-reinterpret-cast)
      ShellExecuteW(m_hWnd, L"open", Wide(m_strLink), nullptr, nullptr, SW_SHOWNORMAL));
  if (result > 32) return;
  // With the address in the message, the user can still open it by hand.
  const CString message = CString::FromUtf8(res::kNoBrowserMessage) + m_strLink;
  MessageBoxW(m_hWnd, Wide(message), Wide(CString::FromUtf8(res::kMainDialogTemplate.caption)),
              MB_OK | MB_ICONWARNING);
}

void RunAboutBox(HINSTANCE instance, HWND owner) {
  const CDialogTemplateBytes bytes(res::kAboutBoxTemplate, kAboutBoxFrame);
  DialogBoxIndirectParamW(instance, bytes.Get(), owner, &AboutProc, 0);
}

}  // namespace platform::win32
