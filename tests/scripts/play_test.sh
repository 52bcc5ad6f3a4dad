#!/usr/bin/env bash
# scripts/play without a display, on a stand-in tree: a setup, cmake and player that only record
# what they are given, so that the arguments the player gets are checked without a build.
set -euo pipefail
script="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/bin" "$tree/build/dev/sim/player" "$tree/build/dev/sim/launcher"
cp "$script" "$tree/scripts/play"
printf '#!/bin/sh\nexit 0\n' > "$tree/scripts/setup"
printf '#!/bin/sh\nexit 0\n' > "$tree/bin/cmake"
printf '#!/bin/sh\necho "$*"\n' > "$tree/build/dev/sim/player/player"
printf '#!/bin/sh\necho "launcher $*"\n' > "$tree/build/dev/sim/launcher/launcher"
touch "$tree/build/dev/build.ninja"
chmod +x "$tree/scripts/play" "$tree/scripts/setup" "$tree/bin/cmake" "$tree/build/dev/sim/player/player" \
  "$tree/build/dev/sim/launcher/launcher"

failures=0
# What the player or launcher was given, one line a run, against the lines expected.
check_runs() {
  local expected="$1"
  shift
  local got
  got="$(env -u DISPLAY -u WAYLAND_DISPLAY PATH="$tree/bin:$PATH" PLAY_PRESET=dev "$tree/scripts/play" "$@" |
    grep -v '^play: ')"
  if [ "$got" != "$expected" ]; then
    echo "scripts/play $*: the player got [$got], expected [$expected]" >&2
    failures=$((failures + 1))
  fi
}
check() {
  check_runs "$1" "${@:2}"
}

demo="--headless --rounds 3 --screenshot build/play-screenshots/demo.png"
roulette="--headless --rounds 3 --game roulette --screenshot build/play-screenshots/roulette.png"
launcher="launcher --headless --screenshots build/play-screenshots"
check "$launcher"
check "$launcher --upgrade" --upgrade
check "$launcher --upgrade=4.0.0 --log info" --upgrade=4.0.0 --log info
check "launcher --screenshots build/play-screenshots --headless" --headless
check "$demo --game blackjack" --game blackjack
check "$demo --game=roulette" --game=roulette
check_runs "$demo --seed 4 --scale 0.5
$roulette --seed 4 --scale 0.5" --seed 4 --scale 0.5
check "--headless --frames 5 --screenshot shot.png" --headless --frames 5 --screenshot shot.png
check "--frames=5 --headless" --frames=5 --headless
check "--headless --scenario s.xml" --scenario s.xml
check "--headless --rounds 2" --rounds 2
check "--help" --help
check "--seed 4 --help" --seed 4 --help
exit "$failures"
