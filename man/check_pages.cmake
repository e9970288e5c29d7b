# Formats each manual page with every groff warning switched on; any warning fails.
foreach(page ${PAGES})
  execute_process(COMMAND ${GROFF} -man -ww -z ${page}
                  RESULT_VARIABLE result ERROR_VARIABLE warnings)
  if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "${page}: ${warnings}")
  endif()
endforeach()
