# Started with no graphical display to reach, quorvel ends with status 1 and says what it needs,
# and does not abort (status 134, a core dump): once with no display named at all, as over ssh
# without X forwarding, and once with one named that does not answer.
# Run as: cmake -DPROGRAM=<quorvel> -P no_display.cmake
set(no_display -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
foreach(environment IN ITEMS "nothing named" "DISPLAY=:9999")
  if(environment STREQUAL "nothing named")
    set(named "")
  else()
    set(named "${environment}")
  endif()
  execute_process(COMMAND env ${no_display} ${named} ${PROGRAM}
                  RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET TIMEOUT 60)
  if(NOT status STREQUAL "1")
    message(SEND_ERROR "${environment}: status '${status}', not 1\n${errors}")
  endif()
  foreach(words IN ITEMS "Quorvel needs a graphical display" "QT_QPA_PLATFORM=offscreen")
    string(FIND "${errors}" "${words}" at)
    if(at EQUAL -1)
      message(SEND_ERROR "${environment}: no '${words}' in:\n${errors}")
    endif()
  endforeach()
endforeach()
