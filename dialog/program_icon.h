#pragma once
// The program's icon, IDR_MAINFRAME, in every size that the program carries.

#include <QIcon>  // QIcon

QIcon LoadProgramIcon();
