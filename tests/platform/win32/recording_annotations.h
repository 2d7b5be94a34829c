#pragma once
// A stand-in for Active Accessibility's annotation service, registered for this process in its
// place: it records the properties that the controls give their windows, for the tests to read
// back. Wine's own service accepts annotations without keeping them.

#include <windows.h>
// The accessibility header needs the types of <windows.h>.
#include <oleacc.h>

#include <map>      // std::map
#include <string>   // std::wstring
#include <tuple>    // std::tuple
#include <variant>  // std::variant

namespace win32_test {

// What a window's client object was given: a text or a number, by window and property.
using Annotation = std::variant<std::wstring, long>;

// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): lives on the stack, never deleted
class CRecordingAnnotations final : public IAccPropServices, public IClassFactory {
 public:
  // Registers the recorder as the service for the thread's process until destruction.
  CRecordingAnnotations() {
    ::CoRegisterClassObject(CLSID_AccPropServices, static_cast<IClassFactory*>(this),
                            CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &m_cookie);
  }
  ~CRecordingAnnotations() { ::CoRevokeClassObject(m_cookie); }
  CRecordingAnnotations(const CRecordingAnnotations&) = delete;
  CRecordingAnnotations& operator=(const CRecordingAnnotations&) = delete;
  CRecordingAnnotations(CRecordingAnnotations&&) = delete;
  CRecordingAnnotations& operator=(CRecordingAnnotations&&) = delete;

  // The annotation of `property` on the client object of `window`; none if absent.
  [[nodiscard]] const Annotation* Find(HWND window, const MSAAPROPID& property) const {
    const auto found = m_annotations.find(Key(window, property));
    return found == m_annotations.end() ? nullptr : &found->second;
  }
  [[nodiscard]] std::size_t Count() const { return m_annotations.size(); }

  // IUnknown: the recorder lives on the test's stack, so counting references is moot.
  HRESULT WINAPI QueryInterface(REFIID iid, void** object) override {
    if (iid == IID_IUnknown || iid == IID_IAccPropServices) {
      *object = static_cast<IAccPropServices*>(this);
    } else if (iid == IID_IClassFactory) {
      *object = static_cast<IClassFactory*>(this);
    } else {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    return S_OK;
  }
  ULONG WINAPI AddRef() override { return 2; }
  ULONG WINAPI Release() override { return 1; }

  // IClassFactory
  HRESULT WINAPI CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    return QueryInterface(iid, object);
  }
  HRESULT WINAPI LockServer(BOOL /*lock*/) override { return S_OK; }

  // IAccPropServices: what the controls use, on windows' client objects.
  HRESULT WINAPI SetHwndProp(HWND window, DWORD object, DWORD child, MSAAPROPID property,
                             VARIANT value) override {
    if (!IsClient(object, child) || value.vt != VT_I4) return E_INVALIDARG;
    m_annotations[Key(window, property)] = value.lVal;
    return S_OK;
  }
  HRESULT WINAPI SetHwndPropStr(HWND window, DWORD object, DWORD child, MSAAPROPID property,
                                LPCWSTR text) override {
    if (!IsClient(object, child) || text == nullptr) return E_INVALIDARG;
    m_annotations[Key(window, property)] = std::wstring(text);
    return S_OK;
  }
  HRESULT WINAPI ClearHwndProps(HWND window, DWORD object, DWORD child,
                                const MSAAPROPID* properties, int count) override {
    if (!IsClient(object, child)) return E_INVALIDARG;
    for (int i = 0; i < count; ++i) m_annotations.erase(Key(window, properties[i]));
    return S_OK;
  }

  // The rest is not used.
  HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                               AnnoScope) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                   AnnoScope) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
  HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
  HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                    AnnoScope) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override {
    return E_NOTIMPL;
  }

 private:
  using AnnotationKey =
      std::tuple<HWND, unsigned long, unsigned short, unsigned short, unsigned long long>;

  static AnnotationKey Key(HWND window, const MSAAPROPID& property) {
    unsigned long long tail = 0;
    for (const unsigned char byte : property.Data4) tail = (tail << 8) | byte;
    return {window, property.Data1, property.Data2, property.Data3, tail};
  }
  static bool IsClient(DWORD object, DWORD child) {
    return object == static_cast<DWORD>(OBJID_CLIENT) && child == CHILDID_SELF;
  }

  DWORD m_cookie = 0;
  std::map<AnnotationKey, Annotation> m_annotations;
};

}  // namespace win32_test
