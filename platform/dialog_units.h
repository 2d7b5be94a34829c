#pragma once
// Dialog units to pixels, as the dialog manager maps them for the dialog font "MS Shell Dlg"
// at 8 points on a 96-dpi screen. Higher resolutions are the backend's scaling, on top.

namespace platform {

// The dialog font's average character width and cell height, in pixels.
inline constexpr int kDialogBaseUnitX = 6;
inline constexpr int kDialogBaseUnitY = 13;

// A horizontal or vertical dialog-unit coordinate (0 or more) in pixels: a quarter of the
// average character width or an eighth of the cell height per unit, rounded to the nearest.
constexpr int DialogUnitsToPixelsX(int units) { return (units * kDialogBaseUnitX * 2 + 4) / 8; }
constexpr int DialogUnitsToPixelsY(int units) { return (units * kDialogBaseUnitY * 2 + 8) / 16; }

static_assert(DialogUnitsToPixelsX(631) == 947 && DialogUnitsToPixelsY(290) == 471);
static_assert(DialogUnitsToPixelsX(7) == 11, "halves round up");

}  // namespace platform
