#pragma once
// What screen readers read of the painted panels: the status badge's word and the two lines of
// each grid, as the panel's description, so that the colours are not the only message. The
// panel's name stays the words of its label.

namespace paint {

// Registers the panels' accessible interfaces with Qt; later calls do nothing.
void InstallPanelAccessibility();

}  // namespace paint
