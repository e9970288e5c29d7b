# Makes the normal-edition sample: compiles a copy of the example with
# quorlexb, which must be clean, and renumbers it with make_normal_sample.
#   -DEXAMPLES=<examples folder> -DWORK=<scratch folder> -DOUT=<sample folder>
#   -DQUORLEXB=<program> -DMAKE_NORMAL_SAMPLE=<program>
file(REMOVE_RECURSE ${WORK} ${OUT})
file(COPY ${EXAMPLES}/ DESTINATION ${WORK})
execute_process(COMMAND ${QUORLEXB} /N LANTERN WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE result OUTPUT_VARIABLE screen ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "quorlexb LANTERN exits ${result}:\n${screen}\n${errors}")
endif()
execute_process(COMMAND ${MAKE_NORMAL_SAMPLE} ${WORK} LANTERN ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make_normal_sample exits ${result}")
endif()
