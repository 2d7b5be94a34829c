#pragma once
// Icons by resource id, as Windows loads them from the program's resources: a handle to the
// icon in every size that the program carries, shared and kept until the program ends.

namespace platform {

struct IconResource;  // the backend's pictures of one icon
using IconHandle = const IconResource*;

// The icon with resource id `resourceId`; every call for the same id returns the same handle.
// Null where the program carries no such icon.
IconHandle LoadIconResource(int resourceId);

}  // namespace platform
