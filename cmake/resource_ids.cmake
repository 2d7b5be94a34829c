# A resource identifier as res/resource.h defines it, for what cannot include a C++ header: the
# Windows resource script, and the Qt resources' prefix, bind the icon under the same number.
function(quorvel_resource_id name out_var)
  file(STRINGS ${PROJECT_SOURCE_DIR}/res/resource.h id_line REGEX " ${name} = ")
  string(REGEX MATCH "= ([0-9]+)" id_match "${id_line}")
  if(id_match STREQUAL "")
    message(FATAL_ERROR "res/resource.h defines no number for ${name}")
  endif()
  set(${out_var} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
