/*
 * Scans kTleFields in order and returns a pointer into the table itself, not a copy.
 */
#include "tle/fields.h"

namespace tle {

const TleField* FindTleField(int line, int column) {
  for (const TleField& field : kTleFields) {
    if (field.line == line && column >= field.firstColumn && column <= field.lastColumn) {
      return &field;
    }
  }
  return nullptr;
}

}  // namespace tle
