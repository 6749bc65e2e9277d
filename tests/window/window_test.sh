#!/usr/bin/env bash
# The real program in a real window, played with the mouse. Run under an X server: window_test.sh PATH-TO-VARLO
set -euo pipefail
varlo=$1
data=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL $game; rm -rf "$data"' EXIT
export XDG_CONFIG_HOME=$data XDG_DATA_HOME=$data SDL_AUDIODRIVER=none
log=$data/varlo/varlo.log

fail() {
    echo "FAILED: $1"
    tail -n 20 "$data/errors" "$log" || true
    exit 1
}

# refuses TEXT COMMAND...: the command fails, and the last thing that it says is one line with TEXT in it.
refuses() {
    local code=0
    "${@:2}" 2>"$data/errors" || code=$?
    ((code == 1 || code == 2)) || fail "${*:2} ended with code $code"
    tail -n 1 "$data/errors" | grep -q "^varlo: .*$1" || fail "${*:2} did not explain itself"
}

# until_logged TEXT COMMAND...: repeats the command, as a player would, until the log has TEXT.
until_logged() {
    local deadline=$((SECONDS + 240))
    until grep -qsF "$1" "$log"; do
        ((SECONDS < deadline)) && kill -0 "$game" || fail "the log never said \"$1\""
        "${@:2}"
        sleep 0.5
    done
}

# The camera keeps the ball a little below the middle of the window.
pull_ball() {
    xdotool mousemove --window "$window" 400 265 mousedown 1 sleep 0.3 \
        mousemove --window "$window" 400 345 sleep 0.3 mouseup 1
}

refuses 'nonsense' "$varlo" --nonsense
refuses 'assets' "$varlo" --assets "$data/nowhere"
refuses 'PromoMine' "$varlo" --scene Nowhere
refuses 'display' env -u DISPLAY -u WAYLAND_DISPLAY "$varlo" --data-dir "$data/blind"

# A sound library that finds no device, as on a machine that has none, has its say in the log; the terminal shows the
# game's own line alone.
: >"$data/no-devices.conf"
SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=$data/no-devices.conf "$varlo" --size 800x450 2>"$data/errors" &
game=$!
until_logged 'Name:OnboardingNew' true
grep -q 'playing without sound' "$data/errors" || fail 'it did not say that there is no sound'
if grep -qv 'playing without sound' "$data/errors"; then fail 'the terminal showed more than the game said'; fi
grep -q "The sound device's library: ALSA lib" "$log" || fail 'the log lost what the sound library said'
window=$(xdotool search --sync --name 'Varlo Zelkin' | head -n 1)

until_logged 'Hit Trigger:Gem' pull_ball
: >"$log"
# Only now: a resize that lands in the middle of a pull would turn the aim. From here on any touch will do.
xdotool windowsize "$window" 900 500
until_logged 'Name:HomeScene' pull_ball

kill -TERM "$game"
wait "$game" || { game=; fail 'it did not quit cleanly'; }
game=
grep -q 'App Session Time' "$data/varlo/analytics.jsonl" || fail 'the game was not told that it was quitting'
