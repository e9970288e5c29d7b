" ZORQ BIG game sources: GAME.DAT, GAME.MSG, GAME.CMD, and the converter's
" GAME.DAB, GAME.MSB, GAME.CMB, in any letter case.
"
" These extensions belong to many other kinds of file (.DAT and .CMD above
" all), so a file is taken for a game source by its content only: the
" converter's title line at the top, or, within the first 200 lines, a line
" that opens a block of the language and a later line that closes one. The
" filetype is then set over any other that the extension gave.

function! s:ZorqDetect(filetype, openers, closer) abort
  let l:lines = getline(1, 200)
  let l:title = match(l:lines[0:4], '^REM  ----  The .* Adventure  \*\.\a\a\a file')
  let l:open = match(l:lines, '\c^[^-0-9A-Za-z_]*\%(' . a:openers . '\)\%([-0-9A-Za-z_]\)\@!')
  if l:title >= 0 || (l:open >= 0 && match(l:lines, '\c' . a:closer, l:open + 1) >= 0)
    execute 'setlocal filetype=' . a:filetype
  endif
endfunction

autocmd BufRead *.[Dd][Aa][TtBb] call s:ZorqDetect('zorqdat',
      \ 'ROOM\|NOUN\|CREATURE\|ROOM_DESCR\|SPECIAL\|HELP\|NOUN_DESCR\|PLAY_DESCR\|PUSH_DESCR'
      \ . '\|PULL_DESCR\|TURN_DESCR\|TEXT\|CREATURE_DESCR\|INTRODUCTION\|INTRO'
      \ . '\|VERBS\=\|SYNONYMS\=', '^[^-0-9A-Za-z_]*END_\|^END_')
autocmd BufRead *.[Mm][Ss][GgBb] call s:ZorqDetect('zorqmsg', 'MESSAGE', '^END_')
autocmd BufRead *.[Cc][Mm][DdBb] call s:ZorqDetect('zorqcmd', 'COMMAND\|C_',
      \ '^[^-0-9A-Za-z_]*END_')
