// The dialog driver of the Windows backend: the main dialog run by DoModal, in the dialog
// manager's own modal loop, as the program runs it; keys posted to the focused control as the
// keyboard would queue them and taken by that loop, so that Enter, Tab and the arrows do what
// they do in the running program; the modifier keys held in the thread's keyboard state while
// they count.
// Buttons are clicked with BM_CLICK, the up-down control's arrows with the mouse's messages.
#include "platform/win32/windows_api.h"
// The line above first: the ones below name the dialog's own calls.
#include <shlobj.h>  // DROPFILES

#include <array>             // std::array
#include <cstring>           // std::memcpy
#include <cwctype>           // std::towlower
#include <initializer_list>  // std::initializer_list
#include <memory>            // std::unique_ptr
#include <span>              // std::span
#include <string>            // std::u16string

#include "platform/message_box.h"
#include "platform/win32/dialog_window.h"
#include "res/resource.h"
#include "tests/dialog/driver/dialog_driver.h"
#include "tests/dialog/driver/win32/modal_run.h"
#include "tests/dialog/driver/win32/settings_company.h"
#include "tests/platform/win32/memory_canvas.h"

namespace dialog_driver {
namespace {

constexpr int kPictureSide = 8;
constexpr std::uint32_t kRgbMask = 0xFFFFFF;

// The header of a top-down picture of 32 bits a pixel, `width` x `height`.
BITMAPINFOHEADER PictureHeader(int width, int height) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof(header);
  header.biWidth = width;
  header.biHeight = -height;
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = BI_RGB;
  return header;
}

// Holds modifier keys down in the thread's keyboard state for as long as it lives, as the edit
// controls and the dialog manager read them.
class CHeldKeys {
 public:
  CHeldKeys(bool control, bool shift) {
    GetKeyboardState(m_saved.data());
    std::array<BYTE, 256> held = m_saved;
    if (control) held[VK_CONTROL] = held[VK_LCONTROL] = kDown;
    if (shift) held[VK_SHIFT] = held[VK_LSHIFT] = kDown;
    SetKeyboardState(held.data());
  }
  ~CHeldKeys() { SetKeyboardState(m_saved.data()); }
  CHeldKeys(const CHeldKeys&) = delete;
  CHeldKeys& operator=(const CHeldKeys&) = delete;
  CHeldKeys(CHeldKeys&&) = delete;
  CHeldKeys& operator=(CHeldKeys&&) = delete;

 private:
  static constexpr BYTE kDown = 0x80;
  std::array<BYTE, 256> m_saved{};
};

// Opens the clipboard, which another program may hold for a moment.
bool OpenTheClipboard() {
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (OpenClipboard(nullptr) != 0) return true;
    Sleep(10);
  }
  return false;
}

// Puts `bytes` on the clipboard as `format`, in place of all that was there.
void PutOnClipboard(UINT format, const void* bytes, std::size_t size) {
  if (!OpenTheClipboard()) return;
  EmptyClipboard();
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size)) {
    std::memcpy(GlobalLock(memory), bytes, size);
    GlobalUnlock(memory);
    if (SetClipboardData(format, memory) == nullptr) GlobalFree(memory);
  }
  CloseClipboard();
}

// The entries of `menu` without separators; with `submenus`, each submenu's own entries too
// (a context menu here goes one level deep).
std::vector<MenuEntry> Entries(HMENU menu, bool submenus) {
  std::vector<MenuEntry> entries;
  const int count = GetMenuItemCount(menu);
  for (int index = 0; index < count; ++index) {
    std::array<wchar_t, 128> text{};
    MENUITEMINFOW item{};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
    item.dwTypeData = text.data();
    item.cch = static_cast<UINT>(text.size() - 1);
    if (GetMenuItemInfoW(menu, static_cast<UINT>(index), TRUE, &item) == 0) continue;
    if ((item.fType & MFT_SEPARATOR) != 0) continue;
    // NOLINTNEXTLINE(*-reinterpret-cast): wchar_t and char16_t are both UTF-16 units here
    const std::u16string_view words(reinterpret_cast<const char16_t*>(text.data()));
    MenuEntry entry{platform::CString(words), (item.fState & MFS_GRAYED) == 0, {}};
    if (submenus && item.hSubMenu != nullptr) entry.submenu = Entries(item.hSubMenu, false);
    entries.push_back(std::move(entry));
  }
  return entries;
}

// The entries of the first menu that opens on this thread while it is set.
std::vector<MenuEntry>* g_openedMenu = nullptr;

LRESULT CALLBACK ReadOpenedMenu(int code, WPARAM wParam, LPARAM lParam) {
  const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);  // NOLINT(*-reinterpret-cast)
  if (code == HC_ACTION && sent->message == WM_INITMENUPOPUP && g_openedMenu != nullptr &&
      g_openedMenu->empty()) {
    // NOLINTNEXTLINE(*-reinterpret-cast, performance-no-int-to-ptr): the menu that opens
    *g_openedMenu = Entries(reinterpret_cast<HMENU>(sent->wParam), true);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The key that the "&" of `text` marks, lower case.
wchar_t MnemonicOf(const platform::CString& text) {
  const std::u16string_view units = text.View();
  const std::size_t amp = units.find(u'&');
  if (amp == std::u16string_view::npos || amp + 1 >= units.size()) return 0;
  return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(units[amp + 1])));
}

class CWin32DialogDriver final : public CDialogDriver {
 public:
  ~CWin32DialogDriver() override { Close(); }
  CWin32DialogDriver() = default;
  CWin32DialogDriver(const CWin32DialogDriver&) = delete;
  CWin32DialogDriver& operator=(const CWin32DialogDriver&) = delete;
  CWin32DialogDriver(CWin32DialogDriver&&) = delete;
  CWin32DialogDriver& operator=(CWin32DialogDriver&&) = delete;

  // The dialog's loop runs on a fiber of its own, and `body` on the test's, between its inputs.
  // Ending the run ends a dialog still open with 0; the dialog object stays for its state.
  void RunMainDialog(const std::function<void(const CQuorvelDlg& dialog)>& body) override {
    body(OpenMainDialog());
    m_run.reset();
  }

  void Type(int id, std::u16string_view text) override {
    HWND control = Focus(id);
    for (const char16_t unit : text) {
      if (unit == u'\n') {
        Press(id, Key::kNewLine);
      } else {
        PostMessageW(control, WM_CHAR, unit, 1);
        m_run->Settle();
      }
    }
  }

  void Press(int id, Key key) override {
    switch (key) {
      case Key::kEnter:
        return Stroke(id, VK_RETURN);
      case Key::kNewLine:
        return Stroke(id, VK_RETURN, true);
      case Key::kUp:
        return Stroke(id, VK_UP);
      case Key::kDown:
        return Stroke(id, VK_DOWN);
      case Key::kEnd:
        return Stroke(id, VK_END);
      case Key::kSelectLeft:
        return Stroke(id, VK_LEFT, false, true);
      case Key::kSelectAll:
        return Stroke(id, 'A', true);
      case Key::kPaste:
        return Stroke(id, 'V', true);
      case Key::kDelete:
        return Stroke(id, VK_DELETE);
    }
  }

  void Click(int id) override {
    SendMessageW(Item(id), BM_CLICK, 0, 0);
    m_run->Settle();
  }

  void ClickArrow(int id, Arrow arrow) override {
    HWND upDown = Item(id);
    RECT client{};
    GetClientRect(upDown, &client);
    const int x = client.right / 2;
    const int y = arrow == Arrow::kUp ? client.bottom / 4 : client.bottom * 3 / 4;
    SendMessageW(upDown, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageW(upDown, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    m_run->Settle();
  }

  void SetText(int id, const platform::CString& text) override {
    m_dialog->SetDlgItemText(id, text);
    m_run->Settle();
  }

  [[nodiscard]] platform::CString Text(int id) const override {
    return m_dialog->GetDlgItemText(id);
  }

  [[nodiscard]] bool IsOpen() const override { return m_run && m_run->Running(); }
  [[nodiscard]] int Result() const override { return m_run ? m_run->Result() : 0; }

  [[nodiscard]] Image RenderPanel(int id) const override {
    HWND panel = Item(id);
    RECT client{};
    GetClientRect(panel, &client);
    const win32_test::CMemoryCanvas canvas(client.right, client.bottom, RGB(0, 0, 0));
    // NOLINTNEXTLINE(*-reinterpret-cast): WM_PRINTCLIENT takes the device context
    SendMessageW(panel, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()),
                 PRF_CLIENT | PRF_ERASEBKGND);
    const std::span<const std::uint32_t> pixels = canvas.Pixels();
    Image image{.width = client.right, .height = client.bottom, .pixels = {}};
    image.pixels.assign(pixels.begin(), pixels.end());
    for (std::uint32_t& pixel : image.pixels) pixel &= kRgbMask;
    return image;
  }

  [[nodiscard]] std::vector<Message> Messages() const override { return m_messages; }

  [[nodiscard]] std::vector<MenuEntry> ContextMenu(int id) override {
    std::vector<MenuEntry> entries;
    g_openedMenu = &entries;
    HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, &ReadOpenedMenu, nullptr, GetCurrentThreadId());
    // The menu's own loop takes the key from the queue and closes the menu.
    RightClick(id, {{WM_KEYDOWN, VK_ESCAPE}});
    UnhookWindowsHookEx(hook);
    g_openedMenu = nullptr;
    return entries;
  }

  void ChooseFromContextMenu(int id, const platform::CString& submenu,
                             const platform::CString& entry) override {
    // The keys of the submenu and of its entry, as a user types them into the open menu.
    RightClick(id, {{WM_CHAR, MnemonicOf(submenu)}, {WM_CHAR, MnemonicOf(entry)}});
  }

  void DropFiles(const std::vector<platform::CString>& paths) override {
    // The drop as Explorer hands it over: a DROPFILES header, then the paths, each ending in a
    // zero, and one more zero.
    std::u16string names;
    for (const platform::CString& path : paths) names.append(path.View()).push_back(u'\0');
    names.push_back(u'\0');
    const std::size_t size = sizeof(DROPFILES) + names.size() * sizeof(char16_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
    header->pFiles = sizeof(DROPFILES);
    header->fWide = TRUE;
    std::memcpy(header + 1, names.data(), names.size() * sizeof(char16_t));
    GlobalUnlock(memory);
    // NOLINTNEXTLINE(*-reinterpret-cast): WM_DROPFILES takes the drop's handle; it frees it
    SendMessageW(Dialog(), WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
    m_run->Settle();
  }

  void SetClipboardText(const platform::CString& text) override {
    const std::u16string_view units = text.View();
    std::u16string terminated(units);
    terminated.push_back(u'\0');
    PutOnClipboard(CF_UNICODETEXT, terminated.data(), terminated.size() * sizeof(char16_t));
  }

  [[nodiscard]] platform::CString ClipboardText() const override {
    platform::CString text;
    if (!OpenTheClipboard()) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      if (const auto* units = static_cast<const char16_t*>(GlobalLock(data))) {
        text = platform::CString(std::u16string_view(units));
        GlobalUnlock(data);
      }
    }
    CloseClipboard();
    return text;
  }

  void SetClipboardPicture() override {
    // A device-independent bitmap: its header, then its pixels, 32 bits each.
    std::vector<std::uint8_t> picture(sizeof(BITMAPINFOHEADER) + std::size_t{kPictureSide} *
                                                                     kPictureSide *
                                                                     sizeof(std::uint32_t));
    const BITMAPINFOHEADER header = PictureHeader(kPictureSide, kPictureSide);
    std::memcpy(picture.data(), &header, sizeof(header));
    PutOnClipboard(CF_DIB, picture.data(), picture.size());
  }

  void EmptyClipboard() override {
    if (!OpenTheClipboard()) return;
    ::EmptyClipboard();
    CloseClipboard();
  }

 private:
  const CQuorvelDlg& OpenMainDialog() {
    Close();
    test_support::EmptySettings();
    m_messages.clear();
    platform::InterceptMessageBoxes(
        [this](const platform::CString& text, platform::MessageIcon icon) {
          m_messages.push_back({text, icon});
        });
    m_dialog = std::make_unique<CQuorvelDlg>();
    m_run = std::make_unique<test_support::CModalRun>(*m_dialog);
    SetForegroundWindow(Dialog());
    m_run->Settle();
    return *m_dialog;
  }

  [[nodiscard]] HWND Dialog() const { return m_dialog ? m_dialog->Window().Hwnd() : nullptr; }
  [[nodiscard]] HWND Item(int id) const { return m_dialog->Window().Item(id); }

  struct QueuedKey {
    UINT message;
    WPARAM key;
  };

  // What a right click in the middle of control `id` sends it, with `keys` waiting in the
  // queue for the menu that it opens; returns when the menu has closed.
  void RightClick(int id, std::initializer_list<QueuedKey> keys) {
    HWND control = Focus(id);
    for (const QueuedKey& key : keys) PostMessageW(control, key.message, key.key, 1);
    RECT box{};
    GetWindowRect(control, &box);
    // NOLINTNEXTLINE(*-reinterpret-cast): the control that was clicked
    SendMessageW(control, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(control),
                 MAKELPARAM((box.left + box.right) / 2, (box.top + box.bottom) / 2));
    m_run->Settle();
  }

  // Gives control `id` the keyboard focus, its caret where it was.
  HWND Focus(int id) {
    HWND control = Item(id);
    SetFocus(control);
    m_run->Settle();
    return control;
  }

  // Presses and lets go of `key` in control `id`, with Ctrl or Shift held if asked.
  void Stroke(int id, UINT key, bool control = false, bool shift = false) {
    HWND target = Focus(id);
    const CHeldKeys held(control, shift);
    PostMessageW(target, WM_KEYDOWN, key, 1);
    PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
    m_run->Settle();
  }

  // Ends a dialog still running, which its loop's own end then destroys.
  void Close() {
    m_run.reset();
    m_dialog.reset();
    platform::InterceptMessageBoxes({});
  }

  std::vector<Message> m_messages;
  std::unique_ptr<CQuorvelDlg> m_dialog;
  // Ends before the dialog that it runs.
  std::unique_ptr<test_support::CModalRun> m_run;
};

}  // namespace

std::unique_ptr<CDialogDriver> MakeDialogDriver() { return std::make_unique<CWin32DialogDriver>(); }

}  // namespace dialog_driver
