#!/usr/bin/env bash
# Builds Corvale with the sanitizers and runs every test headless: the widgets on the offscreen platform, the
# cases that need OpenGL (the 3D surface) on a virtual X display with Mesa's software renderer.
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
stop_virtual_display() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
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

# Only the runs registered for OpenGL move onto the display named here; all others stay offscreen.
QT_QPA_PLATFORM=offscreen CORVALE_GL_DISPLAY=":$display_number" ctest --output-on-failure -j"$(nproc)"
