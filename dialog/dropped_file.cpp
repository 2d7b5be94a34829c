// A file dropped on the dialog from a file manager: read as "Clipboard" reads the clipboard, an
// element set or GP data in any form, its first set into the edit box. A file that is not text,
// or too large to be a few records, is refused in words.
#include <cstdint>     // std::uintmax_t
#include <filesystem>  // std::filesystem::path, std::filesystem::file_size
#include <fstream>     // std::ifstream
#include <iterator>    // std::istreambuf_iterator
#include <string>      // std::string

#include "dialog/quorvel_dlg.h"
#include "platform/message_box.h"
#include "res/strings.h"

namespace {

// More than a few sets or records, and more than the box is for.
constexpr std::uintmax_t kLargestDroppedFile = std::uintmax_t{4} * 1024 * 1024;

// The message for the file at `path`: `head`, the file's name in quotes, `tail`.
platform::CString AboutFile(std::string_view head, const platform::CString& path,
                            std::string_view tail) {
  return platform::CString::FromUtf8(head) + path + platform::CString::FromUtf8(tail);
}

}  // namespace

void CQuorvelDlg::OnDropFiles() {
  if (DroppedFiles().empty()) return;
  const platform::CString path = DroppedFiles().front();
  const std::filesystem::path file(std::u16string(path.View()));
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) {
    platform::AfxMessageBox(this, AboutFile(res::kDropHead, path, res::kDropUnreadable));
    return;
  }
  if (size > kLargestDroppedFile) {
    platform::AfxMessageBox(this, AboutFile(res::kDropHead, path, res::kDropTooLarge));
    return;
  }
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.eof() && in.fail()) {
    platform::AfxMessageBox(this, AboutFile(res::kDropHead, path, res::kDropUnreadable));
    return;
  }
  // Text holds no zero byte; a program, a picture or a compressed file nearly always does.
  if (bytes.find('\0') != std::string::npos) {
    platform::AfxMessageBox(this, AboutFile(res::kDropHead, path, res::kDropNotText));
    return;
  }
  ImportText(platform::CString::FromUtf8(bytes));
}
