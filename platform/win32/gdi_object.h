#pragma once
// Owners of graphics handles: a font or other object deleted with DeleteObject, and an object
// selected into a device context for one scope, the one it replaced selected back after it.

#include <windows.h>

#include <utility>  // std::exchange

namespace platform::win32 {

template <typename Handle>
class CGdiObject {
 public:
  explicit CGdiObject(Handle handle = nullptr) : m_handle(handle) {}
  ~CGdiObject() { Reset(); }
  CGdiObject(CGdiObject&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
  CGdiObject& operator=(CGdiObject&& other) noexcept {
    Reset(std::exchange(other.m_handle, nullptr));
    return *this;
  }
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

  Handle Get() const { return m_handle; }
  void Reset(Handle handle = nullptr) {
    if (m_handle != nullptr) DeleteObject(m_handle);
    m_handle = handle;
  }

 private:
  Handle m_handle;
};

class CSelection {
 public:
  CSelection(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(SelectObject(dc, object)) {}
  ~CSelection() { SelectObject(m_dc, m_previous); }
  CSelection(const CSelection&) = delete;
  CSelection& operator=(const CSelection&) = delete;
  CSelection(CSelection&&) = delete;
  CSelection& operator=(CSelection&&) = delete;

 private:
  HDC m_dc;
  HGDIOBJ m_previous;
};

}  // namespace platform::win32
