#!/usr/bin/env bash
# An import of a 60-file stick killed (SIGKILL, as kill -9) at 20 moments: in the copying, in
# the tag write-back, and after the catalog's save while the journal is still there. After each
# kill the program starts again and imports the same stick; then the import folder holds no
# "(2)" file, no file the catalog does not list and no temporary, every listed copy is whole
# (its audio the stick file's), and the credit is as it was. Two moments more are no kill: a
# TERM while the run's worker is stuck in its step for ever (stall:STEP:N), which must still
# end the program with status 0.
#
#   import-cuts.sh DRIVE PROGRAM-FOLDER OUT-FOLDER [[stall:]STEP:N ...]
#
# The moments are steps of catalog/ImportSteps.h, reached through ZELVORA_CUT_AT (or
# ZELVORA_STALL_AT), which only the drive reads. Each moment starts from the same copy of a prepared home, program folder,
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
    # The copying: the album folder and the first temporary name noted, nothing made yet;
    # copies whole under their temporary names; the cover's temporary name noted.
    noted:1 noted:2 copied:1 copied:5 copied:17 copied:41 copied:60 noted:62
    # The tag write-back, a copy given its own name, a name noted there.
    tagged:1 tagged:9 tagged:30 tagged:45 tagged:52 tagged:60 placed:33 noted:90
    # The catalog saved, the journal not yet removed.
    saved:1 finishing:1 cleared:1 flushed:1
    # A TERM while the worker is inside a step that never comes back (the copying, the tag
    # write-back): the program still ends, status 0, and the next start takes the run back.
    stall:copied:17 stall:placed:30
  )
fi
stick_files=60
credits=3

rm -rf "$out" && mkdir -p "$out/run"
export ZELVORA_AUDIO_SINK=fakesink
unset ZELVORA_CUT_AT

# The prepared state: the owner's music scanned, the drive chosen on the import page, three
# credits paid, the stick out.
cd "$out/run"
mkdir -p home program music/Own usb
ln -sfn "$program/Zelvora Resources" "program/Zelvora Resources"
for stock in Catalog "Genre Images"; do
  [[ -d "$program/$stock" ]] && cp -r "$program/$stock" program/
done
"$drive" --mp3 music/Own/own.mp3 2 "Own Song" "Owner" "Mine" Rock
# A mixed stick (six albums, four genres): it becomes the next import album, "New 20".
seq -w 1 "$stick_files" | xargs -P 4 -I{} "$drive" --mp3 usb/t{}.mp3 2 "Song {}" "Stranger" \
  "Album {}" "Genre {}"
# Every fourth with a cover in its tag: its entry gets a thumbnail in the catalog folder.
seq -w 4 4 "$stick_files" | xargs -P 4 -I{} "$drive" --picture usb/t{}.mp3 3 jpeg 3366CC
cat >steps.txt <<'EOF'
answer button OK
touch 300 350
key code 190
key code 190
key code 190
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
file Credit
EOF
"$drive" home program steps.txt >setup.txt 2>&1 || { cat setup.txt; echo "CUTS FAILED: setup"; exit 1; }
grep -qx "file Credit: $credits" setup.txt || { cat setup.txt; echo "CUTS FAILED: no credits"; exit 1; }
rm steps.txt setup.txt
cd "$out" && mv run template

# The stick goes in once the program runs and is imported; the drive waits for the import.
cat >"$out/import.txt" <<'EOF'
advance 1500
drive in usb
advance 1500
text MessageContainer1
file Credit
EOF

# What the folder holds after the restart's import, one line: counts, then what is wrong.
check() {
  python3 - "$1" "$stick_files" <<'EOF'
import os, re, sys, xml.etree.ElementTree as ET
root, stick_files = sys.argv[1], int(sys.argv[2])
imported = os.path.join(root, "music", "Imported")

def audio(path):
    b = open(path, "rb").read()
    if b[:3] == b"ID3":
        size = (b[6] << 21) | (b[7] << 14) | (b[8] << 7) | b[9]
        b = b[10 + size + (10 if b[5] & 0x10 else 0):]
    return b[:-128] if len(b) >= 128 and b[-128:-125] == b"TAG" else b

listed = set()
for t in ET.parse(os.path.join(root, "program", "Catalog", "Catalog.xml")).getroot():
    raw = t.get("PathBytes")
    listed.add(os.fsdecode(bytes.fromhex(raw)) if raw else t.get("Path"))
numbered = unlisted = temporary = broken = 0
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
        source = re.sub(r" \(\d+\)(?=\.mp3$)", "", name)
        if not os.path.isfile(os.path.join(root, "usb", source)) or \
                audio(path) != audio(os.path.join(root, "usb", source)):
            broken += 1
missing = sum(1 for p in listed if p.startswith(imported + "/") and not os.path.isfile(p))
# A thumbnail of no track is the run's too.
catalog = os.path.join(root, "program", "Catalog")
ids = {t.get("TrackId") for t in ET.parse(os.path.join(catalog, "Catalog.xml")).getroot()}
orphans = [n for n in os.listdir(catalog) if n.endswith(".jpg") and n != "zvc.jpg"
           and n[:-4] not in ids]
temporary += sum(1 for n in os.listdir(catalog)
                 if n.startswith(".") and os.path.isfile(os.path.join(catalog, n)))
# The journal goes when the run ends.
temporary += len(os.listdir(os.path.join(catalog, ".import-journal")))
want = {"t%02d.mp3" % i for i in range(1, stick_files + 1)}
odd = sorted(a for a, names in albums.items() if names != want)
print("albums %d (%s), (2) %d, unlisted %d, temporary %d, broken %d, missing %d, "
      "thumbnails of no track %d%s" % (
    len(albums), ", ".join(sorted(albums)), numbered, unlisted, temporary, broken, missing,
    len(orphans), ", incomplete: " + ", ".join(odd) if odd else ""))
sys.exit(0 if numbered == unlisted == temporary == broken == missing == len(orphans) == 0
         and albums and not odd else 1)
EOF
}

failed=0
for moment in "${moments[@]}"; do
  work="$out/run"
  rm -rf "$work" && cp -a "$out/template" "$work"
  cd "$work"
  keep() { cd "$out" && rm -rf "$moment" && mv run "$moment"; }
  status=0
  if [[ "$moment" == stall:* ]]; then
    # A program that waits for its worker would wait for ever.
    ZELVORA_STALL_AT=${moment#stall:} timeout -s KILL 120 "$drive" home program "$out/import.txt" \
      >cut.txt 2>cut-stderr.txt || status=$?
    want=0
  else
    # (Its standard error aside: the shell's own word for a killed program is not wanted.)
    { ZELVORA_CUT_AT=$moment "$drive" home program "$out/import.txt" >cut.txt 2>cut-stderr.txt; } \
      2>/dev/null || status=$?
    want=137
  fi
  if ((status != want)); then
    echo "$moment: FAILED: not ended there as it should be (status $status)"
    failed=$((failed + 1))
    keep
    continue
  fi
  # The stick comes out with the dead program; the next start finds it out.
  mv usb .usb.out
  status=0
  "$drive" home program "$out/import.txt" >again.txt 2>again-stderr.txt || status=$?
  result=$(check "$work") && ok=1 || ok=0
  credit=$(sed -n 's/^file Credit: //p' again.txt)
  banner=$(sed -n 's/^text MessageContainer1: //p' again.txt)
  if ((status != 0)) || [[ "$credit" != "$credits" || "$banner" != "Update finished" ]]; then
    ok=0
  fi
  echo "$moment: $result; credit $credit; \"$banner\"$( ((ok)) || echo "; FAILED")"
  ((ok)) || failed=$((failed + 1))
  keep
done
echo "${#moments[@]} cuts, $failed failed"
((failed == 0)) && echo "cuts passed" || { echo "CUTS FAILED"; exit 1; }
