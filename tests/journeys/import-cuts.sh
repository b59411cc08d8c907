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
# The moments are steps of catalog/import/ImportSteps.h, reached through ZELVORA_CUT_AT (or
# ZELVORA_STALL_AT), which only the drive reads. Each moment starts from the same copy of a prepared home, program folder,
# music folder and stick, at the same place (the settings and the catalog hold full paths);
# what each left is kept under the moment's name.
set -euo pipefail
. "$(dirname "$0")/cuts-common.sh"
cuts_arguments "$@"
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

cuts_fresh_out

# The prepared state: the owner's music scanned, the drive chosen on the import page, three
# credits paid, the stick out.
cuts_program_folder "$program" Rock
cuts_stick
cuts_setup_steps "key code 190" "key code 190" "key code 190" >steps.txt
echo "file Credit" >>steps.txt
"$drive" home program steps.txt >setup.txt 2>&1 || { cat setup.txt; echo "CUTS FAILED: setup"; exit 1; }
grep -qx "file Credit: $credits" setup.txt || { cat setup.txt; echo "CUTS FAILED: no credits"; exit 1; }
rm steps.txt setup.txt
cd "$out" && mv run template

# The stick goes in once the program runs and is imported; the drive waits for the import.
{ cuts_import_steps; echo "file Credit"; } >"$out/import.txt"

# What the folder holds after the restart's import, one line: counts, then what is wrong.
check() {
  cuts_check "$1" <<'EOF'
import os, re, sys, xml.etree.ElementTree as ET
import cuts_check
r = cuts_check.look(sys.argv[1])
stick_files = int(sys.argv[2])

def audio(path):
    b = open(path, "rb").read()
    if b[:3] == b"ID3":
        size = (b[6] << 21) | (b[7] << 14) | (b[8] << 7) | b[9]
        b = b[10 + size + (10 if b[5] & 0x10 else 0):]
    return b[:-128] if len(b) >= 128 and b[-128:-125] == b"TAG" else b

broken = 0
for path in r.tracks:
    name = re.sub(r" \(\d+\)(?=\.mp3$)", "", os.path.basename(path))
    source = os.path.join(r.root, "usb", name)
    if not os.path.isfile(source) or audio(path) != audio(source):
        broken += 1
# A thumbnail of no track is the run's too.
catalog = r.catalog
ids = {t.get("TrackId") for t in ET.parse(os.path.join(catalog, "Catalog.xml")).getroot()}
orphans = [n for n in os.listdir(catalog) if n.endswith(".jpg") and n != "zvc.jpg"
           and n[:-4] not in ids]
temporary = r.temporary + sum(1 for n in os.listdir(catalog)
                              if n.startswith(".") and os.path.isfile(os.path.join(catalog, n)))
# The journal goes when the run ends.
temporary += len(os.listdir(os.path.join(catalog, ".import-journal")))
odd = cuts_check.incomplete(r.albums, stick_files)
print("albums %d (%s), (2) %d, unlisted %d, temporary %d, broken %d, missing %d, "
      "thumbnails of no track %d%s" % (
    len(r.albums), ", ".join(sorted(r.albums)), r.numbered, r.unlisted, temporary, broken,
    r.missing, len(orphans), ", incomplete: " + ", ".join(odd) if odd else ""))
sys.exit(0 if r.numbered == r.unlisted == temporary == broken == r.missing == len(orphans)
         == 0 and r.albums and not odd else 1)
EOF
}

# One moment: the kill (or the TERM), then the restart's import and what it left.
moment_run() {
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
    return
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
}
cuts_each_moment moment_run
