#!/usr/bin/env bash
# Checks what scripts/numerast does before it builds anything: `run` without
# a graphical session stops at once with what to do, installing and building
# nothing; `help` says what the commands do; an unknown word shows the usage
# and fails.
#   NumerastScriptTest.sh <checkout>
set -uo pipefail
script="$1/scripts/numerast"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Stand-ins for every tool the script installs or builds with: each only
# notes that it was called.
mkdir "$work/bin"
for tool in apt-get sudo dpkg-query cmake ninja ccache; do
    printf '#!/bin/sh\necho %s >> "%s/called"\n' "$tool" "$work" > "$work/bin/$tool"
    chmod +x "$work/bin/$tool"
done

start=$SECONDS
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$work/bin:$PATH" \
    timeout 60 "$script" run > "$work/out" 2> "$work/err"
status=$?
((status != 0 && status != 124)) || fail "run without a display exited with $status"
((SECONDS - start < 10)) || fail "run without a display took $((SECONDS - start))s"
[ ! -e "$work/called" ] || fail "run without a display called: $(tr '\n' ' ' < "$work/called")"
for said in "no graphical session" "xvfb-run scripts/numerast run" "QT_QPA_PLATFORM=offscreen scripts/numerast run"; do
    grep -qF "$said" "$work/err" || fail "run without a display did not say \"$said\": $(cat "$work/err")"
done

for word in help --help -h; do
    "$script" "$word" > "$work/out" 2>&1 || fail "$word exited with $?"
    grep -q '^  run  ' "$work/out" && grep -q '^  test  ' "$work/out" || fail "$word does not describe run and test"
done

"$script" bogus > "$work/out" 2> "$work/err"
status=$?
((status == 2)) || fail "an unknown word exited with $status"
grep -q '^usage: .*run|test' "$work/err" || fail "an unknown word did not show the usage"

if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "script checks passed"
