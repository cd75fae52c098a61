# Sourced by scripts that run the game in a real window, on a display and in a home of their own.
# They set `build` to the build folder first, and may set `screen_size` to a desktop's size.

scratch=$(mktemp -d)
# Xvfb flushes its screen file after every frame, which on a disk would slow everything down.
screen=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
started=()
finish() {
    kill "${started[@]}" 2>/dev/null || true
    wait
    rm -rf "$scratch" "$screen"
}
trap finish EXIT

fail() {
    echo "$1" >&2
    exit 1
}

# await WHAT COMMAND...: tries the command until it succeeds, for a minute at most.
await() {
    local what=$1 deadline=$((SECONDS + 60))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "gave up waiting for $what"
        sleep 0.002
    done
}

# By default the screen is as large as the stage, so the two have the same coordinates.
screen_size=${screen_size:-720x1280}
screen_width=${screen_size%x*}
screen_height=${screen_size#*x}
Xvfb -displayfd 3 -screen 0 "${screen_size}x24" -fbdir "$screen" -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
started+=($!)
await "the display" test -s "$scratch/display"
DISPLAY=:$(<"$scratch/display")
export DISPLAY HOME=$scratch/home LC_ALL=C
unset XDG_DATA_HOME XDG_CACHE_HOME WAYLAND_DISPLAY
mkdir "$HOME"
screen_bytes=$(stat -c %s "$screen/Xvfb_screen0")
storage=$HOME/.local/share/quimbo

# Starts a program and leaves its process id in `pid`.
start() {
    "$@" &
    pid=$!
    started+=("$pid")
}

# expect_refusal STATUS WORDS COMMAND...: the command must end with that status and one line that has the
# words, which only a pointer to --help may follow.
expect_refusal() {
    local status=$1 words=$2 ended=0 said
    shift 2
    said=$("$@" 2>&1 </dev/null) || ended=$?
    said=${said%$'\n'"Run with --help for more information."}
    [[ $ended == "$status" && $said == *"$words"* && $said != *$'\n'* ]] ||
        fail "expected $status and '$words', got $ended: $said"
}

stop() {
    kill -TERM "$pid"
    wait "$pid"
}

# The screen's pixel at X Y, as a number. The pixels are the last part of the display's file.
pixel() { od -An -tx1 -N3 -j $((screen_bytes - 4 * (screen_width * (screen_height - $2) - $1))) "$screen/Xvfb_screen0"; }
pixel_is() { [[ $(pixel "$1" "$2") == "$3" ]]; }

# A headless twin of the game tells where things are. It takes the options of the real one.
start_twin() {
    coproc twin { exec "$build/quimbo-drive" "$@"; }
    started+=("$twin_PID")
    tell_twin "wait 2"
}

tell_twin() {
    echo "$1" >&"${twin[1]}"
    read -r answer <&"${twin[0]}"
    [[ $answer != *'"error"'* ]] || fail "$1: $answer"
}

# The middle of the topmost picture with that texture, as "X Y".
find_picture() {
    tell_twin scene
    spot=$(grep -o "{[^{]*\"texture\":\"$1\"[^}]*}" <<<"$answer" | tail -n 1 | tr -d '{}"' | tr , '\n' |
        awk -F: '{ v[$1] = $2 } END { printf "%d %d", v["x"] + v["w"] / 2, v["y"] + v["h"] / 2 }')
}

# Clicks each picture in turn with the real mouse pointer, and in the twin.
click() {
    for name; do
        find_picture "$name"
        # shellcheck disable=SC2086
        xdotool mousemove $spot sleep 0.1 click 1 sleep 0.7
        tell_twin "press $name"
        tell_twin "wait 1"
    done
}

# From a new player's help pages to the main menu, and from there into the first level.
close_welcome() { click butt_main_close_OFF butt_main_exit_OFF; }
enter_first_level() { click butt_play_game_OFF butt_bg butt_play_continue_OFF; }
