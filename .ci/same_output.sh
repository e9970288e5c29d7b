#!/usr/bin/env bash
# Runs the programs of two builds on the same games and fails when anything
# they write differs: the files, the screen (less the free disk space, which
# changes from run to run), standard error and the exit status.
#
#   .ci/same_output.sh BUILD OTHER_BUILD [RUNNER]
#
# RUNNER (say qemu-aarch64) runs the other build's programs. The games: the
# example compiled, the compiled example converted, the normal-edition
# sample (from the release build) converted, and both conversions compiled
# again.
set -euo pipefail
cd "$(dirname "$0")/.."
build="$1"
other="$2"
runner=("${@:3}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run SIDE FOLDER PROGRAM ARGUMENT...: one program of one side in its folder.
run() {
  local side="$1" folder="$2" program="$3"
  shift 3
  local prefix=() tree="$build"
  if [ "$side" = other ]; then prefix=("${runner[@]}"); tree="$other"; fi
  local status=0
  (cd "$work/$side/$folder" &&
    "${prefix[@]}" "$OLDPWD/$tree/$program" "$@" >screen.txt 2>errors.txt </dev/null) ||
    status=$?
  echo "$status" >"$work/$side/$folder/status.txt"
  sed -i 's/There are currently [0-9]* K bytes free/There are currently N K bytes free/' \
    "$work/$side/$folder/screen.txt"
}

# as_sources SIDE FOLDER: the converted sources renamed to the compiler's inputs.
as_sources() {
  local pair
  for pair in DAB:DAT MSB:MSG CMB:CMD; do
    cp "$work/$1/$2/LANTERN.${pair%:*}" "$work/$1/$2/LANTERN.${pair#*:}"
  done
}

for side in native other; do
  mkdir -p "$work/$side/example" "$work/$side/sample"
  cp examples/LANTERN.DAT examples/LANTERN.MSG examples/LANTERN.CMD "$work/$side/example/"
  cp "$build"/packaging/sample/normal-edition/LANTERN.* "$work/$side/sample/"
  run "$side" example compiler/quorlexb /N LANTERN
  cp -r "$work/$side/example" "$work/$side/example-converted"
  run "$side" example-converted converter/kaldrov /N LANTERN
  run "$side" sample converter/kaldrov /N LANTERN
  cp -r "$work/$side/sample" "$work/$side/sample-compiled"
  as_sources "$side" sample-compiled
  run "$side" sample-compiled compiler/quorlexb /N LANTERN /B
  cp -r "$work/$side/example-converted" "$work/$side/example-compiled"
  as_sources "$side" example-compiled
  run "$side" example-compiled compiler/quorlexb /N LANTERN /B
done

if ! diff -r "$work/native" "$work/other"; then
  echo "same_output: the programs of $other write otherwise than those of $build" >&2
  exit 1
fi
echo "same_output: $other writes what $build writes"
