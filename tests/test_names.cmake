# Fails when ctest lists a test under a name that says nothing of what it checks: a
# parameterised case known only by its index ("/0"), or one with GoogleTest's print of its
# parameter appended ("# GetParam() = 80-byte object <...>"), whose bytes and pointers differ from
# build to build.
# Run as: cmake -DCTEST=<ctest> -DBUILD_DIR=<build tree> -P test_names.cmake
execute_process(COMMAND ${CTEST} -N --test-dir ${BUILD_DIR}
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest -N failed (${status})")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]*" tests "${listing}")
set(unreadable "")
foreach(test IN LISTS tests)
  if(test MATCHES "GetParam\\(\\)|/[0-9]+$")
    string(APPEND unreadable "  ${test}\n")
  endif()
endforeach()
list(LENGTH tests count)
if(count LESS 10)
  message(FATAL_ERROR "ctest listed only ${count} tests:\n${listing}")
endif()
if(unreadable)
  message(FATAL_ERROR "tests without a readable name:\n${unreadable}")
endif()
