#pragma once
// Owns memory that the system allocated for the caller with LocalAlloc: frees it with LocalFree
// when it goes out of scope.

#include <windows.h>

#include "base/unique_any.h"

namespace base::win32 {

template <typename Pointer>
struct LocalMemoryTraits {
  using Handle = Pointer;
  static Pointer Invalid() { return nullptr; }
  static bool IsValid(Pointer memory) { return memory != nullptr; }
  static bool Close(Pointer memory) { return LocalFree(memory) == nullptr; }
};

template <typename Pointer>
using UniqueLocalMemory = UniqueAny<LocalMemoryTraits<Pointer>>;

}  // namespace base::win32
