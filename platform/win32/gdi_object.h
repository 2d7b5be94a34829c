#pragma once
// Owners of graphics handles: a font or other object deleted with DeleteObject, and an object
// selected into a device context for one scope, the one it replaced selected back after it.

#include <windows.h>

#include "base/unique_any.h"

namespace platform::win32 {

template <typename Object>
struct GdiObjectTraits {
  using Handle = Object;
  static Object Invalid() { return nullptr; }
  static bool IsValid(Object object) { return object != nullptr; }
  static bool Close(Object object) { return DeleteObject(object) != 0; }
};

template <typename Object>
using CGdiObject = base::UniqueAny<GdiObjectTraits<Object>>;

struct MemoryDcTraits {
  using Handle = HDC;
  static HDC Invalid() { return nullptr; }
  static bool IsValid(HDC dc) { return dc != nullptr; }
  static bool Close(HDC dc) { return DeleteDC(dc) != 0; }
};

// A memory device context, deleted with DeleteDC.
using CMemoryDc = base::UniqueAny<MemoryDcTraits>;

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
