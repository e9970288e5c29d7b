# bash completion for quorlexb and kaldrov: their switches, and game names
# from the .DAT files (quorlexb) or .DA1 files (kaldrov) of the folder typed so
# far, matched ignoring letter case as the programs match them, plus folders.

_zorq_complete() {
  local cur=${COMP_WORDS[COMP_CWORD]} extension switches
  case ${1##*/} in
    quorlexb)
      extension=DAT
      switches="/N /B /R --help --version"
      ;;
    *)
      extension=DA1
      switches="/N /L /B /O /R --help --version"
      ;;
  esac
  COMPREPLY=()
  if [[ $cur == -* || $cur == /* ]]; then
    local switch
    for switch in $switches; do
      [[ ${switch,,} == "${cur,,}"* ]] && COMPREPLY+=("$switch")
    done
    [[ $cur == -* ]] && return 0
  fi

  local restore path folder=no
  restore=$(shopt -p nocaseglob nocasematch nullglob || true)
  shopt -s nocaseglob nocasematch nullglob
  for path in "$cur"*; do
    if [[ -d $path ]]; then
      COMPREPLY+=("$path/")
      folder=yes
    elif [[ $path == *."$extension" ]]; then
      COMPREPLY+=("${path%.*}")
    fi
  done
  eval "$restore"
  # A folder is completed without a blank after it, so that its games follow.
  if [[ $folder == yes ]]; then compopt -o nospace 2>/dev/null || true; fi
  return 0
}

complete -F _zorq_complete quorlexb kaldrov
