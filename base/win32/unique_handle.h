#pragma once
// Owns a file HANDLE: closes it when it goes out of scope.

#include <windows.h>

#include <utility>  // std::exchange

namespace base::win32 {

class UniqueHandle {
 public:
  explicit UniqueHandle(HANDLE handle) : m_handle(handle) {}
  ~UniqueHandle() { Close(); }
  UniqueHandle(UniqueHandle&& other) noexcept
      : m_handle(std::exchange(other.m_handle, INVALID_HANDLE_VALUE)) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    Close();
    m_handle = std::exchange(other.m_handle, INVALID_HANDLE_VALUE);
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;

  [[nodiscard]] HANDLE Get() const { return m_handle; }
  [[nodiscard]] bool Valid() const {
    return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr;
  }
  // Closes it now; false when closing failed (for a file written to, the last writes did).
  bool Close() {
    if (!Valid()) return true;
    return CloseHandle(std::exchange(m_handle, INVALID_HANDLE_VALUE)) != 0;
  }

 private:
  HANDLE m_handle;
};

}  // namespace base::win32
