#pragma once
// Turns a fuzzer's bytes into the inputs the core takes from outside: 16-bit text.

#include <cstddef>  // std::size_t
#include <cstdint>  // std::uint8_t
#include <string>   // std::u16string

namespace fuzz {

// Two bytes make one UTF-16 unit (little-endian); an odd last byte is one unit of its own, so
// that plain ASCII seeds still read as text.
inline std::u16string ToUtf16(const std::uint8_t* data, std::size_t size) {
  std::u16string text;
  text.reserve(size / 2 + 1);
  std::size_t index = 0;
  for (; index + 1 < size; index += 2) {
    text.push_back(static_cast<char16_t>(data[index] | (data[index + 1] << 8)));
  }
  if (index < size) text.push_back(data[index]);
  return text;
}

// One unit per byte: the form in which an element set pasted as Latin-1 arrives.
inline std::u16string Widen(const std::uint8_t* data, std::size_t size) {
  return std::u16string(data, data + size);
}

// Fails the run loudly, so that libFuzzer records the input that broke a property.
inline void Require(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace fuzz
