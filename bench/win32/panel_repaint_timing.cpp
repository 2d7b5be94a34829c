// Time to repaint the three painted panels through the GDI device context into memory bitmaps,
// as the dialog does after every edit: the debug grid (with marks), the template grid and the
// status badge at the dialog's panel sizes. Each paint makes its fonts anew.
// Prints the median and the fastest of several batches, in microseconds per full repaint.
//
// Usage: panel_repaint_timing.exe [REPAINTS_PER_BATCH]
#include <algorithm>    // std::clamp, std::copy_n, std::min, std::sort
#include <cstddef>      // std::ptrdiff_t, std::size_t
#include <cstdio>       // std::printf
#include <cstdlib>      // std::strtol
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <tuple>        // std::tuple
#include <vector>       // std::vector

#include "paint/panel.h"
#include "paint/panel_state.h"
#include "platform/win32/gdi_dc.h"
#include "platform/win32/gdi_object.h"
#include "tests/support/ao91_set.h"

namespace {

constexpr platform::ClientRect kGridPanel{0, 0, 925, 93};
constexpr platform::ClientRect kStatusPanel{0, 0, 73, 29};
constexpr int kBatches = 9;

tle::LineBuffer MakeLine(const std::string& text) {
  tle::LineBuffer line{};
  std::copy_n(text.begin(), std::min<std::size_t>(text.size(), tle::kTleLineLength), line.begin());
  return line;
}

// `line` with the character at `index` replaced.
std::string Edited(std::string_view line, std::size_t index, char character) {
  std::string edited(line);
  edited[index] = character;
  return edited;
}

// A memory context on a bitmap of the panel's size, as a buffered paint draws into. Its parts
// are given back in the reverse order: the bitmap deselected, deleted, then the context.
class CPanelBitmap {
 public:
  explicit CPanelBitmap(platform::ClientRect panel)
      : m_dc(::CreateCompatibleDC(nullptr)),
        m_bitmap(::CreateBitmap(panel.right, panel.bottom, 1, 32, nullptr)),
        m_selection(m_dc.Get(), m_bitmap.Get()) {}

  [[nodiscard]] HDC Dc() const { return m_dc.Get(); }

 private:
  platform::win32::CMemoryDc m_dc;
  platform::win32::CGdiObject<HBITMAP> m_bitmap;
  platform::win32::CSelection m_selection;
};

double Microseconds(LARGE_INTEGER from, LARGE_INTEGER to, LARGE_INTEGER frequency) {
  return static_cast<double>(to.QuadPart - from.QuadPart) * 1e6 /
         static_cast<double>(frequency.QuadPart);
}

}  // namespace

int main(int argc, char** argv) {
  const long asked = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 500;
  const int repaints = static_cast<int>(std::clamp(asked, 1L, 1000000L));
  // A set with a wrong point and a wrong checksum digit, so that marks are painted too.
  const std::string line1 = Edited(test_support::kAo91Line1, 23, ' ');
  const std::string line2 = Edited(test_support::kAo91Line2, 68, '4');
  const tle::LineBuffer buffer1 = MakeLine(line1);
  const tle::LineBuffer buffer2 = MakeLine(line2);
  const paint::PanelState debugGrid = paint::DebugGridState{.line1 = buffer1, .line2 = buffer2};
  const paint::PanelState templateGrid = paint::TemplateGridState{};
  const paint::PanelState statusBadge = paint::StatusBadgeState{
      .tleLength = static_cast<std::ptrdiff_t>(line1.size() + 1 + line2.size()), .valid = false};
  const CPanelBitmap debugBitmap(kGridPanel);
  const CPanelBitmap templateBitmap(kGridPanel);
  const CPanelBitmap statusBitmap(kStatusPanel);
  const auto repaintAll = [&] {
    for (const auto& [state, bitmap, panel] :
         {std::tuple{&debugGrid, &debugBitmap, kGridPanel},
          std::tuple{&templateGrid, &templateBitmap, kGridPanel},
          std::tuple{&statusBadge, &statusBitmap, kStatusPanel}}) {
      platform::win32::CGdiDC dc(bitmap->Dc());
      paint::PaintPanel(dc, panel, *state);
    }
    ::GdiFlush();
  };

  LARGE_INTEGER frequency{};
  ::QueryPerformanceFrequency(&frequency);
  repaintAll();  // fonts cached, code paged in
  std::vector<double> perRepaint;
  for (int batch = 0; batch < kBatches; ++batch) {
    LARGE_INTEGER start{};
    LARGE_INTEGER end{};
    ::QueryPerformanceCounter(&start);
    for (int i = 0; i < repaints; ++i) repaintAll();
    ::QueryPerformanceCounter(&end);
    perRepaint.push_back(Microseconds(start, end, frequency) / repaints);
  }
  std::sort(perRepaint.begin(), perRepaint.end());
  std::printf("three panels through the GDI context, %d batches of %d repaints:\n", kBatches,
              repaints);
  std::printf("  median %.1f us, fastest %.1f us per full repaint\n",
              perRepaint[perRepaint.size() / 2], perRepaint.front());
  return 0;
}
