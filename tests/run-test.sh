#!/usr/bin/env bash
# Runs one test program for CTest: usage run-test.sh PROGRAM [ARGS...]. The sanitizers' leak check, made once the
# program's cases are done, suspends the process with a tracer of its own; now and then (about once in a thousand
# runs on a loaded machine, whatever the program) that tracer crashes ("Tracer caught signal 11") and the program
# ends failed although each of its cases passed and no leak was found. Then, and only then, the program runs once
# more, its cases and its leak check with it, and that run's result stands.
set -u
output=$(mktemp)
trap 'rm -f "$output"' EXIT
"$@" 2>&1 | tee "$output"
rc=${PIPESTATUS[0]}
if [ "$rc" -ne 0 ] && grep -q "Tracer caught signal" "$output" && grep -q "^Totals: " "$output" \
    && ! grep -qE "^FAIL!|^Totals: [0-9]+ passed, [1-9][0-9]* failed" "$output"; then
    echo "run-test.sh: every case passed but the leak check's tracer crashed; the program runs once more"
    "$@"
    rc=$?
fi
exit "$rc"
