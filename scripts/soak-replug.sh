#!/usr/bin/env bash
# Soak run of re-plugging: the program runs with sim/scenarios/replug-soak.json (a VX310 plugged in every 20 s
# for ten minutes, each plug-in followed by a short burst of failed reads) on an X display that is already
# running, and after each plug-in two screenshots a second apart tell whether the picture moves.
# The program opens on the media library: show the live page (second button of the side bar) during the first
# plug-in; plug-ins before that count as without a moving picture.
# Usage: scripts/soak-replug.sh <build dir> <display, e.g. :41>
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:?build directory}
display=${2:?X display}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A copy of the program in an application directory of its own, so the build's settings and logs stay as they are.
cp -r "$build/bin/." "$work/app/" 2>/dev/null || { mkdir -p "$work/app" && cp -r "$build/bin/." "$work/app/"; }
log="$work/app/logs/Log_$(date +%Y%m%d).log"
DISPLAY=$display CORVALE_SIM="$PWD/sim/scenarios/replug-soak.json" TMPDIR="$work" XDG_RUNTIME_DIR="$work" \
    "$work/app/Corvale" >"$work/stdout.txt" 2>&1 &
pid=$!

plugs=0 moving=0 still=0
deadline=$((SECONDS + 630))
while [ $SECONDS -lt $deadline ] && kill -0 $pid 2>/dev/null; do
    count=$(grep -c "设备插入，启动视频流" "$log" 2>/dev/null || true)
    if [ "${count:-0}" -gt "$plugs" ]; then
        plugs=$count
        # The burst of failed reads and the reopening take a few seconds; the camera is pulled 18 s after plug-in.
        sleep 10
        DISPLAY=$display import -window root "$work/a.png"
        sleep 1
        DISPLAY=$display import -window root "$work/b.png"
        changed=$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true)
        if [ "${changed%%.*}" -gt 1000 ] 2>/dev/null; then
            moving=$((moving + 1))
            echo "plug-in $plugs: moving picture ($changed pixels changed)"
        else
            still=$((still + 1))
            echo "plug-in $plugs: NO moving picture ($changed pixels changed)"
            cp "$work/b.png" "/tmp/soak-still-$plugs.png"
        fi
    fi
    sleep 0.5
done
kill -TERM $pid 2>/dev/null
wait $pid
echo "plug-ins: $plugs, moving picture after $moving, without after $still"
echo "reopenings: $(grep -c 'camera stopped, reopening it' "$log"), given up: $(grep -c 'tries to reopen it' "$log")"
[ "$still" -eq 0 ] && [ "$plugs" -gt 0 ]
