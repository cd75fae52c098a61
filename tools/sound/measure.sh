#!/usr/bin/env bash
# Records what the real window plays, through SDL's disk driver, and prints the level of it: 10 s of the main
# menu, and the first level played by real swaps up to its result window, the bonus sequence included.
# A headless twin with the same seed sees the board and chooses each swap; both are given the same touches.
# Usage: measure.sh [BUILD [KEEP]]. With KEEP, the recordings and their spectrograms stay in that folder, and so do
# the real window's screens (as Xvfb keeps them, XWD) and the twin's of a settled board and of the end, which
# should be the same.
set -euo pipefail
build=$(readlink -f "${1:-$(dirname "$0")/../../build}")
keep=${2:-}
source "$(dirname "$0")/../window/display.sh"

seed=7
rate=44100
bytes_per_second=$((rate * 2 * 4)) # the mixer's floating-point stereo
mixed=(-t raw -r "$rate" -e floating-point -b 32 -c 2)
card=(-t raw -r "$rate" -e signed -b 16 -c 2)

recording=$scratch/played.raw
# The disk driver writes what the mixer hands to the card, in the card's own pace. A phone's card takes it in
# 16 bits, and so the figures are of that.
start env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$recording" "$build/quimbo" --seed "$seed"
start_twin --seed "$seed"
sleep 2
await "the recording" test -s "$recording"

# The bytes recorded so far, to the last whole frame.
recorded() { echo $(($(stat -c %s "$recording") / 8 * 8)); }

# cut NAME FROM TO: the recording between two byte offsets, in 16 bits, raw and as a WAV file.
cut() {
    tail -c +$(($2 + 1)) "$recording" | head -c $(($3 - $2)) | sox -V1 "${mixed[@]}" - "${card[@]}" "$scratch/$1.raw"
    sox "${card[@]}" "$scratch/$1.raw" "$scratch/$1.wav"
}

# RMS and peak in dB of full scale, and the samples at full scale.
report() {
    local stats clipped
    stats=$(sox "$scratch/$2.wav" -n stats 2>&1 | awk '/^RMS lev dB/ { rms = $4 } /^Pk lev dB/ { peak = $4 }
        END { printf "RMS %.1f dB, peak %.1f dB", rms, peak }')
    clipped=$(od -An -v -td2 -w2 "$scratch/$2.raw" | awk '$1 >= 32767 || $1 <= -32768 { n++ } END { print n + 0 }')
    printf '%-40s %s, %s clipped samples\n' "$1" "$stats" "$clipped"
    if [[ -n $keep ]]; then
        mkdir -p "$keep"
        cp "$scratch/$2.wav" "$keep/"
        sox "$scratch/$2.wav" -n remix - spectrogram -x 1600 -y 513 -t "$1" -o "$keep/$2.png"
    fi
}

close_welcome && sleep 2
from=$(recorded)
sleep 10
cut menu "$from" $((from + 10 * bytes_per_second))
report "main menu, 10 s" menu

# The real mouse swipes from one cell's centre to the other's, and the twin swipes with it.
swipe() {
    local x1=$1 y1=$2 x2=$3 y2=$4
    xdotool mousemove "$x1" "$y1" sleep 0.05 mousedown 1 sleep 0.05 \
        mousemove $(((x1 + x2) / 2)) $(((y1 + y2) / 2)) sleep 0.05 mousemove "$x2" "$y2" sleep 0.05 mouseup 1
    tell_twin "down $x1 $y1"
    tell_twin "move $x2 $y2"
    tell_twin "up $x2 $y2"
}

result_open() {
    tell_twin scene
    [[ $answer == *'"texture":"butt_reload_OFF"'* ]]
}

# Time passes in the twin and in the real window alike, a little at a time. Whenever the twin's board takes a swap
# again, the real window's does too, for its slower touches are never behind.
enter_first_level
from=$(recorded)
swaps=0
for _ in {1..600}; do
    tell_twin "wait 0.5" && sleep 0.5
    result_open && break
    tell_twin board
    [[ $answer == *'"listenersOn":true'* ]] || continue
    if [[ -n $keep && $swaps == 3 ]]; then # a settled board, the same in both
        cp "$screen/Xvfb_screen0" "$keep/window-board.xwd"
        tell_twin "shot $keep/twin-board.png"
    fi
    tell_twin choose
    [[ $answer != '{}' ]] || fail "the twin sees no swap"
    # shellcheck disable=SC2046
    swipe $(jq -r '[.from.x, .from.y, .to.x, .to.y] | map(round) | join(" ")' <<<"$answer")
    swaps=$((swaps + 1))
done
result_open || fail "the level does not end"
sleep 3
if [[ -n $keep ]]; then
    cp "$screen/Xvfb_screen0" "$keep/window.xwd"
    tell_twin "shot $keep/twin.png"
fi
cut level "$from" "$(recorded)"
report "first level, $swaps swaps and its result" level
stop

# The second track is never played; this is how it would sound at the game's volume.
sox "$build/bundle/assets/sounds/podklad2.ogg" "$scratch/second.wav" vol 0.75
sox "$scratch/second.wav" "${card[@]}" "$scratch/second.raw"
report "second track, at the game's volume" second
