# Fails when a source or header of the program keeps a toolkit outside its backend:
#  - outside the Qt backend (platform/qt/): a Qt header, or a Qt type, macro or namespace;
#  - outside the Windows folders (win32/): <windows.h> or another Windows header, or a Windows
#    type such as HWND or LPARAM;
#  - under platform/: a header of res/, whose words and ids belong to the dialog above the seam.
# Run as
#   cmake -DSOURCE_DIR=<the project's folder> -P toolkit_stays_in_backend.cmake
# The tests of a backend may use its toolkit; they are not looked at. The dialog's behaviour tests
# and their driver's interface are written for every backend, and are.

set(qt_include "#[ \t]*include[ \t]*<Q")
set(qt_name "(^|[^A-Za-z0-9_])(Q[A-Z][a-z][A-Za-z]*|Qt::|Q_[A-Z]+|q[A-Z][a-z]+[A-Za-z]*\\()")
set(win32_include
    "#[ \t]*include[ \t]*<([Ww]indows|[Ww]indowsx|commctrl|shellapi|shlobj|uxtheme)\\.h>")
set(win32_types "HWND|HDC|HINSTANCE|HMODULE|HBITMAP|HFONT|HBRUSH|HPEN|HGDIOBJ|HICON|HMENU|HDROP")
string(APPEND win32_types "|HANDLE|HRESULT|LPARAM|WPARAM|LRESULT|DWORD|UINT|LPCWSTR|LPWSTR|WCHAR")
string(APPEND win32_types "|LOGFONTW")
set(win32_name "(^|[^A-Za-z0-9_])(${win32_types})([^A-Za-z0-9_]|$)")
set(res_include "#[ \t]*include[ \t]*\"res/")
# A comment may name a type to explain what the code does in its place.
set(comment_line "^[ \t]*//")

set(toolkit_free app dialog paint platform res tle tests/dialog/behaviour)
set(system_free ${toolkit_free} base cli gp sgp4)

# The sources of `folders` outside any folder named `backend`.
function(sources_outside backend out)
  set(patterns "")
  foreach(folder IN LISTS ARGN)
    list(APPEND patterns ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  endforeach()
  file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} ${patterns})
  list(FILTER found EXCLUDE REGEX "(^|/)${backend}/")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

set(found "")
# Appends to `found` each line of `sources` that matches `pattern`, under the heading `what`.
function(refuse what pattern)
  set(lines_found "")
  foreach(source IN LISTS ARGN)
    file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "${pattern}")
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "${comment_line}")
        string(APPEND lines_found "  ${source}: ${line}\n")
      endif()
    endforeach()
  endforeach()
  if(lines_found)
    set(found "${found}${what}:\n${lines_found}" PARENT_SCOPE)
  endif()
endfunction()

sources_outside(qt qt_free ${toolkit_free} tests/dialog/driver)
refuse("Qt outside platform/qt/" "${qt_include}|${qt_name}" ${qt_free})
sources_outside(win32 win32_free ${system_free} tests/dialog/driver)
refuse("Windows outside the win32/ folders" "${win32_include}|${win32_name}" ${win32_free})
file(GLOB_RECURSE platform_sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/platform/*.h ${SOURCE_DIR}/platform/*.cpp)
refuse("res/ under platform/" "${res_include}" ${platform_sources})

if(found)
  message(FATAL_ERROR "${found}")
endif()
