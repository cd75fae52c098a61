#!/usr/bin/env bash
# Measures the real window under Xvfb against a bare SDL window: start-up time, memory and idle CPU.
# Run it after ./test, on an otherwise quiet machine.
set -euo pipefail
build=$(readlink -f "${1:-$(dirname "$0")/../../build}")
source "$(dirname "$0")/display.sh"

game=("$build/quimbo")
baseline=("$build/quimbo-baseline" "$build/bundle/assets/logo/"pionowo_*.png)

report() { printf '%-34s %s\n' "$1" "$2"; }
memory() { awk '/^Pss:/ { printf "%.0f MiB", $2 / 1024 }' "/proc/$pid/smaps_rollup"; }

# The share of one core that the program uses over that many seconds.
cpu() {
    ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
    local before
    before=$(ticks)
    sleep "$1"
    awk -v used=$(($(ticks) - before)) -v all=$(($1 * $(getconf CLK_TCK))) 'BEGIN { printf "%.1f%%", 100 * used / all }'
}

# The median time until the screen shows what the program comes to rest on. An earlier run finds that out.
time_start() {
    local settled begun times=()
    start "$@" && sleep 2 && stop # A new player comes to rest on the help pages instead.
    start "$@" && sleep 2
    settled=$(pixel 360 440)
    for _ in {1..9}; do
        stop
        await "an empty screen" pixel_is 360 440 " 00 00 00"
        begun=${EPOCHREALTIME/./}
        start "$@"
        await "the first screen" pixel_is 360 440 "$settled"
        times+=($(((${EPOCHREALTIME/./} - begun) / 1000)))
    done
    median="$(printf '%s\n' "${times[@]}" | sort -n | sed -n 5p) ms"
    sleep 1
}

time_start "${baseline[@]}"
report "baseline: start" "$median"
report "baseline: PSS" "$(memory)"
stop

time_start "${game[@]}"
report "start to main menu" "$median"
stop

rm -r "$storage"
start_twin
start "${game[@]}" && sleep 2
close_welcome && sleep 2
report "PSS in the main menu" "$(memory)"
enter_first_level && sleep 2
report "PSS in a level" "$(memory)"
report "CPU on a still board, hints and all" "$(cpu 30)"
xdotool search --name '^Quimbo$' windowunmap sleep 1
report "CPU when minimised" "$(cpu 20)"
stop
