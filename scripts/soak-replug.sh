#!/usr/bin/env bash
# Soak runs of plugging cameras in and out, on an X display that is already running (for instance inside
# ../shared/tools/desktop.sh, which names it in DISPLAY). Each runs a copy of the program in an application
# directory of its own, so the build's settings and logs stay as they are.
#
# Re-plugging one VX310 (the default): sim/scenarios/replug-soak.json plugs a VX310 in every 20 s for ten minutes,
# each plug-in followed by a short burst of failed reads; after each plug-in two screenshots a second apart tell
# whether the picture moves. The program opens on the media library: show the live page (second button of the side
# bar) during the first plug-in; plug-ins before that count as without a moving picture.
#   Usage: scripts/soak-replug.sh <build dir> <display, e.g. :41>
#
# Random plugging of every model (--random): scripts/soak-cameras.py makes a scenario in which every model that
# detection reports, and a second VX310 of the first one's driver name (so that cameras of the VX310 family meet in
# every order), a twin of one model drawn for the run and two cameras that never send a picture, each of the driver set
# of a working model (a second VX310, VX310Plus or VR310, or a VX340SE beside the VQ72), is plugged in and pulled out at
# random (several at once, bursts of re-plugs), some plugged in when the
# program starts, each with a random stall or failure, the family's model probe failing at first now and then, one of
# the family's driver copies left out of the program's folder in some runs, the VX320CDuo slow to answer its commands
# and left alone at first until its heartbeat resets it, and clicks at random on the live page's commands, the
# full-screen view, the palette and the settings menu meanwhile, opening the full-screen view during a slow command
# before each removal of the VX320CDuo. Meant for a build with the sanitizers (CORVALE_SANITIZE=ON), which end the
# program at the first report. The run fails when the program ended by itself or a sanitizer report appeared, and when
# the check of soak-cameras.py finds a removal that reached the page late, a camera in use closed as pulled out while
# still plugged in, a camera taken into use after it was pulled out, a recording that went on past a change of camera
# (counted from the takeover, not from a plug-in beside it), a camera in use measured as another model, a stream in
# use stopped as a model probe ran, a camera that waited displacing one plugged in after it, a camera opened under
# another's path (by another device's name, where detection could tell them apart), a working camera left out of use
# while plugged in and no camera is in use, a working camera lost while plugged in, a file in Photo/ that is not
# whole, or no heartbeat reset.
#   Usage: scripts/soak-replug.sh --random [seconds, default 600] [seed, default the time] <build dir> <display>
set -uo pipefail
cd "$(dirname "$0")/.."

random_mode=0
if [ "${1:-}" = "--random" ]; then
    random_mode=1
    shift
    seconds=600
    seed=$(date +%s)
    [[ "${1:-}" =~ ^[0-9]+$ ]] && { seconds=$1; shift; }
    [[ "${1:-}" =~ ^[0-9]+$ ]] && { seed=$1; shift; }
fi
build=${1:?build directory}
display=${2:?X display}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A copy of the program in an application directory of its own, so the build's settings and logs stay as they are.
cp -r "$build/bin/." "$work/app/" 2>/dev/null || { mkdir -p "$work/app" && cp -r "$build/bin/." "$work/app/"; }
log="$work/app/logs/Log_$(date +%Y%m%d).log"

if [ "$random_mode" -eq 1 ]; then
    scenario="$work/scenario.json"
    python3 scripts/soak-cameras.py generate "$seed" "$seconds" "$scenario"
    missing=$(python3 scripts/soak-cameras.py missing "$seed")
    [ -n "$missing" ] && rm -rf "${work:?}/app/dll/$missing"
    echo "random soak: $seconds s, seed $seed, $(grep -c '"at_ms"' "$scenario") plug events," \
         "$(grep -c '"plugged": true' "$scenario") cameras plugged in at start, driver copy left out: ${missing:-none}"
    # Leaks are not looked for: the program ends itself without freeing what lives as long as it does.
    DISPLAY=$display CORVALE_SIM="$scenario" TMPDIR="$work" XDG_RUNTIME_DIR="$work" ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        "$work/app/Corvale" >"$work/stdout.txt" 2>"$work/stderr.txt" &
    pid=$!
    # The wall clock beside the monotonic one, on which the program plays the plug events: the check places each event
    # by them, where the wall clock jumped during the run.
    python3 scripts/soak-cameras.py clock "$pid" "$work/clock.txt" &
    clock_pid=$!
    # The clicks follow the plug events, which start once the window shows.
    DISPLAY=$display python3 scripts/soak-cameras.py click "$seed" "$seconds" "$pid" "$scenario" "$log"
    ended_by_itself=0
    kill -0 $pid 2>/dev/null || ended_by_itself=1
    end_time=$(date +%s.%N)
    kill -TERM $pid 2>/dev/null
    wait $pid
    status=$?
    wait $clock_pid
    reports=$(grep -cE "ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer|SUMMARY: (Address|UndefinedBehavior)Sanitizer" \
        "$work/stderr.txt")
    echo "plug-ins: $(grep -c "设备插入，启动视频流" "$log"), removals: $(grep -c "设备拔出" "$log"), " \
         "losses: $(grep -c "camera stream lost" "$log"), resets: $(grep -c "reset camera in" "$log"), " \
         "reopenings: $(grep -c "camera stopped, reopening it" "$log"), " \
         "cameras told to wait: $(grep -c "the camera waits" "$log"), failed model probes: $(grep -c "插入失败" "$log")"
    echo "sanitizer reports: $reports; program ended by itself: $ended_by_itself (exit status $status)"
    python3 scripts/soak-cameras.py check "$scenario" "$log" "$work/app/Photo" "$end_time" $missing \
        --clock="$work/clock.txt"
    checked=$?
    if [ "$reports" -gt 0 ] || [ "$ended_by_itself" -eq 1 ] || [ "$checked" -ne 0 ]; then
        cp "$work/stderr.txt" "/tmp/soak-stderr-$seed.txt"
        cp "$scenario" "/tmp/soak-scenario-$seed.json"
        cp "$log" "/tmp/soak-log-$seed.log" 2>/dev/null
        cp "$work/clock.txt" "/tmp/soak-clock-$seed.txt" 2>/dev/null
        echo "kept /tmp/soak-stderr-$seed.txt, /tmp/soak-scenario-$seed.json, /tmp/soak-log-$seed.log and" \
             "/tmp/soak-clock-$seed.txt"
        exit 1
    fi
    exit 0
fi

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
