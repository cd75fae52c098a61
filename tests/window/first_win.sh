#!/usr/bin/env bash
# A new player in a real window: from the help pages into a level, a swap that wins it, and out.
set -euo pipefail
build=$1
here=$(dirname "$0")
source "$here/../../tools/window/display.sh"

# The window's game is seeded by chance, so its first level gets a move that is always there.
bundle=$scratch/bundle
cp -rL "$build/bundle" "$bundle"
"$build/quimbo-levelbake" "$here/level" "$scratch/level"
cp "$scratch/level/data0.json" "$bundle/assets/json/levels/"

expect_refusal 1 "no display" env -u DISPLAY "$build/quimbo"

start_twin --bundle "$bundle"
start "$build/quimbo" --bundle "$bundle" --verbose >"$scratch/traces"
await "the new player's save" test -s "$storage/save.json"
expect_refusal 1 "already running" "$build/quimbo" --bundle "$bundle"

close_welcome
enter_first_level
xdotool mousemove 361 343 mousedown 1 sleep 0.1 mousemove 268 343 sleep 0.1 mouseup 1
await "the win in the save" grep -q '"levelsFinished":1' "$storage/save.json"

stop || fail "the game ended with status $?"
grep -q "application exiting !" "$scratch/traces" || fail "the game did not exit in the ordinary way"
grep -qE '"highscore":[1-9]' "$storage/save.json" || fail "the save holds no score"
