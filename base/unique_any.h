#pragma once
// Owns one handle of a system resource and closes it when it goes out of scope. What differs
// from one kind of handle to the next is told by `Traits`:
//   using Handle = ...;                 the handle's type
//   static Handle Invalid();            the value that holds nothing
//   static bool IsValid(Handle);        whether a value holds something to close
//   static bool Close(Handle);          closes it; false when closing failed

#include <utility>  // std::exchange

namespace base {

template <class Traits>
class UniqueAny {
 public:
  using Handle = typename Traits::Handle;

  UniqueAny() = default;
  explicit UniqueAny(Handle handle) : m_handle(handle) {}
  ~UniqueAny() { Close(); }
  UniqueAny(UniqueAny&& other) noexcept : m_handle(other.Release()) {}
  UniqueAny& operator=(UniqueAny&& other) noexcept {
    Reset(other.Release());
    return *this;
  }
  UniqueAny(const UniqueAny&) = delete;
  UniqueAny& operator=(const UniqueAny&) = delete;

  [[nodiscard]] Handle Get() const { return m_handle; }
  [[nodiscard]] bool Valid() const { return Traits::IsValid(m_handle); }

  // Closes it now; false when closing failed (for a file written to, the last writes did).
  bool Close() {
    if (!Valid()) return true;
    return Traits::Close(Release());
  }
  // Closes the handle held and holds `handle` instead.
  void Reset(Handle handle = Traits::Invalid()) {
    Close();
    m_handle = handle;
  }
  // Gives the handle up without closing it.
  [[nodiscard]] Handle Release() { return std::exchange(m_handle, Traits::Invalid()); }

 private:
  Handle m_handle = Traits::Invalid();
};

}  // namespace base
