#!/usr/bin/env bash
# The settings menu's first opening against a repeat one, through zelvora-drive offscreen: in
# each of ROUNDS fresh runs, "goto 1" and the frame after it ("advance 0") are timed the first
# time the menu opens and again after going home and back. WAIT ms of real time pass between
# the start and the first opening (the menu's faces are made on a worker meanwhile; 0: opened
# at once). Prints each run's milliseconds and the medians.
#
#   bench/settings_menu_open.sh BUILD-FOLDER [ROUNDS [WAIT]]
set -euo pipefail
build=$(cd "$1" && pwd)
rounds=${2:-5}
wait=${3:-2000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/program"
ln -s "$build/bin/Zelvora Resources" "$work/program/Zelvora Resources"
ln -s "$build/bin/Genre Images" "$work/program/Genre Images"

python3 - "$build/tests/zelvora-drive" "$work" "$rounds" "$wait" <<'EOF'
import statistics, subprocess, sys, time, shutil, os
drive, work, rounds, wait = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])

def run():
    home = os.path.join(work, "home")
    shutil.rmtree(home, ignore_errors=True)
    os.makedirs(home)
    p = subprocess.Popen([drive, home, os.path.join(work, "program"), "-"], stdin=subprocess.PIPE,
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1,
                         env=dict(os.environ, ZELVORA_AUDIO_SINK="fakesink"))
    def step(line):
        p.stdin.write(line + "\n")
        p.stdin.flush()
        while True:  # lines such as "(modal window ...)" come before the step's own
            out = p.stdout.readline()
            if not out:
                raise SystemExit("the drive ended at: " + line)
            if out.startswith(line.split()[0]):
                return out.strip()
    def timed(*lines):
        start = time.perf_counter()
        for line in lines:
            step(line)
        return (time.perf_counter() - start) * 1000
    # The terms of use agreed, the home page settled.
    step("answer button OK")
    step("touch 300 350")
    step("advance 1000")
    if wait > 0:
        step(f"wait {wait}")
    first = timed("goto 1", "advance 0")
    step("goto 0")
    step("advance 1000")
    repeat = timed("goto 1", "advance 0")
    step("quit")
    p.wait()
    return first, repeat

firsts, repeats = [], []
for _ in range(rounds):
    f, r = run()
    firsts.append(f)
    repeats.append(r)
    print(f"first {f:.1f} ms, repeat {r:.1f} ms")
mf, mr = statistics.median(firsts), statistics.median(repeats)
print(f"median: first {mf:.1f} ms, repeat {mr:.1f} ms, ratio {mf / mr:.2f}")
EOF
