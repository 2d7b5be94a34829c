#pragma once
// Test support for the painted panels: element lines from text, panels rendered offscreen, and
// the colours found in a grid's cells.

#include <QByteArray>  // QByteArray
#include <QImage>      // QImage
#include <QList>       // QList
#include <QPoint>      // QPoint
#include <QRect>       // QRect
#include <QSet>        // QSet
#include <QSize>       // QSize
#include <QWidget>     // QWidget
#include <algorithm>   // std::copy_n
#include <optional>    // std::optional

#include "paint/grid_frame.h"
#include "paint/panel_state.h"
#include "platform/panel_site.h"
#include "platform/qt/panel_control.h"
#include "tests/support/ao91_set.h"
#include "tests/support/panel_grid.h"
#include "tle/element_line.h"

namespace paint_test {

// Every blank, point, sign and checksum digit of these lines is right.
inline const QByteArray kLine1 = QByteArray::fromStdString(std::string(test_support::kAo91Line1));
inline const QByteArray kLine2 = QByteArray::fromStdString(std::string(test_support::kAo91Line2));

// The panels of the dialog at its font: 617 x 57 and 49 x 18 dialog units.
inline constexpr QSize kGridPanelSize{925, 93};
inline constexpr QSize kStatusPanelSize{73, 29};

using test_support::kCellHeight;
using test_support::kGridGeometry;

inline constexpr QRgb kBlack = 0xFF000000;
inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kRed = 0xFFFF0000;
inline constexpr QRgb kGreen = 0xFF00FF00;
inline constexpr QRgb kBlue = 0xFF0000FF;
inline constexpr QRgb kYellow = 0xFFFFFF00;

// A line buffer holding `text` and zeros after it.
inline tle::LineBuffer MakeLine(const QByteArray& text) {
  tle::LineBuffer line{};
  std::copy_n(text.constData(), std::min<qsizetype>(text.size(), tle::kTleLineLength),
              line.begin());
  return line;
}

// `line` with the byte at `column` (counted from 1) replaced.
inline QByteArray Edited(QByteArray line, int column, int byte) {
  line[column - 1] = static_cast<char>(byte);
  return line;
}

// The window that the three panels stand in, holding what they show as the dialog does.
class PanelHost : public QWidget, public platform::CPanelSite {
 public:
  explicit PanelHost(const tle::LineBuffer& line1 = {}, const tle::LineBuffer& line2 = {},
                     qsizetype tleLength = 0, bool valid = false)
      : m_line1(line1), m_line2(line2), m_tleLength(tleLength), m_valid(valid) {}

  [[nodiscard]] std::optional<paint::PanelState> GetPanelState(int controlId) const override {
    switch (controlId) {
      case kDebugGridId:
        return paint::DebugGridState{.line1 = m_line1, .line2 = m_line2};
      case kStatusBadgeId:
        return paint::StatusBadgeState{.tleLength = m_tleLength, .valid = m_valid};
      case kTemplateGridId:
        return paint::TemplateGridState{};
      default:
        return std::nullopt;
    }
  }

  platform::CPanelControl& DebugGrid() { return m_debugGrid; }
  platform::CPanelControl& StatusBadge() { return m_statusBadge; }
  platform::CPanelControl& TemplateGrid() { return m_templateGrid; }

 private:
  static constexpr int kDebugGridId = 1;
  static constexpr int kStatusBadgeId = 2;
  static constexpr int kTemplateGridId = 3;

  tle::LineBuffer m_line1;
  tle::LineBuffer m_line2;
  qsizetype m_tleLength;
  bool m_valid;
  platform::CPanelControl m_debugGrid{kDebugGridId, QStringLiteral("."), this};
  platform::CPanelControl m_statusBadge{kStatusBadgeId, QStringLiteral("."), this};
  platform::CPanelControl m_templateGrid{kTemplateGridId, QStringLiteral("-"), this};
};

inline QImage Render(platform::CPanelControl& view, QSize size) {
  view.resize(size);
  return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Every colour inside the text box of the cell at `column` of element line `lineNumber`.
inline QSet<QRgb> CellColours(const QImage& image, int lineNumber, int column) {
  const int left = kGridGeometry.ColumnX(column - 1);
  const int top = kGridGeometry.LineTop(lineNumber);
  QSet<QRgb> colours;
  for (int y = top; y < top + kCellHeight; ++y) {
    for (int x = left; x < left + kGridGeometry.cellWidth; ++x) colours.insert(image.pixel(x, y));
  }
  return colours;
}

// How many pixels of `area` in `image` pass `test`.
template <typename PixelTest>
int CountPixels(const QImage& image, const QRect& area, PixelTest test) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) count += test(image.pixel(x, y)) ? 1 : 0;
  }
  return count;
}

inline bool IsDark(QRgb pixel) { return qGray(pixel) < 128; }

// The background of a cell's text box, from its top row, where no digit or letter reaches.
inline QRgb CellBackground(const QImage& image, int lineNumber, int column) {
  return image.pixel(kGridGeometry.ColumnX(column - 1) + 1, kGridGeometry.LineTop(lineNumber));
}

// The cells on yellow or black, as (line, column) pairs.
inline QList<QPoint> MarkedCells(const QImage& image) {
  QList<QPoint> marked;
  for (int lineNumber : {1, 2}) {
    for (int column = 1; column <= tle::kTleLineLength; ++column) {
      const QRgb background = CellBackground(image, lineNumber, column);
      if (background == kYellow || background == kBlack) marked.append({lineNumber, column});
    }
  }
  return marked;
}

}  // namespace paint_test
