#!/usr/bin/env bash
# Checks what scripts/numerast does before it builds anything: `run` without
# a graphical session stops at once with what to do, installing and building
# nothing; `help` says what the commands do; an unknown word shows the usage
# and fails. And how `test` ends: the window tests a small time budget leaves
# out of the sanitizer round are named in its closing list of skipped tests.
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

# `test` in a copy of the scripts, so that the build folders it makes are
# its own, with a stand-in ctest: a run writes a log without skips (after
# STUB_CTEST_SECONDS, when set), and the listing of the window tests names two.
checkout="$work/checkout"
mkdir -p "$checkout/scripts" "$checkout/build" "$checkout/build-asan"
cp "$1/scripts/numerast" "$1/scripts/skipped-tests.py" "$1/scripts/build-pending.py" "$checkout/scripts/"
cat > "$work/bin/ctest" <<'EOF'
#!/bin/sh
case " $* " in
*" -N "*)
    printf 'Test project %s\n  Test  #7: FrmMainTest\n  Test #12: WheelWindowTest\n\nTotal Tests: 2\n' "$PWD"
    exit 0 ;;
esac
[ -z "${STUB_CTEST_SECONDS:-}" ] || sleep "$STUB_CTEST_SECONDS"
mkdir -p Testing/Temporary
printf '1/1 Testing: SomeTest\n1/1 Test: SomeTest\nOutput:\n[  PASSED  ] 1 test.\nTest Passed.\n' \
    > Testing/Temporary/LastTest.log
EOF
chmod +x "$work/bin/ctest"
run_test_command() {
    env PATH="$work/bin:$PATH" NUMERAST_TEST_BUDGET="$1" STUB_CTEST_SECONDS="${2:-}" timeout 60 \
        "$checkout/scripts/numerast" test > "$work/out" 2>&1
    status=$?
    ((status == 0)) || fail "test with a budget of $1s exited with $status: $(cat "$work/out")"
    # The closing list, from its heading on.
    sed -n '/^Skipped tests:$/,$p' "$work/out" > "$work/summary"
}

# Each of the two rounds of ctest takes a second: the 1s budget is used up
# before the window tests are weighed, and the reason says how long ago.
run_test_command 1 1
grep -q "^sanitizer round: window tests left out: " "$work/out" || fail "a budget of 1s kept the window tests"
for said in "2 tests left out: the time budget left no room for the sanitizer round's window tests (" \
            "    FrmMainTest (sanitized-ui)" "    WheelWindowTest (sanitized-ui)"; do
    grep -qF "$said" "$work/summary" || fail "the summary does not say \"$said\": $(cat "$work/summary")"
done
grep -qE ", the 1s budget for [0-9]+ cores was used up [1-9][0-9]*s ago\)$" "$work/summary" \
    || fail "the summary does not say how long ago the budget was used up: $(cat "$work/summary")"
! grep -qE -- "-[0-9]+s of the" "$work/out" || fail "a negative time is said to be left: $(cat "$work/out")"
! grep -q "No test skipped" "$work/summary" || fail "the summary says no test skipped: $(cat "$work/summary")"

run_test_command 100000
grep -q "^sanitizer round: window tests too " "$work/out" || fail "a budget of 100000s left the window tests out"
grep -qx "No test skipped." "$work/summary" || fail "the summary of a full run: $(cat "$work/summary")"
! grep -q "left out" "$work/summary" || fail "the summary of a full run names tests left out"

if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "script checks passed"
