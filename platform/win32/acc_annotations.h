#pragma once
// Words and roles for screen readers on a window that Windows' own accessible object already
// describes: the Dynamic Annotation service of Active Accessibility overrides single properties
// of that object. COM must be initialised on the thread (the program's start does so); without
// it the window keeps Windows' own description.

#include <windows.h>
// The accessibility header needs the types of <windows.h>.
#include <oleacc.h>

#include <vector>  // std::vector

#include "platform/cstring.h"

namespace platform::win32 {

class CAccAnnotations {
 public:
  explicit CAccAnnotations(HWND window);
  // Takes the annotations back from the service, which would otherwise keep them for the handle.
  ~CAccAnnotations();
  CAccAnnotations(const CAccAnnotations&) = delete;
  CAccAnnotations& operator=(const CAccAnnotations&) = delete;
  CAccAnnotations(CAccAnnotations&&) = delete;
  CAccAnnotations& operator=(CAccAnnotations&&) = delete;

  // Gives the window's client object `text` as the property `property`; an empty text takes the
  // property back, so that Windows' own answer shows again.
  void SetText(const MSAAPROPID& property, const CString& text);
  // Gives the window's client object the role `role` (a ROLE_SYSTEM_ constant).
  void SetRole(long role);

 private:
  void Remember(const MSAAPROPID& property);

  HWND m_window;
  IAccPropServices* m_services = nullptr;
  std::vector<MSAAPROPID> m_set;
};

}  // namespace platform::win32
