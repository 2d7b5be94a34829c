#pragma once
// What screen readers read of the painted panels: the words that each panel's painter gives,
// such as the status badge's word and the two lines of each grid, as the panel's description, so
// that the colours are not the only message. The panel's name stays the words of its label.

namespace platform {

// Registers the panels' accessible interfaces with Qt; later calls do nothing. The panel control
// calls it as the application object is made, before any widget.
void InstallPanelAccessibility();

}  // namespace platform
