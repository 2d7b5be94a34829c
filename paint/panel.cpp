#include "paint/panel.h"

#include <variant>  // std::visit

#include "paint/debug_grid.h"
#include "paint/grid_tooltip.h"
#include "paint/status_badge.h"
#include "paint/template_grid.h"
#include "tle/template_set.h"

namespace paint {
namespace {

// One answer for each kind of panel, chosen by the state's kind: a kind without its answer does
// not compile.
template <typename... Answers>
struct ForEachPanel : Answers... {
  using Answers::operator()...;
};
template <typename... Answers>
ForEachPanel(Answers...) -> ForEachPanel<Answers...>;

}  // namespace

void PaintPanel(platform::CDC& dc, const platform::ClientRect& client, const PanelState& state) {
  std::visit(
      ForEachPanel{
          [&](const DebugGridState& grid) { DrawDebugGrid(dc, client, grid.line1, grid.line2); },
          [&](const StatusBadgeState& badge) {
            DrawStatusBadge(dc, client, badge.tleLength, badge.valid);
          },
          [&](TemplateGridState /*grid*/) { DrawTemplateGrid(dc, client); },
      },
      state);
}

platform::CString PanelWords(const PanelState& state) {
  return std::visit(
      ForEachPanel{
          [](const DebugGridState& grid) { return GridLinesText(grid.line1, grid.line2); },
          [](const StatusBadgeState& badge) {
            return StatusBadgeText(badge.tleLength, badge.valid);
          },
          [](TemplateGridState /*grid*/) {
            return GridLinesText(tle::kTemplateLine1, tle::kTemplateLine2);
          },
      },
      state);
}

platform::CString PanelToolTipAt(const PanelState& state, const platform::ClientRect& client, int x,
                                 int y) {
  return std::visit(
      ForEachPanel{
          [&](const DebugGridState& grid) {
            return GridToolTipAt(client, x, y, {grid.line1, grid.line2, true});
          },
          [](const StatusBadgeState& /*badge*/) { return platform::CString(); },
          [&](TemplateGridState /*grid*/) {
            return GridToolTipAt(client, x, y, {tle::kTemplateLine1, tle::kTemplateLine2, false});
          },
      },
      state);
}

}  // namespace paint
