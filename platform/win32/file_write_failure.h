#pragma once
// Why a file could not be written, as Windows tells it.

#include <windows.h>

#include "platform/file_write_failure.h"

namespace platform {

// The cause of a failed step from the error that GetLastError gave.
FileWriteFailure ClassifyFileWriteFailure(DWORD error);

// The message for `error` while writing the file `fileName`, with Windows' own words where the
// cause has no sentence of its own.
CString DescribeFileWriteFailure(DWORD error, const CString& fileName);

}  // namespace platform
