#include "paint/status_badge.h"

#include "paint/panel_fonts.h"

namespace paint {
namespace {

using platform::kColours;

struct Badge {
  const char16_t* word;
  platform::COLORREF text;
  platform::COLORREF background;
};

constexpr Badge kValidBadge{u"VALID", kColours.blue, kColours.white};
constexpr Badge kInvalidBadge{u"INVALID", kColours.red, kColours.yellow};

// The word's distance from the panel's top left corner, at 96 dpi.
constexpr int kBadgeInset = 1;

// Two characters cannot be an element set, so they get no verdict at all.
constexpr std::ptrdiff_t kLongestTextWithoutBadge = 2;

// The length is tested before the verdict: a length of 2 gives null even when `valid` is true,
// while 3 gives one of the two badges. Callers must check for null.
const Badge* ChooseBadge(std::ptrdiff_t tleLength, bool valid) {
  if (tleLength <= kLongestTextWithoutBadge) return nullptr;
  return valid ? &kValidBadge : &kInvalidBadge;
}

}  // namespace

platform::CString StatusBadgeText(std::ptrdiff_t tleLength, bool valid) {
  const Badge* badge = ChooseBadge(tleLength, valid);
  return badge ? platform::CString(badge->word) : platform::CString();
}

// At 96 dpi the word nearly fills the panel. Scaled, its glyphs are hinted to whole pixels and
// the panel grows with the dialog's font by steps of its own, so the word can outgrow the panel:
// its font is then made a pixel smaller at a time until it fits, never smaller than at 96 dpi.
void DrawStatusBadge(platform::CDC& dc, platform::ClientRect rect, std::ptrdiff_t tleLength,
                     bool valid) {
  platform::FontDescription fitted = platform::ScaleToDpi(kBadgeFont, rect.dpi);
  platform::CFont font(fitted);
  platform::CFont* kept = dc.SelectObject(font);
  if (const Badge* badge = ChooseBadge(tleLength, valid)) {
    // Rounded down: the word nearly fills the panel, whose width is rounded to the nearest.
    const int inset = kBadgeInset * rect.dpi / platform::kBaseDpi;
    const int room = rect.right - rect.left - inset;
    while (fitted.cellHeight > kBadgeFont.cellHeight && dc.GetTextExtent(badge->word) > room) {
      --fitted.cellHeight;
      font = platform::CFont(fitted);
      dc.SelectObject(font);
    }
    dc.SetTextColor(badge->text);
    dc.SetBkColor(badge->background);
    dc.TextOut(inset, inset, badge->word);
  }
  dc.SelectObject(*kept);
}

}  // namespace paint
