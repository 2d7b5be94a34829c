/*
 * Loads an icon resource in the large and the small system size and answers later requests for the
 * same id from a static map. The map owns the pairs, so a returned pointer stays good without the
 * caller releasing it.
 */
#include <map>      // std::map
#include <memory>   // std::unique_ptr
#include <utility>  // std::move

#include "platform/win32/icon_win32.h"

namespace platform {
namespace {

HICON LoadIconOfSize(int resourceId, int widthMetric, int heightMetric) {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceId),
                                       IMAGE_ICON, GetSystemMetrics(widthMetric),
                                       GetSystemMetrics(heightMetric), LR_SHARED));
}

}  // namespace

IconHandle LoadIconResource(int resourceId) {
  // Loaded once and kept until the program ends, as the shared icons themselves are.
  static std::map<int, std::unique_ptr<const IconResource>> loaded;
  if (const auto known = loaded.find(resourceId); known != loaded.end()) return known->second.get();
  HICON hIcon = LoadIconOfSize(resourceId, SM_CXICON, SM_CYICON);
  HICON hSmallIcon = LoadIconOfSize(resourceId, SM_CXSMICON, SM_CYSMICON);
  // Nothing is stored on failure, so the next call for this id tries again.
  if (hIcon == nullptr || hSmallIcon == nullptr) return nullptr;
  auto icon = std::make_unique<const IconResource>(IconResource{hIcon, hSmallIcon});
  return loaded.emplace(resourceId, std::move(icon)).first->second.get();
}

}  // namespace platform
