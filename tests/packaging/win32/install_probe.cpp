// Looks at an installed Quorvel as Windows sees it, for the installer's test, and prints what
// it finds as "key=value" lines:
//   install_probe shortcut LNK   what a shortcut starts, where, and with which icon
//   install_probe version FILE   the version in an executable's resources
//   install_probe dialog EXE     starts the program and reports its main window, then closes it
// Exit status 0 when it could look, 1 with the reason on standard error when it could not.

#include "platform/win32/windows_api.h"
// The line above first: the resource header below names IDOK itself.
#include <msi.h>      // MsiGetShortcutTargetW, MsiGetComponentPathW
#include <objbase.h>  // CoInitializeEx, CoCreateInstance
#include <shlobj.h>   // IShellLinkW

#include <cstdio>  // std::fwprintf
#include <memory>  // std::unique_ptr
#include <string>  // std::wstring
#include <vector>  // std::vector

#include "base/win32/unique_handle.h"
#include "res/resource.h"

namespace {

int Fail(const wchar_t* what, DWORD error = GetLastError()) {
  std::fwprintf(stderr, L"install_probe: %ls failed (error %lu)\n", what, error);
  return 1;
}

void Print(const wchar_t* key, const std::wstring& value) {
  std::wprintf(L"%ls=%ls\n", key, value.c_str());
}

// An advertised shortcut names the product, feature and component; the installer tells the
// file that the component's key path is on this machine.
std::wstring AdvertisedTarget(const wchar_t* shortcut) {
  std::vector<wchar_t> product(39), feature(MAX_FEATURE_CHARS + 1), component(39);
  if (MsiGetShortcutTargetW(shortcut, product.data(), feature.data(), component.data()) !=
      ERROR_SUCCESS) {
    return {};
  }
  std::vector<wchar_t> path(MAX_PATH);
  DWORD size = MAX_PATH;
  MsiGetComponentPathW(product.data(), component.data(), path.data(), &size);
  return path.data();
}

// Releases a COM object when it goes out of scope.
struct ComRelease {
  void operator()(IUnknown* object) const { object->Release(); }
};
template <typename Interface>
using ComPtr = std::unique_ptr<Interface, ComRelease>;

// Prints one of the link's texts, which `get` reads into a buffer of `size` characters.
template <typename Get>
void PrintLinkText(const wchar_t* key, Get get) {
  std::vector<wchar_t> text(MAX_PATH * 2, L'\0');
  get(text.data(), static_cast<int>(text.size()));
  Print(key, text.data());
}

int ProbeShortcut(const wchar_t* shortcut) {
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return Fail(L"CoInitializeEx");
  IShellLinkW* created = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&created)))) {
    return Fail(L"CoCreateInstance(ShellLink)");
  }
  const ComPtr<IShellLinkW> link(created);
  IPersistFile* persist = nullptr;
  link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist));
  const ComPtr<IPersistFile> file(persist);
  if (!file || FAILED(file->Load(shortcut, STGM_READ))) return Fail(L"loading the link");
  Print(L"advertised", AdvertisedTarget(shortcut));
  PrintLinkText(L"target", [&](wchar_t* text, int size) { link->GetPath(text, size, nullptr, 0); });
  PrintLinkText(L"directory",
                [&](wchar_t* text, int size) { link->GetWorkingDirectory(text, size); });
  PrintLinkText(L"icon", [&](wchar_t* text, int size) {
    int index = 0;
    link->GetIconLocation(text, size, &index);
  });
  PrintLinkText(L"description", [&](wchar_t* text, int size) { link->GetDescription(text, size); });
  return 0;
}

int ProbeVersion(const wchar_t* path) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
  if (size == 0) return Fail(L"GetFileVersionInfoSizeW");
  std::vector<char> info(size);
  if (!GetFileVersionInfoW(path, 0, size, info.data())) return Fail(L"GetFileVersionInfoW");
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) {
    return Fail(L"VerQueryValueW(\\)");
  }
  std::wprintf(L"fixed=%lu.%lu.%lu.%lu\n", HIWORD(fixed->dwProductVersionMS),
               LOWORD(fixed->dwProductVersionMS), HIWORD(fixed->dwProductVersionLS),
               LOWORD(fixed->dwProductVersionLS));
  for (const wchar_t* name : {L"ProductVersion", L"FileVersion", L"OriginalFilename"}) {
    const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    wchar_t* value = nullptr;
    if (!VerQueryValueW(info.data(), query.c_str(), reinterpret_cast<void**>(&value), &length)) {
      return Fail(query.c_str());
    }
    Print(name, value);
  }
  return 0;
}

struct WindowSearch {
  DWORD processId;
  HWND found;
};

BOOL CALLBACK TakeVisibleWindowOf(HWND window, LPARAM search) {
  auto& wanted = *reinterpret_cast<WindowSearch*>(search);
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  if (processId != wanted.processId || !IsWindowVisible(window)) return TRUE;
  wanted.found = window;
  return FALSE;
}

// Waits as long as the test's own time limit allows for the program's first visible window:
// under Wine, a first start in a new prefix can take a while.
int ProbeDialog(const wchar_t* program) {
  std::wstring commandLine = L"\"" + std::wstring(program) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return Fail(L"CreateProcessW");
  }
  const base::win32::UniqueHandle thread(process.hThread);
  const base::win32::UniqueHandle running(process.hProcess);
  WaitForInputIdle(running.Get(), INFINITE);
  WindowSearch search{process.dwProcessId, nullptr};
  while (search.found == nullptr && WaitForSingleObject(running.Get(), 100) == WAIT_TIMEOUT) {
    EnumWindows(TakeVisibleWindowOf, reinterpret_cast<LPARAM>(&search));
  }
  if (search.found == nullptr) return Fail(L"waiting for a window (the program ended)", 0);
  std::vector<wchar_t> title(256);
  GetWindowTextW(search.found, title.data(), static_cast<int>(title.size()));
  Print(L"title", title.data());
  Print(L"element-set box", GetDlgItem(search.found, IDC_TLE_EDIT) != nullptr ? L"yes" : L"no");
  PostMessageW(search.found, WM_CLOSE, 0, 0);
  WaitForSingleObject(running.Get(), INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(running.Get(), &status);
  std::wprintf(L"status=%lu\n", status);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return Fail(L"usage: install_probe shortcut|version|dialog PATH", 0);
  const std::wstring command = argv[1];
  if (command == L"shortcut") return ProbeShortcut(argv[2]);
  if (command == L"version") return ProbeVersion(argv[2]);
  if (command == L"dialog") return ProbeDialog(argv[2]);
  return Fail(L"unknown command", 0);
}
