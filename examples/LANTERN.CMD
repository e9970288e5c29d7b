REM ====================================================================
REM  THE LANTERN -- meta-commands.
REM
REM  A meta-command is a rule the game tries when the player's sentence
REM  matches its header.  It is a block:
REM
REM    COMMAND verb noun preposition object    (or C_ instead of COMMAND)
REM    token line
REM    token line
REM    ...
REM    END_COMMAND                             (any word beginning END_)
REM
REM  The header is a sentence like the ones the player types.  The
REM  compiler reduces it to a verb, a noun and an object, just as the game
REM  reduces the player's input: TAKE and PICK UP become GET, L becomes
REM  LOOK, LOOK AT becomes EXAMINE, THE and A are dropped, an adjective is
REM  merged into its noun, and the words given in the verb list of
REM  LANTERN.DAT stand for their verbs.  A part the header leaves out is
REM  stored as ANY; a header with no words at all matches any sentence.
REM
REM  Each token line starts with a condition or an action, followed by
REM  its numbers (rooms, nouns, messages, flags...).  The tokens are taken
REM  in order: a condition that fails ends the rule, and each action is
REM  carried out when the conditions before it held.  OR on a line of its
REM  own joins two conditions; NOT in front of a condition turns it round.
REM  Anything after the numbers is ignored, which is how the short notes
REM  after ";" below work.  Inside a command EVERY line is a token line,
REM  so comments like this one go between commands.  A rule holds at most
REM  30 numbers: each token takes one, plus one for each of its arguments.
REM
REM  Flags used by this game:
REM    1  the great lantern is lit
REM    3  the lighthouse door is unlocked
REM    4  the great lantern has been filled with oil
REM ====================================================================

REM --------------------------------------------------------------------
REM  Every turn.  A header with no words matches whatever the player
REM  types, so these rules are looked at on every turn.
REM --------------------------------------------------------------------
COMMAND
TURNSGT 200                 ; the ship reaches the reef
FLAGOFF 1                   ; and the lantern is still dark
PRINTMESSAGE 1
ENDGAME
END_COMMAND

REM  The gull on the gallery is after anything shiny.
COMMAND
PRESENT 500                 ; the gull is here
ISCARRYING 310              ; the player has the shell
CHANCE 25                   ; one turn in four
SENDTOROOM 310 10           ; the shell goes back to the beach
PRINTMESSAGE 2
END_COMMAND

REM --------------------------------------------------------------------
REM  Lights.  LIGHT LAMP is a built-in verb; this rule only stops it when
REM  the player has no matches.  NOT turns the condition round.
REM --------------------------------------------------------------------
COMMAND LIGHT THE LAMP
NOT ISCARRYING 301          ; no matches
PRINTMESSAGE 3
DONEWITHTURN
END_COMMAND

REM --------------------------------------------------------------------
REM  The bedroom.  LOOK UNDER BED is stored as verb LOOK, noun BED and
REM  object BED.  The first rule works once: the key is nowhere until it
REM  has been found.  After that the second rule answers.
REM --------------------------------------------------------------------
COMMAND LOOK UNDER THE BED
ATLOCATION 13
ISNOWHERE 315               ; the iron key is not in play yet
SENDTOROOM 315 13           ; put it in the bedroom
PRINTMESSAGE 4
DONEWITHTURN
END_COMMAND

COMMAND LOOK UNDER BED
ATLOCATION 13
PRINTMESSAGE 5
DONEWITHTURN
END_COMMAND

REM --------------------------------------------------------------------
REM  The lighthouse door.  DOOR is one of the words every game knows as a
REM  noun, so it needs no NOUN block.  Flag 3 remembers that the door has
REM  been unlocked.
REM --------------------------------------------------------------------
COMMAND ENTER
ATLOCATION 6
FLAGOFF 3
PRINTMESSAGE 6
DONEWITHTURN
END_COMMAND

COMMAND UNLOCK DOOR
ATLOCATION 6
FLAGOFF 3
ISCARRYING 304              ; the brass key
TURNFLAGON 3
PRINTMESSAGE 7
DONEWITHTURN
END_COMMAND

COMMAND UNLOCK DOOR
ATLOCATION 6
FLAGOFF 3
PRINTMESSAGE 8
DONEWITHTURN
END_COMMAND

REM  REDIRECTTO hands the turn to another sentence: OPEN DOOR at the
REM  lighthouse is treated exactly like UNLOCK DOOR.
COMMAND OPEN DOOR
ATLOCATION 6
FLAGOFF 3
REDIRECTTO UNLOCK DOOR
END_COMMAND

REM --------------------------------------------------------------------
REM  Tam the ferryman.  TALK TO FERRYMAN is stored as TELL FERRYMAN.
REM  He asks question 1 of LANTERN.DAT; a right answer earns the brass
REM  key.  The rules are tried in order, so the later ones answer when
REM  the earlier ones do not apply.
REM --------------------------------------------------------------------
COMMAND TALK TO THE FERRYMAN
PRESENT 501
ISNOWHERE 304               ; he still has the key
ASKQUESTION 1
ANSWERISCORRECT
SENDTOROOM 304 1            ; the key, to the player
PRINTMESSAGE 9
DONEWITHTURN
END_COMMAND

COMMAND TALK TO FERRYMAN
PRESENT 501
ISNOWHERE 304
PRINTMESSAGE 10
DONEWITHTURN
END_COMMAND

COMMAND TALK TO FERRYMAN
PRESENT 501
PRINTMESSAGE 11
DONEWITHTURN
END_COMMAND

REM  ASK FERRYMAN ABOUT KEY leads to the same conversation.
COMMAND ASK FERRYMAN ABOUT KEY
REDIRECTTO TALK TO FERRYMAN
END_COMMAND

REM  A sentence can be addressed to a creature: "FERRYMAN, HELP".  The
REM  rule then belongs to the creature instead of the verb.  ANYONE (or
REM  ANYBODY) catches a sentence addressed to whoever is listening,
REM  EVERYONE (or EVERYBODY) one addressed to all.
COMMAND FERRYMAN, HELP
PRESENT 501
PRINTMESSAGE 12
DONEWITHTURN
END_COMMAND

COMMAND ANYONE, HELP
PRINTMESSAGE 13
DONEWITHTURN
END_COMMAND

REM --------------------------------------------------------------------
REM  The great lantern.  GREAT is the lantern's adjective: the compiler
REM  merges it into the noun.  FILL is one of the words of DUMMY_VERB1
REM  (see the verb list in LANTERN.DAT).
REM --------------------------------------------------------------------
COMMAND EXAMINE THE GREAT LANTERN
ATLOCATION 8
FLAGON 4                    ; it has been filled
PRINTMESSAGE 14
DONEWITHTURN
END_COMMAND

REM  IT, THEM, HIM and HER in a header stand for the noun of the header
REM  before, here the great lantern of EXAMINE THE GREAT LANTERN.
COMMAND TURN IT
ATLOCATION 8
PRINTMESSAGE 15
DONEWITHTURN
END_COMMAND

COMMAND FILL GREAT LANTERN WITH OIL
ATLOCATION 8
FLAGOFF 4
ISCARRYING 305              ; the can of oil
DESTROY 305                 ; the can is used up
TURNFLAGON 4
PLUSSCORE 20
PRINTMESSAGE 16
DONEWITHTURN
END_COMMAND

COMMAND FILL LANTERN
ATLOCATION 8
FLAGOFF 4
NOT ISCARRYING 305
PRINTMESSAGE 17
DONEWITHTURN
END_COMMAND

REM  POUR is DUMMY_VERB6.  The sentence after REDIRECTTO is read like a
REM  header, with its own verb, noun and object.
COMMAND POUR OIL INTO LANTERN
REDIRECTTO FILL LANTERN WITH OIL
END_COMMAND

REM  The winning move: the lantern is full and the player has matches.
COMMAND LIGHT LANTERN
ATLOCATION 8
FLAGON 4
ISCARRYING 301              ; the matches
TURNFLAGON 1
PLUSSCORE 40
PRINTMESSAGE 18
WINGAME
END_COMMAND

COMMAND LIGHT LANTERN
ATLOCATION 8
FLAGOFF 4
PRINTMESSAGE 19
DONEWITHTURN
END_COMMAND

COMMAND LIGHT LANTERN
ATLOCATION 8
NOT ISCARRYING 301
PRINTMESSAGE 3
DONEWITHTURN
END_COMMAND

REM  PICK UP LANTERN is stored as GET LANTERN, so this rule also answers
REM  TAKE LANTERN, GRAB LANTERN and GET THE GREAT LANTERN.
COMMAND PICK UP LANTERN
PRESENT 311
PRINTMESSAGE 20
DONEWITHTURN
END_COMMAND

REM --------------------------------------------------------------------
REM  The gallery.  Going out without the oilskin coat is refused.
REM --------------------------------------------------------------------
COMMAND EXIT
ATLOCATION 8
NOT ISWEARING 309           ; the oilskin coat
PRINTMESSAGE 21
DONEWITHTURN
END_COMMAND

REM  C_ is a short form of COMMAND.  JUMP is DUMMY_VERB5.
C_ JUMP
ATLOCATION 9
PRINTMESSAGE 22
KILLPLAYER
END_COMMAND

COMMAND RING THE FOG BELL
ATLOCATION 9
PRINTMESSAGE 23
DONEWITHTURN
END_COMMAND

REM  GIVE (and OFFER, FEED) are DUMMY_VERB2.  Feeding the gull sends it
REM  away: SENDTOROOM to location 0 takes a thing out of play.
COMMAND GIVE BREAD TO GULL
PRESENT 500
ISCARRYING 307              ; the bread
DESTROY 307
SENDTOROOM 500 0            ; the gull flies off
PLUSSCORE 5
PRINTMESSAGE 24
DONEWITHTURN
END_COMMAND

COMMAND FEED GULL
REDIRECTTO GIVE BREAD TO GULL
END_COMMAND

COMMAND THROW BREAD AT GULL
REDIRECTTO GIVE BREAD TO GULL
END_COMMAND

REM --------------------------------------------------------------------
REM  The sea.  OR joins two conditions: either place will do.  SWIM is
REM  DUMMY_VERB3.
REM --------------------------------------------------------------------
COMMAND SWIM
ATLOCATION 10               ; the beach
OR
ATLOCATION 11               ; the sea cave
PRINTMESSAGE 25
DONEWITHTURN
END_COMMAND

COMMAND SWIM
PRINTMESSAGE 26
DONEWITHTURN
END_COMMAND

END OF FILE
