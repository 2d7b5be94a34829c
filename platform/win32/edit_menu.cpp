#include "platform/win32/edit_menu.h"

#include <windowsx.h>  // GET_X_LPARAM, GET_Y_LPARAM

#include <array>  // std::array

#include "platform/win32/wide_text.h"

namespace platform::win32 {
namespace {

// The edit box's own entries; each command is the message that does it, sent to the box.
enum class Needs { kUndo, kSelection, kText, kClipboardText, kNothing };
struct EditEntry {
  UINT message;  // 0 for a separator
  const wchar_t* text;
  Needs needs;
};
constexpr std::array<EditEntry, 8> kEditEntries{{
    {WM_UNDO, L"&Undo", Needs::kUndo},
    {0, nullptr, Needs::kNothing},
    {WM_CUT, L"Cu&t", Needs::kSelection},
    {WM_COPY, L"&Copy", Needs::kSelection},
    {WM_PASTE, L"&Paste", Needs::kClipboardText},
    {WM_CLEAR, L"&Delete", Needs::kSelection},
    {0, nullptr, Needs::kNothing},
    {EM_SETSEL, L"Select &All", Needs::kText},
}};

bool HasSelection(HWND edit) {
  DWORD start = 0;
  DWORD end = 0;
  // NOLINTNEXTLINE(*-reinterpret-cast): EM_GETSEL writes the selection's ends
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return end > start;
}

bool Allowed(HWND edit, Needs needs) {
  switch (needs) {
    case Needs::kUndo:
      return SendMessageW(edit, EM_CANUNDO, 0, 0) != 0;
    case Needs::kSelection:
      return HasSelection(edit);
    case Needs::kText:
      return GetWindowTextLengthW(edit) > 0;
    case Needs::kClipboardText:
      return IsClipboardFormatAvailable(CF_UNICODETEXT) != 0 ||
             IsClipboardFormatAvailable(CF_TEXT) != 0;
    case Needs::kNothing:
      return true;
  }
  return true;
}

UINT Greyed(bool enabled) { return enabled ? MF_ENABLED : MF_GRAYED; }

}  // namespace

CEditMenu::CEditMenu(HWND edit) : m_edit(edit), m_menu(CreatePopupMenu()) {
  for (const EditEntry& entry : kEditEntries) {
    if (entry.message == 0) {
      AppendMenuW(m_menu, MF_SEPARATOR, 0, nullptr);
    } else {
      AppendMenuW(m_menu, MF_STRING | Greyed(Allowed(edit, entry.needs)), entry.message,
                  entry.text);
    }
  }
}

// Destroys the submenus with it.
CEditMenu::~CEditMenu() { DestroyMenu(m_menu); }

void CEditMenu::AddSubmenu(const ContextSubmenu& submenu) {
  HMENU added = CreatePopupMenu();
  for (const MenuCommand& command : submenu.commands) {
    AppendMenuW(added, MF_STRING | Greyed(command.enabled),
                static_cast<UINT_PTR>(command.commandId), Wide(command.text));
  }
  AppendMenuW(m_menu, MF_SEPARATOR, 0, nullptr);
  // NOLINTNEXTLINE(*-reinterpret-cast): a submenu stands in the place of a command id
  AppendMenuW(m_menu, MF_POPUP, reinterpret_cast<UINT_PTR>(added), Wide(submenu.text));
}

int CEditMenu::Track(HWND owner, LPARAM where) const {
  POINT at{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
  if (where == -1) {  // from the keyboard: under the caret
    GetCaretPos(&at);
    ClientToScreen(m_edit, &at);
  }
  return static_cast<int>(
      TrackPopupMenu(m_menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, owner, nullptr));
}

bool CEditMenu::RunEditCommand(int command) const {
  for (const EditEntry& entry : kEditEntries) {
    if (entry.message == 0 || static_cast<int>(entry.message) != command) continue;
    // Select All is EM_SETSEL over the whole text; the others take no arguments.
    const LPARAM end = entry.message == EM_SETSEL ? -1 : 0;
    SendMessageW(m_edit, entry.message, 0, end);
    return true;
  }
  return false;
}

}  // namespace platform::win32
