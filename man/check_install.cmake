# Installs the build into PREFIX and fails unless the programs, their manual
# pages and the authors' manual are where a packager expects them.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(file bin/quorlexb bin/kaldrov ${MANDIR}/man1/quorlexb.1 ${MANDIR}/man1/kaldrov.1
             ${DOCDIR}/manual.md)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
foreach(program bin/quorlexb bin/kaldrov)
  execute_process(COMMAND ${PREFIX}/${program} --version RESULT_VARIABLE result OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${program} --version exits ${result}")
  endif()
endforeach()
