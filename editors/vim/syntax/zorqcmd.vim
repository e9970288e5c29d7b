" Vim syntax file
" Language: ZORQ BIG meta-commands (GAME.CMD; the converter writes it as GAME.CMB)
"
" Between commands every line is skipped, so it is highlighted as a comment.
" A command runs from a line whose first word is COMMAND or C_ to one whose
" first word begins with END_; inside it every line is a token line, and a
" first word that is no token is an illegal token.

if exists('b:current_syntax')
  finish
endif
let s:cpo_save = &cpo
set cpo&vim

syn case ignore
syn sync fromstart
syn iskeyword @,48-57,_,-

" Start of a line up to its first word, and the end of a word.
let s:first = '^[^-0-9A-Za-z_]*'
let s:end = '\%([-0-9A-Za-z_]\)\@!'
let s:header = s:first . '\%(COMMAND\|C_\)' . s:end

syn match zorqcmdComment /^.*$/ contains=zorqcmdTodo
syn keyword zorqcmdTodo contained TODO FIXME XXX

execute 'syn region zorqcmdCommand matchgroup=zorqcmdBlock start=/' . s:header . '/'
      \ 'end=/' . s:first . '\%(NOT[^-0-9A-Za-z_]\+\)\=END_.*$/'
      \ 'contains=zorqcmdHeader,zorqcmdWord,zorqcmdNot,zorqcmdNumber'
" The header's sentence, as the player would type it.
execute 'syn match zorqcmdHeader contained /\%(' . s:header . '\)\@<=.*$/'

" A token line's first word, or the word after a leading NOT.
execute 'syn match zorqcmdWord contained /' . s:first . '\zs[-0-9A-Za-z_]\+/'
      \ 'contains=zorqcmdCondition,zorqcmdConnective,zorqcmdAction'
execute 'syn match zorqcmdNot contained /' . s:first . '\zsNOT' . s:end . '/'
      \ 'nextgroup=zorqcmdNegated skipwhite'
syn match zorqcmdNegated /[-0-9A-Za-z_]\+/ contained
      \ contains=zorqcmdCondition,zorqcmdConnective,zorqcmdAction
syn match zorqcmdNumber /\d\+/ contained

syn keyword zorqcmdConnective contained NOT OR
syn keyword zorqcmdCondition contained
      \ ATLOCATION ATLOCATIONGT ATLOCATIONLT FIRSTVISITTOROOM NEWLIFE ISCARRYINGSOMETHING
      \ ISCARRYINGNOTHING ISWEARINGSOMETHING ISCARRYINGTREASURE ISWEARINGNOTHING
      \ LOADWEIGHTEQUALS LOADWEIGHTGT LOADWEIGHTLT PRESENT ISWEARING ISCARRYING ISNOWHERE
      \ ISSOMEWHERE INROOM ISLOCATED TOGETHER ISON ISOFF ISGROUPMEMBER ISOPEN ISCLOSED ISLOCKED
      \ ISUNLOCKED ISEDIBLE ISDRINKABLE ISPOISONOUS ISMOVABLE NOUNPRESENT NOUNISWEARING
      \ NOUNISCARRYING NOUNISNOWHERE NOUNISSOMEWHERE NOUNINROOM NOUNISLOCATED NOUNISON
      \ NOUNISOFF NOUNISOPEN NOUNISCLOSED NOUNISLOCKED NOUNISUNLOCKED NOUNISEDIBLE
      \ NOUNISDRINKABLE NOUNISPOISONOUS NOUNISMOVABLE NOUNPOINTSEQUALS NOUNPOINTSGT
      \ NOUNPOINTSLT NOUNWEIGHTEQUALS NOUNWEIGHTGT NOUNWEIGHTLT LIGHTPRESENT ROOMNEEDSLIGHT
      \ FLAGON FLAGOFF SCOREEQUALS SCOREGT SCORELT NUMBEREQUALS NUMBERGT NUMBERLT
      \ ANSWERISCORRECT ANSWERISWRONG TURNSEQUALS TURNSGT TURNSLT COUNTEREQUALS COUNTERGT
      \ COUNTERLT VARIABLEEQUALS VARIABLEGT VARIABLELT COMPAREVARIABLES VARIABLECHANCE
      \ NAMEPRESENT NAMEISNUMBER NOUNISNUMBER OBJECTISNUMBER SOMETHINGINSIDE CHANCE
      \ PROMPTFORYES PROMPTFORNO VERBISDIRECTION NOUNISCREATURE OBJECTISCREATURE OBJECTPRESENT
syn keyword zorqcmdAction contained
      \ GOTOROOM GOTORANDOMROOM MAKEVARROOMNUM MAKEVARNOUNNUM MAKEVAROBJECTNUM GOTOVARIABLEROOM
      \ SENDTOVARIABLEROOM GETVARIABLEIT PRINTVARIABLEMESSAGE GETIT WEARIT DROPIT REMOVEIT
      \ GETNOUN WEARNOUN DROPNOUN REMOVENOUN DROPEVERYTHING REMOVEEVERYTHING KILLPLAYER
      \ PUTINCURRENTROOM SENDTOROOM PUTNOUNINCURRENTROOM SENDNOUNTOROOM SENDALLTOROOM
      \ SENDTREASURESTOROOM RELOCATEALL DESTROY DESTROYNOUN SWAPLOCATIONS SENDTOITEM
      \ SENDNOUNTOITEM ADDTOGROUP REMOVEFROMGROUP MOVETHEGROUP REDIRECTTO RANDOMMESSAGE
      \ SHOWCONTENTS OPENIT CLOSEIT LOCKIT UNLOCKIT OPENNOUN CLOSENOUN LOCKNOUN UNLOCKNOUN
      \ SHOWSCORE PLUSSCORE MINUSSCORE SHOWINVENTORY WAITFORRETURN TIMEPASSES DELAY CLEARSCREEN
      \ DESCRIBETHING LOOKATROOM PRINTMESSAGE BLANKLINE TONE GETNUMBERINPUT ASKQUESTION
      \ CHANGEPASSAGEWAY TURNFLAGON TURNFLAGOFF TOGGLEFLAG TURNCOUNTERON TURNCOUNTEROFF
      \ SETVARIABLETO ADDTOVARIABLE SUBTRACTFROMVARIABLE ADDVARIABLES SUBTRACTVARIABLES
      \ RANDOMVARIABLE NOUNTOVARIABLE OBJECTTOVARIABLE WINGAME ENDGAME QUITTHISCMD QUITALLCMDS
      \ DONEWITHTURN

hi def link zorqcmdComment Comment
hi def link zorqcmdTodo Todo
hi def link zorqcmdBlock Structure
hi def link zorqcmdHeader Identifier
hi def link zorqcmdWord Error
hi def link zorqcmdNegated Error
hi def link zorqcmdNot Operator
hi def link zorqcmdConnective Operator
hi def link zorqcmdCondition Conditional
hi def link zorqcmdAction Statement
hi def link zorqcmdNumber Number

let b:current_syntax = 'zorqcmd'
let &cpo = s:cpo_save
unlet s:cpo_save
