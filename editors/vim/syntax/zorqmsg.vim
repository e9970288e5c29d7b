" Vim syntax file
" Language: ZORQ BIG messages (GAME.MSG; the converter writes it as GAME.MSB)
"
" A message runs from a line whose first word is MESSAGE to a line that
" begins with END_; its lines are shown as they stand. Every line between
" messages is skipped, so it is highlighted as a comment.

if exists('b:current_syntax')
  finish
endif
let s:cpo_save = &cpo
set cpo&vim

syn case ignore
syn sync fromstart

let s:header = '^[^-0-9A-Za-z_]*MESSAGE\%([-0-9A-Za-z_]\)\@!'

syn match zorqmsgComment /^.*$/ contains=zorqmsgTodo
syn keyword zorqmsgTodo contained TODO FIXME XXX

execute 'syn region zorqmsgMessage matchgroup=zorqmsgBlock start=/' . s:header . '/'
      \ 'end=/^END_.*$/ contains=zorqmsgHeader'
" The rest of the header line; the reader takes its first number only.
execute 'syn match zorqmsgHeader contained /\%(' . s:header . '\)\@<=.*$/ contains=zorqmsgNumber'
syn match zorqmsgNumber /\%(^\D*\)\@<=\d\+/ contained

hi def link zorqmsgComment Comment
hi def link zorqmsgTodo Todo
hi def link zorqmsgBlock Structure
hi def link zorqmsgMessage String
hi def link zorqmsgNumber Number

let b:current_syntax = 'zorqmsg'
let &cpo = s:cpo_save
unlet s:cpo_save
