# shellcheck shell=bash
# Sourced by the cut tests (import-cuts.sh, removal-cuts.sh) and bench/quit_during_writeback.sh:
# the prepared program folder they start from and the first start's steps; for the cut tests
# also their arguments, the mixed stick, the later start's steps, the loop that runs each moment
# in a fresh copy of the template and the check's start (cuts_check.py beside this file). Uses
# the caller's "drive" (the zelvora-drive link), "stick_files", "out" and "moments".
cuts_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# cuts_arguments DRIVE PROGRAM-FOLDER OUT-FOLDER [MOMENT ...]: a cut test's arguments, into
# "drive" (the zelvora-drive link), "program" (the build's program folder), "out" and "moments".
cuts_arguments() {
  drive=$1
  program=$2
  out=$3
  shift 3
  moments=("$@")
}

# cuts_fresh_out: "out" made afresh, the shell in its "run" folder, the sound to no device and no
# cut asked for.
cuts_fresh_out() {
  rm -rf "$out" && mkdir -p "$out/run"
  export ZELVORA_AUDIO_SINK=fakesink
  unset ZELVORA_CUT_AT
  cd "$out/run"
}

# cuts_program_folder PROGRAM GENRE: in this folder, an empty home and stick, a program folder
# with the build's resources and a copy of its stock catalog and genre images, and the owner's
# one track tagged GENRE.
cuts_program_folder() {
  mkdir -p home program music/Own usb
  ln -sfn "$1/Zelvora Resources" "program/Zelvora Resources"
  local stock
  for stock in Catalog "Genre Images"; do
    if [[ -d "$1/$stock" ]]; then cp -r "$1/$stock" program/; fi
  done
  "$drive" --mp3 music/Own/own.mp3 2 "Own Song" "Owner" "Mine" "$2"
}

# cuts_stick: a mixed stick in usb/ (six albums, four genres), every fourth file with a cover in
# its tag; it becomes the next import album, "New 20".
cuts_stick() {
  seq -w 1 "$stick_files" | xargs -P 4 -I{} "$drive" --mp3 usb/t{}.mp3 2 "Song {}" "Stranger" \
    "Album {}" "Genre {}"
  seq -w 4 4 "$stick_files" | xargs -P 4 -I{} "$drive" --picture usb/t{}.mp3 3 jpeg 3366CC
}

# cuts_setup_steps [STEP ...]: the first start's steps, the given ones after the first screen:
# the music folder answered, the drive chosen on the import page, the stick taken out.
cuts_setup_steps() {
  printf '%s\n' "answer button OK" "touch 300 350" "$@" "goto 1" "answer folder music" \
    "touch 348 97" "advance 2000" "drive in usb" "goto 8" "touch 300 130" "touch 824 498" \
    "advance 1500" "drive out" "advance 1500"
}

# cuts_import_steps: a later start's steps: the stick goes in once the program runs and is
# imported; the drive waits for the import and tells its banner.
cuts_import_steps() {
  printf '%s\n' "advance 1500" "drive in usb" "advance 1500" "text MessageContainer1"
}

# cuts_each_moment ONE: ONE runs for every moment ("moment"), in a fresh copy of the template
# ("work", the shell in it), and counts its failures in "failed"; then what it left is kept
# under the moment's name. Ends with the counts, and status 1 where any failed.
cuts_each_moment() {
  failed=0
  for moment in "${moments[@]}"; do
    work="$out/run"
    rm -rf "$work" && cp -a "$out/template" "$work"
    cd "$work"
    "$1"
    cd "$out" && rm -rf "$moment" && mv run "$moment"
  done
  echo "${#moments[@]} cuts, $failed failed"
  ((failed == 0)) && echo "cuts passed" || { echo "CUTS FAILED"; exit 1; }
}

# cuts_check ROOT: python3 runs the check on its standard input with ROOT and "stick_files", the
# helper cuts_check.py beside this file importable (its look and incomplete).
cuts_check() {
  PYTHONPATH="$cuts_dir${PYTHONPATH:+:$PYTHONPATH}" python3 -B - "$1" "$stick_files"
}
