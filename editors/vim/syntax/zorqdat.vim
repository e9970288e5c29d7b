" Vim syntax file
" Language: ZORQ BIG world source (GAME.DAT; the converter writes it as GAME.DAB)
"
" The compiler reads a line's first word as its keyword, after skipping
" whatever cannot be part of a word, and ignores every line whose first word
" is no keyword where it stands: such lines are highlighted as comments.

if exists('b:current_syntax')
  finish
endif
let s:cpo_save = &cpo
set cpo&vim

syn case ignore
syn sync fromstart

" Start of a line up to its first word, and the end of a word.
let s:first = '^[^-0-9A-Za-z_]*'
let s:end = '\%([-0-9A-Za-z_]\)\@!'

" A pattern for a line whose first word is one of the words.
function! s:FirstWord(words) abort
  return s:first . '\%(' . join(a:words, '\|') . '\)' . s:end
endfunction

" Defines a match GROUP for lines whose first word is one of the words, with
" the line's first number after it; further arguments are syntax options.
function! s:Statement(group, words, ...) abort
  execute 'syn match' a:group '/' . s:FirstWord(a:words) . '/'
        \ 'nextgroup=zorqdatArgument' join(a:000)
endfunction

syn match zorqdatComment /^.*$/ contains=zorqdatTodo
syn keyword zorqdatTodo contained TODO FIXME XXX

" The rest of a statement line; the reader takes its first number only.
syn match zorqdatArgument /.*$/ contained contains=zorqdatNumber
syn match zorqdatNumber /\%(^\D*\)\@<=\d\+/ contained

call s:Statement('zorqdatStatement',
      \ ['STARTING_ROOM', 'RESURRECTION_ROOM', 'TREASURE_ROOM', 'MAX_LIVES', 'MAXIMUM_SCORE'])

" QUESTION n text, ANSWER n text: the text follows the number.
execute 'syn match zorqdatStatement /' . s:FirstWord(['QUESTION', 'ANSWER']) . '/'
      \ 'nextgroup=zorqdatQuestionNumber'
syn match zorqdatQuestionNumber /\D*\d*/ contained contains=zorqdatNumber
      \ nextgroup=zorqdatQuestionText
syn match zorqdatQuestionText /.*$/ contained

" Description blocks: every line up to one that begins with END_ is text.
let s:descriptions = ['ROOM_DESCR', 'SPECIAL', 'HELP', 'NOUN_DESCR', 'PLAY_DESCR', 'PUSH_DESCR',
      \ 'PULL_DESCR', 'TURN_DESCR', 'TEXT', 'CREATURE_DESCR', 'INTRODUCTION', 'INTRO']
execute 'syn region zorqdatDescription matchgroup=zorqdatBlock'
      \ 'start=/' . s:FirstWord(s:descriptions) . '/'
      \ 'end=/^END_.*$/ contains=zorqdatDescriptionHeader'
execute 'syn match zorqdatDescriptionHeader contained'
      \ '/\%(' . s:FirstWord(s:descriptions) . '\)\@<=.*$/ contains=zorqdatNumber'

" The verb synonym block: each line names a built-in verb, then its words.
execute 'syn region zorqdatVerbs matchgroup=zorqdatBlock'
      \ 'start=/' . s:FirstWord(['VERB', 'VERBS', 'SYNONYM', 'SYNONYMS']) . '.*$/'
      \ 'end=/^END_.*$/ contains=zorqdatVerb'
syn match zorqdatVerb /^\s*[-0-9A-Za-z_]\+/ contained

" Room, noun and creature blocks, up to the line whose first word ends them.
" Inside, a line whose first word is no keyword of the block is ignored.
function! s:Block(name, closing, keywords, fixed) abort
  let l:group = 'zorqdat' . a:name
  let l:header = s:FirstWord([toupper(a:name)])
  execute 'syn region' l:group 'matchgroup=zorqdatBlock'
        \ 'start=/' . l:header . '/'
        \ 'end=/' . s:FirstWord([a:closing]) . '.*$/'
        \ 'contains=zorqdatBlockHeader,zorqdatBlockComment,' . l:group . 'Keyword,' . l:group . 'Fixed'
  execute 'syn match' l:group . 'Keyword contained'
        \ '/' . s:FirstWord(a:keywords) . '/ nextgroup=zorqdatArgument'
  " The fixed lines after the header are taken as they stand, keywords or not.
  execute 'syn match' l:group . 'Fixed contained'
        \ '/\%(' . l:header . '.*\n\)\@<=' . a:fixed
endfunction

syn match zorqdatBlockComment /^.*$/ contained contains=zorqdatTodo
execute 'syn match zorqdatBlockHeader contained'
      \ '/\%(' . s:FirstWord(['ROOM', 'NOUN', 'CREATURE']) . '\)\@<=.*$/ contains=zorqdatNumber'

" A room's one fixed line is its name.
call s:Block('Room', 'END_ROOM',
      \ ['NORTH', 'N', 'SOUTH', 'S', 'EAST', 'E', 'WEST', 'W', 'NORTHEAST', 'NE', 'NORTHWEST', 'NW',
      \  'SOUTHEAST', 'SE', 'SOUTHWEST', 'SW', 'UP', 'U', 'DOWN', 'D', 'ENTER', 'EXIT', 'SPECIAL',
      \  'KEY', 'LOCKED_DOOR', 'ROOM_SYNONYMS', 'PLAYER_DEAD', 'GAME_END', 'GAME_WON',
      \  'GAME_WIN', 'LIGHT', 'SCORE', 'POINTS'],
      \ '.*$/')
" These four set a flag only when they are the whole line.
syn match zorqdatRoomKeyword contained /^ *\%(KILLPLAYER\|GAME-END\|GAME-WON\|GAME-WIN\) *$/
" A noun's and a creature's fixed lines are the name, the adjective and the
" short description.
call s:Block('Noun', 'END_NOUN',
      \ ['WEIGHT', 'SIZE', 'LOCATION', 'KEY', 'SCORE', 'POINTS', 'IS_GUN', 'CAN_SHOOT', 'NUM_SHOTS',
      \  'BULLETS', 'NOUN_SYNONYMS', 'POSITION', 'READABLE', 'UNREADABLE', 'TOUCHABLE', 'PUSHABLE',
      \  'TURNABLE', 'PLAYABLE', 'PULLABLE', 'PLURAL', 'ON', 'OFF', 'CLOSEABLE', 'CLOSABLE',
      \  'UNCLOSEABLE', 'UNCLOSABLE', 'WEARABLE', 'UNWEARABLE', 'OPEN', 'CLOSED', 'LOCKABLE',
      \  'UNLOCKABLE', 'LOCKED', 'UNLOCKED', 'EDIBLE', 'INEDIBLE', 'DRINKABLE', 'UNDRINKABLE',
      \  'POISONOUS', 'NONPOISONOUS', 'NON-POISONOUS', 'MOVEABLE', 'MOVABLE', 'UNMOVEABLE',
      \  'UNMOVABLE', 'IS_LIGHT', 'LIGHT', 'GAME_WIN'],
      \ '.*\n.*\n/ nextgroup=zorqdatShortDescription')
call s:Block('Creature', 'END_CREATURE',
      \ ['LOCATION', 'WEAPON', 'POINTS', 'CREATURE_SYNONYMS', 'GROUPMEMBER', 'HOSTILE', 'FRIENDLY',
      \  'FEMALE', 'WOMAN', 'MALE', 'MAN', '[-0-9A-Za-z_]*THRESH[-0-9A-Za-z_]*'],
      \ '.*\n.*\n/ nextgroup=zorqdatShortDescription')
syn match zorqdatShortDescription /^.*$/ contained

hi def link zorqdatComment Comment
hi def link zorqdatBlockComment Comment
hi def link zorqdatTodo Todo
hi def link zorqdatNumber Number
hi def link zorqdatStatement Statement
hi def link zorqdatQuestionText String
hi def link zorqdatBlock Structure
hi def link zorqdatDescription String
hi def link zorqdatVerb Function
hi def link zorqdatRoomKeyword Statement
hi def link zorqdatNounKeyword Statement
hi def link zorqdatCreatureKeyword Statement
hi def link zorqdatRoomFixed Identifier
hi def link zorqdatNounFixed Identifier
hi def link zorqdatCreatureFixed Identifier
hi def link zorqdatShortDescription String

delfunction s:FirstWord
delfunction s:Statement
delfunction s:Block
let b:current_syntax = 'zorqdat'
let &cpo = s:cpo_save
unlet s:cpo_save
