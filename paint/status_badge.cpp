#include "paint/status_badge.h"

#include "paint/panel_fonts.h"

namespace paint {
namespace {

using platform::kColours;

struct Badge {
  const char* word;
  platform::COLORREF text;
  platform::COLORREF background;
};

constexpr Badge kValidBadge{"VALID", kColours.blue, kColours.white};
constexpr Badge kInvalidBadge{"INVALID", kColours.red, kColours.yellow};

// Two characters cannot be an element set, so they get no verdict at all.
constexpr qsizetype kLongestTextWithoutBadge = 2;

const Badge* ChooseBadge(qsizetype tleLength, bool valid) {
  if (tleLength <= kLongestTextWithoutBadge) return nullptr;
  return valid ? &kValidBadge : &kInvalidBadge;
}

}  // namespace

QString StatusBadgeText(qsizetype tleLength, bool valid) {
  const Badge* badge = ChooseBadge(tleLength, valid);
  return badge ? QString::fromLatin1(badge->word) : QString();
}

void DrawStatusBadge(platform::CDC& dc, platform::ClientRect /*rect*/, qsizetype tleLength,
                     bool valid) {
  platform::CFont font = CreatePanelFont(kBadgeFont);
  platform::CFont* kept = dc.SelectObject(font);
  if (const Badge* badge = ChooseBadge(tleLength, valid)) {
    dc.SetTextColor(badge->text);
    dc.SetBkColor(badge->background);
    dc.TextOut(1, 1, QString::fromLatin1(badge->word));
  }
  dc.SelectObject(*kept);
}

}  // namespace paint
