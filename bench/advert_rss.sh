#!/usr/bin/env bash
# The resident memory an operator's advert costs: one PNG of SIDE x SIDE pixels of one colour
# (a small file) in "Advertising Images", the advert page shown through zelvora-drive
# offscreen, and the program's resident kilobytes before, on the page, after a rotation and
# back on the home page.
#
#   bench/advert_rss.sh ZELVORA-DRIVE RESOURCES-FOLDER [SIDE]
set -euo pipefail
drive=$(realpath "$1")
resources=$(realpath "$2")
side=${3:-6300}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/program/Advertising Images"
ln -s "$resources" "$work/program/Zelvora Resources"
python3 - "$work/program/Advertising Images/advert.png" "$side" <<'EOF'
import struct, sys, zlib
path, side = sys.argv[1], int(sys.argv[2])
row = b"\x00" + bytes([0x10, 0x40, 0xC0]) * side
c = zlib.compressobj(9)
data = b"".join(c.compress(row) for _ in range(side)) + c.flush()
def chunk(t, d):
    return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 2, 0, 0, 0))
       + chunk(b"IDAT", data) + chunk(b"IEND", b""))
open(path, "wb").write(png)
print(f"advert: {side} x {side}, {len(png) // 1024} KB")
EOF
printf '%s\n' "answer button OK" "touch 300 350" "advance 1000" "rss" "goto 5" "advance 0" "rss" \
  "advance 16000" "rss" "goto 0" "advance 1000" "rss" "quit" |
  ZELVORA_AUDIO_SINK=fakesink "$drive" "$work/home" "$work/program" - 2>/dev/null | grep -E "^rss"
