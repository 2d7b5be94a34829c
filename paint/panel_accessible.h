#pragma once
// What screen readers read of the painted panels: the status badge's word as its name, and the
// two lines of each grid as its description, so that the colours are not the only message.

namespace paint {

// Registers the panels' accessible interfaces with Qt; later calls do nothing.
void InstallPanelAccessibility();

}  // namespace paint
