# The parsers that the GP data readers stand on, as two targets:
#   gp_expat      expat, the streaming XML parser: an <ndm> of any length in bounded memory
#   gp_rapidjson  RapidJSON, header-only, for its SAX Reader over a JSON array of any length
# Natively both are Debian's packages (libexpat1-dev, rapidjson-dev). The Windows cross build
# uses RapidJSON's headers as they are, and compiles expat as a static library from Debian's
# source package, which scripts/setup.sh unpacks under build/deb-src/expat.

if(CMAKE_CROSSCOMPILING)
  set(QUORVEL_EXPAT_SOURCE_PARENT ${PROJECT_SOURCE_DIR}/build/deb-src/expat
      CACHE PATH "Where Debian's source package of expat is unpacked (by scripts/setup.sh)")
  file(GLOB expatSourceTrees LIST_DIRECTORIES true ${QUORVEL_EXPAT_SOURCE_PARENT}/expat-*/expat)
  list(SORT expatSourceTrees COMPARE NATURAL ORDER DESCENDING)
  list(GET expatSourceTrees 0 expatSourceTree)
  if(NOT EXISTS "${expatSourceTree}/lib/xmlparse.c")
    message(FATAL_ERROR "No expat sources under ${QUORVEL_EXPAT_SOURCE_PARENT}: run scripts/setup.sh")
  endif()
  # expat's own build, as a static library alone: no tool, example, test or install rule.
  # Its other settings keep their defaults, which are those of Debian's native library, so
  # that both builds parse alike. Debian's patches test `#if XML_DTD == 1`, as its own build
  # defines it, where expat's CMake config defines XML_DTD empty: DTD support (which holds
  # the guards against entity expansion) is switched on the way Debian's build does.
  set(EXPAT_SHARED_LIBS OFF CACHE BOOL "" FORCE)
  foreach(part TOOLS EXAMPLES TESTS DOCS FUZZERS PKGCONFIG)
    set(EXPAT_BUILD_${part} OFF CACHE BOOL "" FORCE)
  endforeach()
  set(EXPAT_ENABLE_INSTALL OFF CACHE BOOL "" FORCE)
  set(EXPAT_DTD OFF CACHE BOOL "" FORCE)
  add_subdirectory(${expatSourceTree} expat EXCLUDE_FROM_ALL SYSTEM)
  target_compile_definitions(expat PRIVATE XML_DTD=1)
  add_library(gp_expat INTERFACE)
  target_link_libraries(gp_expat INTERFACE expat)

  # The headers of Debian's rapidjson-dev, seen through a folder of their own so that the rest
  # of /usr/include, the build machine's C library among it, stays out of the Windows build.
  set(rapidjsonIncludes ${CMAKE_BINARY_DIR}/rapidjson-include)
  file(MAKE_DIRECTORY ${rapidjsonIncludes})
  if(NOT EXISTS /usr/include/rapidjson/reader.h)
    message(FATAL_ERROR "No RapidJSON headers in /usr/include/rapidjson: run scripts/setup.sh")
  endif()
  file(CREATE_LINK /usr/include/rapidjson ${rapidjsonIncludes}/rapidjson SYMBOLIC)
else()
  find_package(EXPAT REQUIRED)
  add_library(gp_expat INTERFACE)
  target_link_libraries(gp_expat INTERFACE EXPAT::EXPAT)

  find_path(rapidjsonIncludes rapidjson/reader.h REQUIRED)
endif()

# expat.h declares the limits on entity amplification only where XML_DTD is defined.
target_compile_definitions(gp_expat INTERFACE XML_DTD=1)

add_library(gp_rapidjson INTERFACE)
target_include_directories(gp_rapidjson SYSTEM INTERFACE ${rapidjsonIncludes})
