#!/usr/bin/env bash
# Takes the README's screenshots with the driver.
set -euo pipefail
cd "$(dirname "$0")/.."

answers=$(build/quimbo-drive <<'COMMANDS'
wait 2
network off
press butt_main_close_OFF
press butt_main_exit_OFF
shot docs/menu.png
level 20
autoplay
wait 1
shot docs/result.png
press butt_ok_OFF
press butt_play_continue_OFF
wait 2
shot docs/map.png
level 49
wait 1
shot docs/level.png
COMMANDS
)
! grep error <<<"$answers"
