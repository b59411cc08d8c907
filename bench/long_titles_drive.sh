#!/usr/bin/env bash
# Whole runs of the real window through zelvora-drive, offscreen: the start, a genre tile, its
# one album tile and the album's track tiles painted, then quit. Each catalog holds one album
# of 12 tracks; they differ only in the length of the titles: "short" (20 characters), "long"
# (1,024 each), "huge" (one of 1 MB). Prints each run's wall seconds, the median of RUNS runs
# of each and the ratios to the short titles. A run longer than LIMIT seconds (default 120) is
# killed and counted as that long.
#
#   long_titles_drive.sh DRIVE PROGRAM-FOLDER [RUNS]
#
# DRIVE is the build's tests/zelvora-drive, PROGRAM-FOLDER the build's program folder (its
# "Zelvora Resources"). KEEP=1 keeps the runs' folders.
set -euo pipefail
drive=$(realpath "$1")
program=$(realpath "$2")
runs=${3:-3}
work=$(mktemp -d)
[[ -n "${KEEP:-}" ]] || trap 'rm -rf "$work"' EXIT
export ZELVORA_AUDIO_SINK=fakesink

# catalog NAME TITLE-LENGTH [LONGEST]: 12 tracks, titles of TITLE-LENGTH characters; LONGEST
# gives the first track's title that many characters instead.
catalog() {
  local dir=$work/$1
  mkdir -p "$dir/home" "$dir/program/Catalog" "$dir/music"
  ln -sfn "$program/Zelvora Resources" "$dir/program/Zelvora Resources"
  python3 - "$dir/program/Catalog/Catalog.xml" "$dir/music" "$2" "${3:-0}" <<'EOF'
import sys
out, music, length, longest = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
words = "Gentle rain over the quiet harbour at night "
def title(i, n):
    t = (str(i) + " " + words * (n // len(words) + 1))[:n]
    return t.rstrip() + "x" * (n - len(t.rstrip()))
with open(out, "w", encoding="utf-8") as f:
    f.write('<?xml version="1.0" encoding="UTF-8"?>\n<Catalog>\n')
    for i in range(12):
        n = longest if (i == 0 and longest) else length
        f.write('  <Track TrackImage="/none/%d.jpg" Path="%s/%d.mp3" Format="mp3" Year="0" '
                'SubGenre="" Genre="Ambient" AlbumArtist="" Album="Harbour" Artist="Someone" '
                'Title="%s" TrackId="%d"/>\n' % (i, music, i, title(i, n), i))
    f.write('</Catalog>\n')
EOF
}

cat >"$work/steps.txt" <<'EOF'
touch 300 350
touch 86 110
advance 1000
touch 86 110
advance 1000
tiles
shot album.png
quit
EOF

catalog short 20
catalog long 1024
catalog huge 20 1048576

limit=${LIMIT:-120}
run() {
  local dir=$work/$1 start end
  rm -rf "$dir/home" && mkdir -p "$dir/home"
  start=$(date +%s.%N)
  if ! (cd "$dir" && timeout -s KILL "$limit" "$drive" home program "$work/steps.txt" >out.txt 2>err.txt); then
    echo "$1: killed after $limit s" >&2
    echo "$limit"
    return
  fi
  end=$(date +%s.%N)
  grep -q '^tiles: 0 ' "$dir/out.txt" || { echo "$1: no album tiles" >&2; cat "$dir/out.txt" >&2; exit 1; }
  echo "$end - $start" | bc
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

uptime
declare -A med
for name in short long huge; do
  times=()
  for ((i = 0; i < runs; i++)); do
    times+=("$(run "$name")")
    echo "$name run $((i + 1)): ${times[-1]} s"
  done
  med[$name]=$(printf '%s\n' "${times[@]}" | median)
  echo "$name: ${times[*]} -> median ${med[$name]} s"
done
echo "12 titles of 1024 characters / short: $(echo "scale=2; ${med[long]} / ${med[short]}" | bc)"
echo "one title of 1 MB / short: $(echo "scale=2; ${med[huge]} / ${med[short]}" | bc)"
uptime
