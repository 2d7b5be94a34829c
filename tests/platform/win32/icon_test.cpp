// The icons from the program's resources: both sizes that a window shows, one handle per icon,
// and nothing for an icon that the program does not carry.
#include <gtest/gtest.h>

#include "platform/win32/gdi_object.h"
#include "platform/win32/icon_win32.h"
// <windows.h> defines IDOK as a macro; the resource header declares it as a constant.
#undef IDOK

#include "res/resource.h"

namespace platform {
namespace {

struct IconSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const IconSize&, const IconSize&) = default;
};

// The size of the picture behind `icon`, as Windows draws it.
IconSize SizeOf(HICON icon) {
  ICONINFO info{};
  if (GetIconInfo(icon, &info) == 0) return {};
  const win32::CGdiObject<HBITMAP> color(info.hbmColor);
  const win32::CGdiObject<HBITMAP> mask(info.hbmMask);
  BITMAP bitmap{};
  GetObjectW(color.Get(), sizeof(bitmap), &bitmap);
  return {bitmap.bmWidth, bitmap.bmHeight};
}

TEST(IconResource, ProgramIconComesInBothSizesOfAWindow) {
  const IconHandle icon = LoadIconResource(IDR_MAINFRAME);
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->hIcon, nullptr);
  ASSERT_NE(icon->hSmallIcon, nullptr);
  EXPECT_EQ(SizeOf(icon->hIcon),
            (IconSize{GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)}));
  EXPECT_EQ(SizeOf(icon->hSmallIcon),
            (IconSize{GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)}));
}

TEST(IconResource, SameIdGivesTheSameHandle) {
  EXPECT_EQ(LoadIconResource(IDR_MAINFRAME), LoadIconResource(IDR_MAINFRAME));
}

TEST(IconResource, IconThatTheProgramDoesNotCarryGivesNull) {
  EXPECT_EQ(LoadIconResource(IDR_MAINFRAME + 1), nullptr);
  EXPECT_EQ(LoadIconResource(IDR_MAINFRAME - 1), nullptr);
}

}  // namespace
}  // namespace platform
