# Installs the build into PREFIX and fails unless the vim files and the VS Code
# extension folder are where docs/editors.md says.
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/install_checks.cmake)

install_afresh()
set(vim ${DATADIR}/vim/vimfiles)
set(vscode ${DATADIR}/${PROJECT}/editors/vscode)
expect_installed(${vim}/ftdetect/zorq.vim ${vim}/syntax/zorqdat.vim ${vim}/syntax/zorqmsg.vim
                 ${vim}/syntax/zorqcmd.vim ${vscode}/package.json ${vscode}/README.md
                 ${vscode}/language-configuration.json
                 ${vscode}/syntaxes/zorq-dat.tmLanguage.json
                 ${vscode}/syntaxes/zorq-msg.tmLanguage.json
                 ${vscode}/syntaxes/zorq-cmd.tmLanguage.json)
