// The painted panels on any backend: they follow the text that the user types, on every
// repaint of the dialog.
#include <gtest/gtest.h>

#include <string>   // std::u16string
#include <utility>  // std::pair
#include <vector>   // std::vector

#include "res/resource.h"
#include "tests/dialog/behaviour/behaviour_support.h"
#include "tests/dialog/behaviour/panel_image.h"

namespace {

using dialog_driver::Key;
using panel_image::kBlack;
using panel_image::kBlue;
using panel_image::kGreen;
using panel_image::kRed;
using panel_image::kWhite;
using panel_image::kYellow;
using Cells = std::vector<std::pair<int, int>>;

// `line` with the character at `column` (counted from 1) replaced.
std::u16string With(std::u16string line, int column, char16_t character) {
  line[static_cast<std::size_t>(column - 1)] = character;
  return line;
}

// A set with a wrong decimal point in line 1 and a wrong checksum digit in line 2.
const std::u16string kBrokenLine1 = With(kLine1, 24, u' ');
const std::u16string kBrokenLine2 = With(kLine2, 69, u'7');

class DialogPanels : public DialogBehaviourTest {
 protected:
  // Selects the element-set box's text and types `text` over it.
  void ReplaceText(const std::u16string& text) {
    Driver().Press(IDC_TLE_EDIT, Key::kSelectAll);
    Driver().Type(IDC_TLE_EDIT, text);
  }
};

TEST_F(DialogPanels, BrokenSetIsMarked) {
  Driver().RunMainDialog([&](const CQuorvelDlg& /*dialog*/) {
    ReplaceText(kBrokenLine1 + u'\n' + kBrokenLine2);

    const panel_image::Image grid = Driver().RenderPanel(IDC_DEBUG_VIEW);
    EXPECT_EQ(panel_image::MarkedCells(grid), (Cells{{1, 24}, {2, 69}}));
    EXPECT_EQ(panel_image::CellBackground(grid, 1, 24), kYellow);
    EXPECT_EQ(panel_image::CellBackground(grid, 2, 69), kBlack);
    EXPECT_TRUE(panel_image::CellColours(grid, 2, 69).contains(kWhite));
    const panel_image::Image badge = Driver().RenderPanel(IDC_STATUS_VIEW);
    EXPECT_EQ(badge.Pixel(1, 1), kYellow);
    EXPECT_GT(panel_image::CountPixels(badge, kRed), 20);
    EXPECT_TRUE(panel_image::MarkedCells(Driver().RenderPanel(IDC_TEMPLATE_VIEW)).empty());
  });
}

// The panels keep no picture: each repaint of the dialog draws them from its state anew.
TEST_F(DialogPanels, PanelsFollowEveryChange) {
  Driver().RunMainDialog([&](const CQuorvelDlg& /*dialog*/) {
    ReplaceText(kBrokenLine1 + u'\n' + kBrokenLine2);
    EXPECT_FALSE(panel_image::MarkedCells(Driver().RenderPanel(IDC_DEBUG_VIEW)).empty());

    ReplaceText(kLine1 + u'\n' + With(kLine2, 12, u'0'));

    const panel_image::Image grid = Driver().RenderPanel(IDC_DEBUG_VIEW);
    EXPECT_EQ(panel_image::MarkedCells(grid), (Cells{{2, 12}}));
    EXPECT_TRUE(panel_image::CellColours(grid, 2, 12).contains(kBlack));
    EXPECT_FALSE(panel_image::CellColours(grid, 2, 12).contains(kGreen));

    ReplaceText(kLine1 + u'\n' + kLine2);

    EXPECT_TRUE(panel_image::MarkedCells(Driver().RenderPanel(IDC_DEBUG_VIEW)).empty());
    const panel_image::Image badge = Driver().RenderPanel(IDC_STATUS_VIEW);
    EXPECT_EQ(badge.Pixel(1, 1), kWhite);
    EXPECT_GT(panel_image::CountPixels(badge, kBlue), 20);
  });
}

}  // namespace
