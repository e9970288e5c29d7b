# Converts a copy of the normal-edition sample with kaldrov, compiles the
# converted sources with quorlexb and fails unless both runs are clean and the
# final files are, byte for byte, those the example compiles to.
#   -DSAMPLE=<sample folder> -DCOMPILED=<the compiled example's folder>
#   -DWORK=<scratch folder> -DQUORLEXB=<program> -DKALDROV=<program>
file(REMOVE_RECURSE ${WORK})
file(COPY ${SAMPLE}/ DESTINATION ${WORK}/normal)
execute_process(COMMAND ${KALDROV} /N LANTERN WORKING_DIRECTORY ${WORK}/normal
                RESULT_VARIABLE result OUTPUT_VARIABLE screen ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "kaldrov LANTERN exits ${result}:\n${screen}\n${errors}")
endif()
file(MAKE_DIRECTORY ${WORK}/big)
foreach(pair DAB:DAT MSB:MSG CMB:CMD)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 from)
  list(GET pair 1 to)
  file(COPY_FILE ${WORK}/normal/LANTERN.${from} ${WORK}/big/LANTERN.${to})
endforeach()
execute_process(COMMAND ${QUORLEXB} /N LANTERN WORKING_DIRECTORY ${WORK}/big
                RESULT_VARIABLE result OUTPUT_VARIABLE screen ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "quorlexb on the converted sample exits ${result}:\n${screen}\n${errors}")
endif()
foreach(extension D$$ DA1 DA2 DA3 DA4 DA5)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/big/LANTERN.${extension}
                          ${COMPILED}/LANTERN.${extension}
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "LANTERN.${extension} of the converted sample differs from the example's")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
