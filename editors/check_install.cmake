# Installs the build into PREFIX and fails unless the vim files and the VS Code
# extension folder are where docs/editors.md says.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(vim ${DATADIR}/vim/vimfiles)
set(vscode ${DATADIR}/${PROJECT}/editors/vscode)
foreach(file ${vim}/ftdetect/zorq.vim ${vim}/syntax/zorqdat.vim ${vim}/syntax/zorqmsg.vim
             ${vim}/syntax/zorqcmd.vim ${vscode}/package.json ${vscode}/README.md
             ${vscode}/language-configuration.json
             ${vscode}/syntaxes/zorq-dat.tmLanguage.json
             ${vscode}/syntaxes/zorq-msg.tmLanguage.json
             ${vscode}/syntaxes/zorq-cmd.tmLanguage.json)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
