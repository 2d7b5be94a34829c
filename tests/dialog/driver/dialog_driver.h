#pragma once
// What a behaviour test of the main dialog does as a user would, written once for every
// backend: open the dialog, type into a control, press a key, click a button, read a control's
// text, see the message boxes, use the clipboard. Each backend has its own driver behind it.

#include <cstdint>      // std::uint32_t
#include <functional>   // std::function
#include <memory>       // std::unique_ptr
#include <string_view>  // std::u16string_view
#include <vector>       // std::vector

#include "dialog/quorvel_dlg.h"
#include "platform/cstring.h"
#include "platform/message_box.h"

namespace dialog_driver {

// The keys that the tests press. kNewLine is Ctrl+Enter, which starts a new line in the
// element-set box where Enter alone ends the dialog; kSelectLeft is Shift+Left.
enum class Key { kEnter, kNewLine, kUp, kDown, kEnd, kSelectLeft, kSelectAll, kPaste, kDelete };

// The arrows of an up-down control.
enum class Arrow { kUp, kDown };

// One message box as the user saw it.
struct Message {
  platform::CString text;
  platform::MessageIcon icon = platform::MessageIcon::kExclamation;
  friend bool operator==(const Message&, const Message&) = default;
};

// A panel as the dialog shows it: width x height pixels, row by row, each 0xRRGGBB.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  [[nodiscard]] std::uint32_t Pixel(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// An entry of a context menu as the user sees it: its words ("&" before the key that chooses
// it), whether it can be chosen, and the entries of its submenu.
struct MenuEntry {
  platform::CString text;
  bool enabled = true;
  std::vector<MenuEntry> submenu;
};

class CDialogDriver {
 public:
  CDialogDriver() = default;
  virtual ~CDialogDriver() = default;
  CDialogDriver(const CDialogDriver&) = delete;
  CDialogDriver& operator=(const CDialogDriver&) = delete;
  CDialogDriver(CDialogDriver&&) = delete;
  CDialogDriver& operator=(CDialogDriver&&) = delete;

  // Creates the main dialog over an empty settings store of its own and runs it by DoModal, as
  // the program does; message boxes from then on are recorded in Messages() instead of shown.
  // `body`, the test's inputs and checks, runs while the dialog is up, and the dialog is ended
  // with 0 when `body` returns if it is still open. The dialog lives as long as the driver; its
  // state is read through its const accessors.
  virtual void RunMainDialog(const std::function<void(const CQuorvelDlg& dialog)>& body) = 0;

  // Gives control `id` the focus and types `text` into it key by key, so that the dialog hears
  // of every change as it does from a user; "\n" is typed as Key::kNewLine.
  virtual void Type(int id, std::u16string_view text) = 0;
  // Gives control `id` the focus and presses `key` in it.
  virtual void Press(int id, Key key) = 0;
  // Clicks button `id`.
  virtual void Click(int id) = 0;
  // Clicks an arrow of up-down control `id`.
  virtual void ClickArrow(int id, Arrow arrow) = 0;
  // Sets control `id`'s text as the program does, without a notification of the change.
  virtual void SetText(int id, const platform::CString& text) = 0;

  // The text that control `id` shows.
  [[nodiscard]] virtual platform::CString Text(int id) const = 0;

  // Whether the dialog is still open, and once it has ended, what it ended with: IDOK after
  // OK, 0 after Escape or the close box.
  [[nodiscard]] virtual bool IsOpen() const = 0;
  [[nodiscard]] virtual int Result() const = 0;

  // What the dialog shows of panel `id`, in the panel's own coordinates, repainted now.
  [[nodiscard]] virtual Image RenderPanel(int id) const = 0;

  // The message boxes shown since the dialog opened, in order.
  [[nodiscard]] virtual std::vector<Message> Messages() const = 0;

  // Opens control `id`'s context menu as a right click does and closes it choosing nothing:
  // the entries it showed, separators left out.
  [[nodiscard]] virtual std::vector<MenuEntry> ContextMenu(int id) = 0;
  // Opens control `id`'s context menu and chooses `entry` of its submenu `submenu`, each named
  // by its words.
  virtual void ChooseFromContextMenu(int id, const platform::CString& submenu,
                                     const platform::CString& entry) = 0;

  // Drops the files at `paths` on the dialog, as a file manager drops them.
  virtual void DropFiles(const std::vector<platform::CString>& paths) = 0;

  virtual void SetClipboardText(const platform::CString& text) = 0;
  [[nodiscard]] virtual platform::CString ClipboardText() const = 0;
  // A small picture on the clipboard, and no text.
  virtual void SetClipboardPicture() = 0;
  virtual void EmptyClipboard() = 0;
};

// The driver of the backend that the tests are built against.
std::unique_ptr<CDialogDriver> MakeDialogDriver();

}  // namespace dialog_driver
