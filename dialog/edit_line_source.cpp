/*
 * Forwards intake's requests to the edit box; a line's copy is given the buffer's capacity.
 */
#include "dialog/edit_line_source.h"

#include "platform/dialog_items.h"

int CEditLineSource::GetLineCount() const { return m_edit.GetLineCount(); }

int CEditLineSource::GetLine(int index, tle::LineUnits& units) const {
  return m_edit.GetLine(index, units.data(), static_cast<int>(units.size()));
}
