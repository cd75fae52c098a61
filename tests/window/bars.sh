#!/usr/bin/env bash
# A window of an odd size shows the stage and nothing beyond it: the bars around the stage are black, and
# the stage's last column is dimmed with the rest while the help pages' dim lies over the stage.
set -euo pipefail
build=$1
screen_size=1280x1024 # On this desktop the window opens at 529 x 942.
source "$(dirname "$0")/../../tools/window/display.sh"

# What the dim at 0.8 lets through of the brightest picture below it, and a little for the filtering.
readonly dimmed=60

# shows_only_the_stage: the game's window, as it now lies on the screen, shows the stage and no more. A
# pixel belongs to the stage when its middle lies on the stage's rectangle in the window.
shows_only_the_stage() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    od -An -v -tu1 -w4 -j $((screen_bytes - 4 * screen_width * screen_height)) "$screen/Xvfb_screen0" |
        awk -v screen="$screen_width" -v x0="$X" -v y0="$Y" -v w="$WIDTH" -v h="$HEIGHT" -v dimmed=$dimmed '
        function ceil(v) { return v == int(v) ? v : (v > 0 ? int(v) + 1 : int(v)) }
        function wrong(what) { print what > "/dev/stderr"; bad = 1; exit }
        BEGIN {
            scale = w / 720 < h / 1280 ? w / 720 : h / 1280
            left = ceil((w - scale * 720) / 2 - 0.5); right = ceil((w + scale * 720) / 2 - 0.5)
            top = ceil((h - scale * 1280) / 2 - 0.5); bottom = ceil((h + scale * 1280) / 2 - 0.5)
        }
        {
            x = (NR - 1) % screen - x0; y = int((NR - 1) / screen) - y0
            if (x < 0 || y < 0 || x >= w || y >= h) next
            light = $1 > $2 ? $1 : $2; light = light > $3 ? light : $3
            if (x < left || x >= right || y < top || y >= bottom) {
                if (light > 0) wrong(w "x" h ": the bar at " x " " y " shows " light)
            } else if (x == right - 1) {
                if (light > dimmed) wrong(w "x" h ": the last column at " y " shows " light " through the dim")
                if (light > 0) drawn = 1
            }
        }
        END { if (!bad && !drawn) wrong(w "x" h ": the last column is not drawn"); exit bad }'
}

start "$build/quimbo"
await "the new player's save" test -s "$storage/save.json"
window=$(xdotool search --sync --name '^Quimbo$' | head -n 1)
await "only the stage in the first window" shows_only_the_stage
# Each size leaves a fraction of a pixel at the stage's edge: beside it, above it, or both.
for size in 601x777 333x1001 701x999; do
    xdotool windowsize "$window" "${size%x*}" "${size#*x}"
    await "only the stage in a $size window" shows_only_the_stage
done
stop || fail "the game ended with status $?"
