# What the install checks share: a fresh install of the build into PREFIX,
# and the files it must hold.

# Installs the build in BUILD_DIR into PREFIX, emptied first.
function(install_afresh)
  file(REMOVE_RECURSE ${PREFIX})
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                  RESULT_VARIABLE result OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
  endif()
endfunction()

# Fails unless every file named, relative to PREFIX, is there.
function(expect_installed)
  foreach(file ${ARGN})
    if(NOT EXISTS ${PREFIX}/${file})
      message(FATAL_ERROR "not installed: ${file}")
    endif()
  endforeach()
endfunction()
