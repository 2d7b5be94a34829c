# Fails when a source or header of the program outside the backend folders (platform/qt/) includes
# a Qt header or names a Qt type, macro or namespace. Run as
#   cmake -DSOURCE_DIR=<the project's folder> -P toolkit_stays_in_backend.cmake
# The tests of a backend may use its toolkit; they are not looked at. The dialog's behaviour tests
# and their driver's interface are written for every backend, and are.

set(qt_include "#[ \t]*include[ \t]*<Q")
set(qt_name "(^|[^A-Za-z0-9_])(Q[A-Z][a-z][A-Za-z]*|Qt::|Q_[A-Z]+|q[A-Z][a-z]+[A-Za-z]*\\()")

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/app/*.cpp
     ${SOURCE_DIR}/dialog/*.h ${SOURCE_DIR}/dialog/*.cpp
     ${SOURCE_DIR}/paint/*.h ${SOURCE_DIR}/paint/*.cpp
     ${SOURCE_DIR}/platform/*.h ${SOURCE_DIR}/platform/*.cpp
     ${SOURCE_DIR}/res/*.h
     ${SOURCE_DIR}/tle/*.h ${SOURCE_DIR}/tle/*.cpp
     ${SOURCE_DIR}/tests/dialog/behaviour/*.h ${SOURCE_DIR}/tests/dialog/behaviour/*.cpp
     ${SOURCE_DIR}/tests/dialog/driver/*.h)

set(found "")
foreach(source IN LISTS sources)
  if(source MATCHES "(^|/)qt/")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "${qt_include}|${qt_name}")
  foreach(line IN LISTS lines)
    string(APPEND found "  ${source}: ${line}\n")
  endforeach()
endforeach()

if(found)
  message(FATAL_ERROR "Qt outside platform/qt/:\n${found}")
endif()
