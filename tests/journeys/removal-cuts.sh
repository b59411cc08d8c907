#!/usr/bin/env bash
# "Delete imported albums" of a 60-file import killed (SIGKILL, as kill -9) at 10 moments:
# its journal noted, the catalog saved, among the deletions of the album's files, the album
# folder itself gone, the journal about to go. After each kill the program starts again and
# imports the same stick; then the import folder holds no "(2)" file, no file the catalog does
# not list and no temporary, every import album is whole, both journals are gone, and the
# owner's files (an album below "Imported", a track of their own tagged like the import genre)
# are as they were and still listed.
#
#   removal-cuts.sh DRIVE PROGRAM-FOLDER OUT-FOLDER [STEP:N ...]
#
# The moments are steps of catalog/import/ImportSteps.h, reached through ZELVORA_CUT_AT, which only
# the drive reads. Each moment starts from the same copy of a prepared home, program folder,
# music folder and stick, at the same place (the settings and the catalog hold full paths);
# what each left is kept under the moment's name.
set -euo pipefail
. "$(dirname "$0")/cuts-common.sh"
cuts_arguments "$@"
if ((${#moments[@]} == 0)); then
  moments=(
    # The journal on the disk, the catalog not saved yet; saved, nothing deleted yet.
    removal-noted:1 removal-saved:1
    # Among the album's 60 copies and its cover, then the album folder itself.
    removal-deleted:1 removal-deleted:2 removal-deleted:20 removal-deleted:45
    removal-deleted:60 removal-deleted:61 removal-deleted:62
    # Everything gone, the journal not yet removed.
    removal-done:1
  )
fi
stick_files=60

cuts_fresh_out

# The prepared state: the owner's music scanned (their own Rock album below "Imported" and a
# track of theirs tagged "New"), the drive chosen on the import page, the stick imported as
# "New 20" and taken out again.
cuts_program_folder "$program" New
mkdir -p music/Imported/Live
"$drive" --mp3 music/Imported/Live/r1.mp3 2 "Rock One" "Band" "Live" Rock
cuts_stick
cuts_setup_steps >steps.txt
cat >>steps.txt <<'EOF'
drive in usb
advance 1500
text MessageContainer1
drive out
advance 1500
EOF
"$drive" home program steps.txt >setup.txt 2>&1 || { cat setup.txt; echo "CUTS FAILED: setup"; exit 1; }
grep -qx "text MessageContainer1: Update finished" setup.txt ||
  { cat setup.txt; echo "CUTS FAILED: the stick was not imported"; exit 1; }
rm steps.txt setup.txt
cd "$out" && mv run template

# The owner's files as they were.
owned() {
  (cd "$1/music" && sha256sum Own/own.mp3 Imported/Live/r1.mp3)
}
owned "$out/template" >"$out/owned.txt"

cat >"$out/removal.txt" <<'EOF'
goto 8
answer button Yes
touch 923 67
text MessageContainer1
EOF
# The stick goes in once the program runs and is imported; the drive waits for the import.
cuts_import_steps >"$out/import.txt"

# What the folder holds after the restart's import, one line: counts, then what is wrong.
check() {
  cuts_check "$1" <<'EOF'
import os, sys
import cuts_check
r = cuts_check.look(sys.argv[1])
stick_files = int(sys.argv[2])
journals = sum(len(os.listdir(os.path.join(r.catalog, j)))
               for j in (".import-journal", ".removal-journal")
               if os.path.isdir(os.path.join(r.catalog, j)))
own = [os.path.join(r.root, "music", p) for p in ("Own/own.mp3", "Imported/Live/r1.mp3")]
unlisted_own = sum(1 for p in own if p not in r.listed)
imports = {a: n for a, n in r.albums.items() if a != "Live"}
odd = cuts_check.incomplete(imports, stick_files)
print("import albums %d (%s), (2) %d, unlisted %d, temporary %d, missing %d, journal entries "
      "%d, own files not listed %d%s" % (
    len(imports), ", ".join(sorted(imports)), r.numbered, r.unlisted, r.temporary, r.missing,
    journals, unlisted_own, ", incomplete: " + ", ".join(odd) if odd else ""))
sys.exit(0 if r.numbered == r.unlisted == r.temporary == r.missing == journals == unlisted_own
         == 0 and imports and not odd else 1)
EOF
}

# One moment: the kill, then the restart's import and what it left.
moment_run() {
  status=0
  # (Its standard error aside: the shell's own word for a killed program is not wanted.)
  { ZELVORA_CUT_AT=$moment "$drive" home program "$out/removal.txt" >cut.txt 2>cut-stderr.txt; } \
    2>/dev/null || status=$?
  if ((status != 137)); then
    echo "$moment: FAILED: not killed there (status $status)"
    failed=$((failed + 1))
    return
  fi
  status=0
  "$drive" home program "$out/import.txt" >again.txt 2>again-stderr.txt || status=$?
  result=$(check "$work") && ok=1 || ok=0
  banner=$(sed -n 's/^text MessageContainer1: //p' again.txt)
  if ((status != 0)) || [[ "$banner" != "Update finished" ]]; then
    ok=0
  fi
  if ! owned "$work" | cmp -s - "$out/owned.txt"; then
    result="$result; the owner's files changed"
    ok=0
  fi
  echo "$moment: $result; \"$banner\"$( ((ok)) || echo "; FAILED")"
  ((ok)) || failed=$((failed + 1))
}
cuts_each_moment moment_run
