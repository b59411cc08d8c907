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
# The moments are steps of catalog/ImportSteps.h, reached through ZELVORA_CUT_AT, which only
# the drive reads. Each moment starts from the same copy of a prepared home, program folder,
# music folder and stick, at the same place (the settings and the catalog hold full paths);
# what each left is kept under the moment's name.
set -euo pipefail
drive=$1     # the zelvora-drive link
program=$2   # the build's program folder
out=$3
shift 3
moments=("$@")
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

rm -rf "$out" && mkdir -p "$out/run"
export ZELVORA_AUDIO_SINK=fakesink
unset ZELVORA_CUT_AT

# The prepared state: the owner's music scanned (their own Rock album below "Imported" and a
# track of theirs tagged "New"), the drive chosen on the import page, the stick imported as
# "New 20" and taken out again.
cd "$out/run"
mkdir -p home program music/Own music/Imported/Live usb
ln -sfn "$program/Zelvora Resources" "program/Zelvora Resources"
for stock in Catalog "Genre Images"; do
  [[ -d "$program/$stock" ]] && cp -r "$program/$stock" program/
done
"$drive" --mp3 music/Own/own.mp3 2 "Own Song" "Owner" "Mine" New
"$drive" --mp3 music/Imported/Live/r1.mp3 2 "Rock One" "Band" "Live" Rock
# A mixed stick (six albums, four genres): it becomes the next import album, "New 20".
seq -w 1 "$stick_files" | xargs -P 4 -I{} "$drive" --mp3 usb/t{}.mp3 2 "Song {}" "Stranger" \
  "Album {}" "Genre {}"
seq -w 4 4 "$stick_files" | xargs -P 4 -I{} "$drive" --picture usb/t{}.mp3 3 jpeg 3366CC
cat >steps.txt <<'EOF'
answer button OK
touch 300 350
goto 1
answer folder music
touch 348 97
advance 2000
drive in usb
goto 8
touch 300 130
touch 824 498
advance 1500
drive out
advance 1500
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
cat >"$out/import.txt" <<'EOF'
advance 1500
drive in usb
advance 1500
text MessageContainer1
EOF

# What the folder holds after the restart's import, one line: counts, then what is wrong.
check() {
  python3 - "$1" "$stick_files" <<'EOF'
import os, sys, xml.etree.ElementTree as ET
root, stick_files = sys.argv[1], int(sys.argv[2])
imported = os.path.join(root, "music", "Imported")
catalog = os.path.join(root, "program", "Catalog")
listed = set()
for t in ET.parse(os.path.join(catalog, "Catalog.xml")).getroot():
    raw = t.get("PathBytes")
    listed.add(os.fsdecode(bytes.fromhex(raw)) if raw else t.get("Path"))
numbered = unlisted = temporary = 0
albums = {}
for folder, dirs, files in os.walk(imported):
    for name in files:
        path = os.path.join(folder, name)
        if name.startswith("."):
            temporary += 1
            continue
        if " (2)" in name:
            numbered += 1
        if name.lower().endswith(".jpg"):
            continue
        if path not in listed:
            unlisted += 1
            continue
        albums.setdefault(os.path.relpath(folder, imported), set()).add(name)
missing = sum(1 for p in listed if p.startswith(imported + "/") and not os.path.isfile(p))
journals = sum(len(os.listdir(os.path.join(catalog, j)))
               for j in (".import-journal", ".removal-journal")
               if os.path.isdir(os.path.join(catalog, j)))
own = [os.path.join(root, "music", p) for p in ("Own/own.mp3", "Imported/Live/r1.mp3")]
unlisted_own = sum(1 for p in own if p not in listed)
want = {"t%02d.mp3" % i for i in range(1, stick_files + 1)}
imports = {a: n for a, n in albums.items() if a != "Live"}
odd = sorted(a for a, names in imports.items() if names != want)
print("import albums %d (%s), (2) %d, unlisted %d, temporary %d, missing %d, journal entries "
      "%d, own files not listed %d%s" % (
    len(imports), ", ".join(sorted(imports)), numbered, unlisted, temporary, missing, journals,
    unlisted_own, ", incomplete: " + ", ".join(odd) if odd else ""))
sys.exit(0 if numbered == unlisted == temporary == missing == journals == unlisted_own == 0
         and imports and not odd else 1)
EOF
}

failed=0
for moment in "${moments[@]}"; do
  work="$out/run"
  rm -rf "$work" && cp -a "$out/template" "$work"
  cd "$work"
  keep() { cd "$out" && rm -rf "$moment" && mv run "$moment"; }
  status=0
  # (Its standard error aside: the shell's own word for a killed program is not wanted.)
  { ZELVORA_CUT_AT=$moment "$drive" home program "$out/removal.txt" >cut.txt 2>cut-stderr.txt; } \
    2>/dev/null || status=$?
  if ((status != 137)); then
    echo "$moment: FAILED: not killed there (status $status)"
    failed=$((failed + 1))
    keep
    continue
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
  keep
done
echo "${#moments[@]} cuts, $failed failed"
((failed == 0)) && echo "cuts passed" || { echo "CUTS FAILED"; exit 1; }
