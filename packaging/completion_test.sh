#!/usr/bin/env bash
# Tests the bash completion of both programs in a scratch folder: switches,
# game names from .DAT or .DA1 files in any letter case, folders.
#   completion_test.sh COMPLETION_SCRIPT
set -euo pipefail
source "$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir -p games/Old
touch LANTERN.DAT lantern.msg mill.dat MILL.DA1 notes.txt games/Old/TOWER.DA1 games/CAVE.Dat

failures=0
# Completes the last word of a command line; sets got to the sorted replies.
complete_line() {
  local line=$1
  read -r -a COMP_WORDS <<<"$line"
  if [[ $line == *" " ]]; then COMP_WORDS+=(""); fi
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _zorq_complete "${COMP_WORDS[0]}"
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' ')
}
fail() {
  echo "$1"
  failures=$((failures + 1))
}
# The replies are exactly the expected ones.
expect() {
  complete_line "$1"
  [[ $got == "$2" ]] || fail "completing '$1': got '$got', expected '$2'"
}
# A word that begins with "/" may be a switch or a path from the root: the
# replies hold the switch (or, with "no", do not).
expect_switch() {
  complete_line "$1"
  local found=no
  [[ " $got " == *" $2 "* ]] && found=yes
  [[ $found == "${3:-yes}" ]] || fail "completing '$1': got '$got', switch $2 expected: ${3:-yes}"
}

expect "quorlexb " "LANTERN games/ mill"
expect "quorlexb l" "LANTERN"
expect "quorlexb M" "mill"
expect "kaldrov " "MILL games/"
expect "kaldrov games/" "games/Old/"
expect "kaldrov games/o" "games/Old/"
expect "kaldrov games/Old/" "games/Old/TOWER"
expect "quorlexb games/" "games/CAVE games/Old/"
expect "quorlexb --v" "--version"
expect_switch "kaldrov mill /o" "/O"
expect_switch "quorlexb /n" "/N"
expect_switch "quorlexb /O" "/O" no
expect "kaldrov -" "--help --version"
expect "quorlexb notes" ""
[[ $failures -eq 0 ]]
