# Readies Wine for the Windows tests, before any of them starts: a server for the prefix that
# stays up until the fixture's cleanup ends it (wineserver -k), and the prefix made, or brought
# up to date, by one wineboot. Wine's own services then start here, once, instead of with
# whichever test happens to come first and alongside the others; started here, they hold only
# this step's output files open, never a test's, which CTest would wait on.
# Run as: cmake -DWINE=<wine64> -DWINESERVER=<wineserver> -DLOG=<file> -P start_wine.cmake,
# with WINEPREFIX set.
if(NOT DEFINED ENV{WINEPREFIX})
  message(FATAL_ERROR "WINEPREFIX is not set")
endif()
file(MAKE_DIRECTORY $ENV{WINEPREFIX})
# A server left by a run that was cut short would serve this one in whatever state it is in.
execute_process(COMMAND ${WINESERVER} -k OUTPUT_QUIET ERROR_QUIET)
execute_process(COMMAND ${WINESERVER} -p INPUT_FILE /dev/null OUTPUT_FILE /dev/null
                ERROR_FILE /dev/null RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wineserver -p failed (${status})")
endif()
execute_process(COMMAND ${WINE} wineboot --init INPUT_FILE /dev/null OUTPUT_FILE ${LOG}
                ERROR_FILE ${LOG} RESULT_VARIABLE status TIMEOUT 300)
if(NOT status EQUAL 0)
  file(READ ${LOG} said)
  message(FATAL_ERROR "wineboot --init failed (${status}):\n${said}")
endif()
# After wineboot, which writes Wine's own debugger settings back when it updates the prefix.
execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/wine_without_debugger.sh ${WINE}
                INPUT_FILE /dev/null RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wine_without_debugger.sh failed (${status})")
endif()
