#pragma once
// The colours found in a grid panel's cells, on a panel as the driver renders it: where the
// cells stand is the painters' own grid geometry at the dialog's font.

#include <cstdint>  // std::uint32_t
#include <set>      // std::set
#include <utility>  // std::pair
#include <vector>   // std::vector

#include "tests/dialog/driver/dialog_driver.h"
#include "tests/support/panel_grid.h"
#include "tle/element_line.h"

namespace panel_image {

using dialog_driver::Image;

inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kRed = 0xFF0000;
inline constexpr std::uint32_t kGreen = 0x00FF00;
inline constexpr std::uint32_t kBlue = 0x0000FF;
inline constexpr std::uint32_t kYellow = 0xFFFF00;

using test_support::kCellHeight;
using test_support::kGridGeometry;

// Every colour inside the text box of the cell at `column` of element line `lineNumber`.
inline std::set<std::uint32_t> CellColours(const Image& image, int lineNumber, int column) {
  const int left = kGridGeometry.ColumnX(column - 1);
  const int top = kGridGeometry.LineTop(lineNumber);
  std::set<std::uint32_t> colours;
  for (int y = top; y < top + kCellHeight; ++y) {
    for (int x = left; x < left + kGridGeometry.cellWidth; ++x) colours.insert(image.Pixel(x, y));
  }
  return colours;
}

// How many pixels of `image` are `colour`.
inline int CountPixels(const Image& image, std::uint32_t colour) {
  int count = 0;
  for (const std::uint32_t pixel : image.pixels) count += pixel == colour ? 1 : 0;
  return count;
}

// The background of a cell's text box, from its top row, where no digit or letter reaches.
inline std::uint32_t CellBackground(const Image& image, int lineNumber, int column) {
  return image.Pixel(kGridGeometry.ColumnX(column - 1) + 1, kGridGeometry.LineTop(lineNumber));
}

// The cells on yellow or black, as (line, column) pairs.
inline std::vector<std::pair<int, int>> MarkedCells(const Image& image) {
  std::vector<std::pair<int, int>> marked;
  for (const int lineNumber : {1, 2}) {
    for (int column = 1; column <= tle::kTleLineLength; ++column) {
      const std::uint32_t background = CellBackground(image, lineNumber, column);
      if (background == kYellow || background == kBlack) marked.emplace_back(lineNumber, column);
    }
  }
  return marked;
}

}  // namespace panel_image
