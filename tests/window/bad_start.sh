#!/usr/bin/env bash
# What both programs refuse at start: bad options, and a bundle with a file missing or damaged, which the real
# window tells of inside the screen until the player closes the message or the process is told to end.
# Then the same signals in play end the game in the ordinary way.
set -euo pipefail
build=$1
screen_size=${2:-720x1280}
here=$(dirname "$0")
source "$here/../../tools/window/display.sh"

# Bad options.
touch "$scratch/file"
for program in quimbo quimbo-drive; do
    for folder in "$scratch/file" "$scratch/file/below"; do
        expect_refusal 105 "--storage: can't keep the player's files in $folder" "$build/$program" --storage "$folder"
    done
done
for now in nan -nan inf -1 1e12; do
    expect_refusal 105 "--now: Value " "$build/quimbo-drive" --now "$now"
done

bundle=$scratch/bundle
cp -rL "$build/bundle" "$bundle"
game=assets/all/game
# The signature, a header that claims 30000 x 30000 pixels, and the end chunk.
printf '\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x75\x30\0\0\x75\x30\x08\x06\0\0\0\0\0\0\0\0\0\0\0IEND\xae\x42\x60\x82' \
    >"$scratch/huge.png"
head -c 5000 "$bundle/$game/okno_bg.png" >"$scratch/short.png"

now_ms() { date +%s%3N; }

# The message box is the window of that title that has no class.
box_field() { xwininfo -root -children | awk -v field="$1" '/"Quimbo": \(\)/ { print $field }'; }
box_geometry() { box_field 4; }
box_shown() { [[ -n $(box_geometry) ]]; }
box_gone() { ! kill -0 "$pid" 2>/dev/null && ! box_shown; }

expect_inside_screen() {
    local width height left top
    IFS='x+' read -r width height left top <<<"$(box_geometry)"
    ((left >= 0 && left + width <= screen_width && top >= 0 && top + height <= screen_height)) ||
        fail "the message $width x $height at $left, $top is not inside the screen"
}

# expect_bad_bundle FILE REASON ENDING STATUS: both programs refuse the bundle, and the real window's message
# stays until ENDING, a signal's name or "Return", ends the game within a second with that status. Nothing is
# written.
expect_bad_bundle() {
    local file=$1 reason=$2 ending=$3 status=$4 message="bad bundle file $1: $2" ended=0 sent
    expect_refusal 1 "quimbo-drive: $message" "$build/quimbo-drive" --bundle "$bundle"
    start "$build/quimbo" --bundle "$bundle" 2>"$scratch/said"
    await "the message on $file" box_shown
    expect_inside_screen
    grep -qxF "quimbo: $message" "$scratch/said" || fail "expected '$message', got: $(<"$scratch/said")"
    sent=$(now_ms)
    if [[ $ending == Return ]]; then
        xdotool key --window "$(box_field 1)" Return 2>/dev/null # It says the server has no focus.
    else
        kill -s "$ending" "$pid"
    fi
    await "the end of the message on $file" box_gone
    (($(now_ms) - sent < 1000)) || fail "$ending took $(($(now_ms) - sent)) ms to end the message on $file"
    wait "$pid" || ended=$?
    [[ $ended == "$status" ]] || fail "$ending ended the message on $file with status $ended"
    [[ -z $(find "$storage" -type f 2>/dev/null) ]] || fail "the refused start wrote $(ls -A "$storage")"
}

# damage FILE [BYTES-FILE]: removes the file from the bundle, or puts those bytes in its place.
damage() {
    mv "$bundle/$1" "$scratch/sound"
    [[ -z ${2:-} ]] || cp "$2" "$bundle/$1"
}
repair() { mv "$scratch/sound" "$bundle/$1"; }

missing="the file is missing or can't be read"
cases=(
    "manifest.txt||$missing|TERM|143"
    "$game/ui.xml||$missing|INT|130"
    "$game/board.xml||$missing|TERM|143"
    "assets/all/tutorial/atf6.xml||$missing|TERM|143"
    "$game/okno_bg.png||$missing|TERM|143"
    "$game/mapa_lokacji_bg_tlo_wieloekranowe_2.png||$missing|INT|130"
    "$game/okno_bg.png|$scratch/short.png|the file is cut short|TERM|143"
    "assets/embedded/notifications_png.png|$scratch/huge.png|the picture's size is out of range|Return|1"
)
for row in "${cases[@]}"; do
    IFS='|' read -r file bytes reason ending status <<<"$row"
    damage "$file" "$bytes"
    expect_bad_bundle "$file" "$reason" "$ending" "$status"
    repair "$file"
done

# A player's file that is there but can't be read is told in the same way, and no file is written.
rm -rf "$storage"
mkdir -p "$storage/save.json"
start "$build/quimbo" --bundle "$bundle" 2>"$scratch/said"
await "the message on an unreadable save" box_shown
expect_inside_screen
grep -qF "save.json can't be read (it is a folder)" "$scratch/said" || fail "expected the save named, got: $(<"$scratch/said")"
kill -s TERM "$pid"
await "the end of the message on an unreadable save" box_gone
wait "$pid" || true
[[ -z $(find "$storage" -type f) && -d $storage/save.json ]] || fail "the refused start wrote $(ls -A "$storage")"

# In play both signals end the game as closing its window does, with its files written, minimised too.
for row in TERM:shown INT:shown TERM:minimised; do
    IFS=: read -r signal state <<<"$row"
    rm -rf "$storage"
    start "$build/quimbo" --bundle "$bundle" --verbose >"$scratch/traces"
    await "the new player's save" test -s "$storage/save.json"
    if [[ $state == minimised ]]; then
        # There is no window manager, so the window is told of its new state as one would tell it.
        xprop -id "$(xdotool search --class quimbo)" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
        await "the game in the background" grep -q "start 2 days notification" "$scratch/traces"
    fi
    sent=$(now_ms)
    kill -s "$signal" "$pid"
    wait "$pid" || fail "$signal in play ended the game with status $?"
    (($(now_ms) - sent < 1000)) || fail "$signal took $(($(now_ms) - sent)) ms to end the $state game"
    grep -q "application exiting !" "$scratch/traces" || fail "$signal did not end the game in the ordinary way"
    for name in save.json PLAYER_PACKAGES.json QUIMBO_TRANSACTIONS.json; do
        [[ $(head -c 1 "$storage/$name") == "{" && $(tail -c 1 "$storage/$name") == "}" ]] ||
            fail "$signal left no whole $name"
    done
done
