# Configures the source tree as if GoogleTest were not installed and fails
# unless configuring says that the tests are off and why, and still offers the
# programs and the example but no test program.
#   -DSOURCE=<source root> -DWORK=<scratch build folder> -DGENERATOR=<generator>
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK} -G ${GENERATOR}
                        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring without GoogleTest failed:\n${output}")
endif()
string(FIND "${output}" "Tests: off, GoogleTest was not found" at)
if(at EQUAL -1)
  message(FATAL_ERROR "configuring does not say that the tests are off:\n${output}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK} --target help
                RESULT_VARIABLE result OUTPUT_VARIABLE targets)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "listing the targets failed")
endif()
foreach(target quorlexb kaldrov example)
  if(NOT targets MATCHES "(^|\n)${target}:")
    message(FATAL_ERROR "no target ${target} without GoogleTest:\n${targets}")
  endif()
endforeach()
foreach(target common_tests compiler_tests converter_tests end_to_end_tests)
  if(targets MATCHES "(^|\n)${target}:")
    message(FATAL_ERROR "test target ${target} without GoogleTest")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
