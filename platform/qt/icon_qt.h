#pragma once
// The icons of the Qt backend: the pictures of each icon resource are built into the program
// under :/res/icon/<resource id>/, one file per size.

#include <QIcon>  // QIcon

#include "platform/icon.h"

namespace platform {

// The pictures behind a handle; an empty icon for a null handle.
QIcon ToQIcon(IconHandle icon);

// The program's own icon, as Windows takes it: the icon resource with the lowest id.
QIcon ProgramIcon();

}  // namespace platform
