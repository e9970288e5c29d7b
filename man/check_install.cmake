# Installs the build into PREFIX and fails unless the programs, their manual
# pages, the authors' manual, the example game, the normal-edition sample and
# the bash completion are where a packager expects them, and the installed
# programs compile a copy of the example and convert a copy of the sample.
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/install_checks.cmake)

install_afresh()
set(examples ${DOCDIR}/examples)
expect_installed(bin/quorlexb bin/kaldrov ${MANDIR}/man1/quorlexb.1.gz ${MANDIR}/man1/kaldrov.1.gz
                 ${DOCDIR}/manual.md ${DOCDIR}/copyright ${DOCDIR}/changelog.gz
                 ${examples}/LANTERN.DAT ${examples}/LANTERN.MSG ${examples}/LANTERN.CMD
                 ${examples}/normal-edition/LANTERN.DA1 ${examples}/normal-edition/LANTERN.D$$
                 share/bash-completion/completions/quorlexb
                 share/bash-completion/completions/kaldrov)
foreach(program bin/quorlexb bin/kaldrov)
  execute_process(COMMAND ${PREFIX}/${program} --version RESULT_VARIABLE result OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${program} --version exits ${result}")
  endif()
endforeach()

# Runs an installed program on a copy of an installed game and fails unless it
# does its whole job without a diagnostic and writes the file named.
function(run_on_copy program folder game written)
  set(work ${PREFIX}/try/${program})
  file(REMOVE_RECURSE ${work})
  file(COPY ${PREFIX}/${folder}/ DESTINATION ${work})
  execute_process(COMMAND ${PREFIX}/bin/${program} /N ${game} WORKING_DIRECTORY ${work}
                  RESULT_VARIABLE result OUTPUT_VARIABLE screen ERROR_VARIABLE errors)
  if(NOT result EQUAL 0 OR NOT EXISTS ${work}/${written})
    message(FATAL_ERROR "${program} ${game} exits ${result}:\n${screen}\n${errors}")
  endif()
endfunction()
run_on_copy(quorlexb ${examples} LANTERN LANTERN.DA5)
run_on_copy(kaldrov ${examples}/normal-edition LANTERN LANTERN.CMB)
