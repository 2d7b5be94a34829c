#pragma once
// The pixel sizes of the dialog's fonts and painted panels are given for a display of 96 dots
// per inch, a scale of 100 %. On any other display each is that many pixels times dpi / 96,
// rounded to the nearest pixel, halves up, as the Windows call MulDiv rounds.

namespace platform {

// The dots per inch of a display at 100 %.
inline constexpr int kBaseDpi = 96;

// `pixels` (0 or more) at 96 dpi as pixels at `dpi`.
constexpr int ScaleToDpi(int pixels, int dpi) { return (pixels * dpi + kBaseDpi / 2) / kBaseDpi; }

// `pixels` at `dpi` as pixels at 96 dpi, rounded down: a size that fits `pixels` at 96 dpi
// still fits them once scaled back up.
constexpr int UnscaleFromDpi(int pixels, int dpi) { return pixels * kBaseDpi / dpi; }

static_assert(ScaleToDpi(19, kBaseDpi) == 19 && ScaleToDpi(19, 120) == 24);
static_assert(ScaleToDpi(1, 144) == 2 && ScaleToDpi(15, 144) == 23, "halves round up");
static_assert(UnscaleFromDpi(1156, 120) == 924);

}  // namespace platform
