#pragma once
// Where each field of an element line stands, as 0-based indices: the one place that names a
// field's columns. The readers of the fields and the field table for people use these names.

namespace tle {

// The first and last index of a field, both in the field.
struct FieldColumns {
  int first;
  int last;

  [[nodiscard]] constexpr int Width() const { return last - first + 1; }
  [[nodiscard]] constexpr bool Holds(int index) const { return index >= first && index <= last; }
};

// Both lines: the catalog number, five digits or the Alpha-5 form.
inline constexpr FieldColumns kCatalogNumberColumns{2, 6};

}  // namespace tle
