#!/usr/bin/env bash
# The game in a real window on a virtual X display, played through the X server's own mouse and
# keyboard (xdotool): a click on the boot's tap-to-play leads the first launch into its battle, where
# a click on the attack button and the J key reach the fight; the next launch's click leads into the
# main menu, where a click on the settings button opens the settings. A script in the game waits for
# each input and writes a screenshot of every step.
#
#   tests/app/xvfb_window_test.sh KESTRAFEL [SHOTS_DIR]
#
# SHOTS_DIR defaults to a new folder $TMPDIR/kestrafel-xvfb-shots.XXXXXX. Exits 77 (CTest's skip) with a message where Xvfb or xdotool is not installed (scripts/setup
# installs both).
set -euo pipefail

exe=${1:?usage: xvfb_window_test.sh KESTRAFEL [SHOTS_DIR]}
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "xvfb_window_test: skipped: $tool is not installed (scripts/setup installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
# A folder of this run's own by default: the steps wait for their shots to appear, so a run beside
# this one (another checkout's tests) must never write into the same folder.
shots=${2:-$(mktemp -d "${TMPDIR:-/tmp}/kestrafel-xvfb-shots.XXXXXX")}
mkdir -p "$shots"
rm -f "$shots"/[1-6]-*.png  # an earlier run's shots would pass for this one's steps
game=""
xvfb=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of this run's own: Xvfb picks a free number and writes it out (a number picked here
# could be taken by a run beside this one between the check and the start).
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "xvfb_window_test: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
display=":$(tr -d '[:space:]' <"$work/display")"
export DISPLAY=$display
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getmouselocation >/dev/null 2>&1 || { echo "xvfb_window_test: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }

fail() {  # (to stderr: it can be called inside a $(...) that reads stdout)
  {
    echo "xvfb_window_test: $*"
    echo "--- the game's output:"
    tail -n 60 "$work/game.txt" || true
  } >&2
  exit 1
}

# Every wait below gives up by this deadline, well inside the test's own timeout, so a run that goes
# wrong says where instead of being killed silently.
deadline=$((SECONDS + ${XVFB_TEST_SECONDS:-300}))
step() {  # step WHAT
  echo "xvfb_window_test: [${SECONDS}s] $*"
}
alive() {  # fails the test where the game has stopped or the deadline has passed
  [ -n "$game" ] && ! kill -0 "$game" 2>/dev/null && fail "the game stopped during: $1"
  [ "$SECONDS" -lt "$deadline" ] || fail "out of time during: $1"
  return 0
}
# Each X call is bounded: a window that went away must not hold the test.
xdo() { timeout 10 xdotool "$@"; }

# Waits for a file the game's script writes (its screenshot of a step).
await() {  # await FILE SECONDS
  for _ in $(seq $(($2 * 10))); do
    [ -s "$1" ] && return 0
    alive "waiting for $(basename "$1")"
    sleep 0.1
  done
  fail "no $(basename "$1") within $2 s"
}

# The game's window; fails (returns 1) where the game has ended, which it does as soon as its script
# has written the last shot, maybe while a click for that shot is under way.
window() {
  local id=""
  for _ in $(seq 50); do
    [ -n "$game" ] && ! kill -0 "$game" 2>/dev/null && return 1
    [ "$SECONDS" -lt "$deadline" ] || return 1
    id=$(timeout 5 xdotool search --onlyvisible --name Kestrafel 2>/dev/null | head -n 1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}

# A click of the X server's mouse at a point of the 1280x720 window, counted from its top left.
# (Each xdotool call on its own: in a chain after a window is named, the button would go to that
# window as a synthetic event, which the game rightly ignores.)
click() {  # click X Y
  local x y id geometry
  id=$(window) || return 1
  geometry=$(xdo getwindowgeometry --shell "$id") || return 1
  eval "$geometry"
  x=$((X + $1))
  y=$((Y + $2))
  xdo mousemove "$x" "$y" || true
  sleep 0.2
  xdo mousedown 1 || true
  sleep 0.1
  xdo mouseup 1 || true
}

# The window's system libraries (X, D-Bus) keep a few allocations for the life of the process, which
# the leak checker would report at its end; the game's own memory is checked by every other test.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

# Clicks (or presses the key) again until the game's script has seen it and written its shot: a
# battle that is still in its intro does not take the attack yet.
click_until() {  # click_until FILE X Y
  step "clicking at $2,$3 until $(basename "$1")"
  for _ in $(seq 40); do
    [ -s "$1" ] && return 0
    click "$2" "$3" || { [ -s "$1" ] && return 0; alive "clicking for $(basename "$1")"; fail "no window to click for $(basename "$1")"; }
    for _ in $(seq 15); do [ -s "$1" ] && return 0; alive "clicking for $(basename "$1")"; sleep 0.1; done
  done
  await "$1" 1
}
key_until() {  # key_until FILE KEY
  # Keys go to the window that has the keyboard's focus (there is no window manager to give it).
  step "pressing $2 until $(basename "$1")"
  local id
  id=$(window) || { alive "pressing for $(basename "$1")"; fail "no window to press keys in"; }
  xdo windowfocus "$id" || true
  sleep 0.2
  for _ in $(seq 40); do
    [ -s "$1" ] && return 0
    xdo keydown "$2" || true
    sleep 0.2
    xdo keyup "$2" || true
    for _ in $(seq 15); do [ -s "$1" ] && return 0; alive "pressing for $(basename "$1")"; sleep 0.1; done
  done
  await "$1" 1
}

play() {  # play SCRIPT
  "$exe" --data-dir "$work/profile" --size 1280x720 --script "$1" >"$work/game.txt" 2>&1 &
  game=$!
  step "launched the game with $(basename "$1")"
}

finish() {  # finish NAME
  local status=0
  step "waiting for the $1 launch to end"
  while kill -0 "$game" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the $1 launch did not end in time"
    sleep 0.1
  done
  wait "$game" || status=$?
  game=""
  [ "$status" = 0 ] || fail "the $1 launch's script ended with code $status"
}

# The first launch: tap to play, then the first battle.
cat >"$work/first.txt" <<EOF
wait-shown BtnPlay 3600
screenshot $shots/1-boot.png
wait-shown HUD/BtnPause 900
wait 60
screenshot $shots/2-battle.png
wait-press ATK 3600
screenshot $shots/3-attack-clicked.png
wait 60
wait-press ATK 3600
wait 20
screenshot $shots/4-attack-key.png
EOF
play "$work/first.txt"
step "waiting for the boot"
await "$shots/1-boot.png" 120
click_until "$shots/2-battle.png" 640 580
click_until "$shots/3-attack-clicked.png" 1130 590
key_until "$shots/4-attack-key.png" j
finish first

# The second launch: tap to play, the day's calendar closed, the main menu, its settings button.
cat >"$work/second.txt" <<EOF
wait-shown BtnPlay 3600
screenshot $work/boot-again.png
wait-shown ViewManager/PopupDailyGift 3600
screenshot $work/calendar.png
wait-shown DialogManager/BuyGoldDialog/Content/BtnExit 600
tap DialogManager/BuyGoldDialog/Content/BtnExit
wait-shown ViewManager/PopupDailyGift/Content/Header/BtnBack 600
tap ViewManager/PopupDailyGift/Content/Header/BtnBack
wait-shown ViewManager/MenuView/BtnSetting 3600
wait 30
screenshot $shots/5-menu.png
wait-shown DialogManager/SettingView/Content/BtnLanguage 3600
wait 30
screenshot $shots/6-settings.png
EOF
play "$work/second.txt"
step "waiting for the second boot"
await "$work/boot-again.png" 120
# The day's first start opens the login calendar over the menu; the script closes its gift.
click_until "$work/calendar.png" 640 580
await "$shots/5-menu.png" 120
click_until "$shots/6-settings.png" 100 52
finish second

for f in 1-boot 2-battle 3-attack-clicked 4-attack-key 5-menu 6-settings; do
  [ -s "$shots/$f.png" ] || fail "no screenshot $f.png"
done
echo "xvfb_window_test: every step reached the game; screenshots in $shots"
