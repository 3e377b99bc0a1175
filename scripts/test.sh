#!/usr/bin/env bash
# Builds Corvale with the sanitizers and runs every test headless: the widgets on the offscreen platform, the
# cases that need OpenGL (the 3D surface) on a virtual X display with Mesa's software renderer and a window manager
# (openbox), as users have one. The cases that need a window manager start a desktop of their own for each run
# (tests/CMakeLists.txt, corvale_add_desktop_run).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Line tables (-g1) are all the sanitizers need to name file and line in a report; full debug information would
# make the build half as large again (each test program links most of the program), and the machines it runs on
# share their disks.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVALE_SANITIZE=ON -DCORVALE_TESTS=ON \
      -DCORVALE_BENCH=ON -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1
cmake --build build-test
cd build-test

# The virtual display lives as long as this script. Xvfb picks a free display number itself and writes it to
# the descriptor once it takes clients, so several runs on one machine never race for a number.
xvfb_pid=""
wm_pid=""
stop_virtual_display() {
    for pid in "$wm_pid" "$xvfb_pid"; do
        if [ -n "$pid" ]; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
}
trap stop_virtual_display EXIT
trap 'exit 130' INT TERM
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$display_file" 2>"$PWD/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1200); do
    [ -s "$display_file" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
display_number=$(tr -d '[:space:]' < "$display_file")
rm -f "$display_file"
if [ -z "$display_number" ]; then
    echo "The virtual X display did not start (see build-test/xvfb.log)." >&2
    exit 1
fi

# The window manager has taken charge once the root names its check window and that window names itself.
DISPLAY=":$display_number" openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml 2>"$PWD/openbox.log" &
wm_pid=$!
wm_ready() {
    local check
    check=$(DISPLAY=":$display_number" xprop -root -notype 32x ' $0' _NET_SUPPORTING_WM_CHECK 2>/dev/null \
            | awk '{print $2}')
    [ -n "$check" ] && DISPLAY=":$display_number" xprop -id "$check" -notype 32x ' $0' _NET_SUPPORTING_WM_CHECK \
        2>/dev/null | grep -q " $check\$"
}
for _ in $(seq 1200); do
    wm_ready && break
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
done
if ! wm_ready; then
    echo "The window manager did not start on the virtual display (see build-test/openbox.log)." >&2
    exit 1
fi

# Only the runs registered for OpenGL move onto the display named here; all others stay offscreen.
status=0
QT_QPA_PLATFORM=offscreen CORVALE_GL_DISPLAY=":$display_number" ctest --output-on-failure -j"$(nproc)" || status=$?
if [ "$status" -ne 0 ]; then
    # A failing program's output can be long: what failed is said again at the very end.
    echo
    echo "What failed, from Testing/Temporary/LastTest.log:"
    grep -E -A2 '^(FAIL!|XPASS|QFATAL)|ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error:|^SUMMARY: ' \
        Testing/Temporary/LastTest.log | grep -v '^QDEBUG' | head -n 200 || true
fi
exit "$status"
