#pragma once
// What GP data brought by the clipboard or a dropped file gives the element-set box: the
// element set of its first record, with the number of records the data held, or why there is
// none. A text of no GP form is none of this, and goes into the box as it is.

#include <string>  // std::string

#include "platform/cstring.h"

struct CGpImport {
  bool gpData = false;    // false: the text is of no GP form
  platform::CString set;  // the first record's set: name, line 1, line 2, joined by CR LF
  long long records = 0;
  std::string failure;  // why the first record gives no set; empty when it gives one
};

CGpImport ImportGpText(const platform::CString& text);
