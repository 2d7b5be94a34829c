// The service's and the properties' identifiers are defined here, as selectany constants: the
// import libraries define some of them twice over.
#include <windows.h>
// clang-format off
#include <initguid.h>
#include <oleacc.h>
// clang-format on

#include <algorithm>  // std::ranges::find

#include "platform/win32/acc_annotations.h"
#include "platform/win32/wide_text.h"

namespace platform::win32 {

// When the service cannot be created, m_services stays null and the other methods do nothing.
CAccAnnotations::CAccAnnotations(HWND window) : m_window(window) {
  void* services = nullptr;
  if (SUCCEEDED(::CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IAccPropServices, &services))) {
    m_services = static_cast<IAccPropServices*>(services);
  }
}

CAccAnnotations::~CAccAnnotations() {
  if (m_services == nullptr) return;
  // Takes back just the properties recorded in m_set. This has to happen before Release, which
  // gives up the pointer used for the call.
  if (!m_set.empty()) {
    m_services->ClearHwndProps(m_window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                               m_set.data(), static_cast<int>(m_set.size()));
  }
  m_services->Release();
}

void CAccAnnotations::Remember(const MSAAPROPID& property) {
  // Keeps each property once, however often its text changes, so the list passed to ClearHwndProps
  // holds no duplicates.
  if (std::ranges::find(m_set, property) == m_set.end()) m_set.push_back(property);
}

void CAccAnnotations::SetText(const MSAAPROPID& property, const CString& text) {
  if (m_services == nullptr) return;
  // Clearing removes the override altogether, where setting an empty string would put an empty
  // answer in place of Windows' own.
  if (text.IsEmpty()) {
    MSAAPROPID cleared = property;
    m_services->ClearHwndProps(m_window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &cleared,
                               1);
    return;
  }
  // A property is remembered only once the service has accepted it, so the destructor has nothing
  // to withdraw after a failed call.
  if (SUCCEEDED(m_services->SetHwndPropStr(m_window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                           property, Wide(text)))) {
    Remember(property);
  }
}

void CAccAnnotations::SetRole(long role) {
  if (m_services == nullptr) return;
  VARIANT value{};
  // The role travels as a VARIANT, and the type tag must match the lVal member filled below.
  value.vt = VT_I4;
  value.lVal = role;
  if (SUCCEEDED(m_services->SetHwndProp(m_window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                        PROPID_ACC_ROLE, value))) {
    Remember(PROPID_ACC_ROLE);
  }
}

}  // namespace platform::win32
