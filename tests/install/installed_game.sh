#!/usr/bin/env bash
# The installed game, carried elsewhere: installs the build into a prefix, moves the prefix, and from an
# unrelated folder runs the moved game with no display until it shows the first level, then again until it
# shows Home; each time it must end cleanly on SIGTERM, having read its art and data from the moved prefix. Also checks what the install holds:
# the icon, a valid desktop entry, the licences, and its size.
#
#   installed_game.sh BUILD_DIR [MAX_BYTES]    (0: any size)
set -euo pipefail
build=$1
limit=${2:-40000000}
work=$(mktemp -d)
game_pid=
trap '[ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$work/first" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }
mkdir -p "$work/carried/somewhere"
mv "$work/first" "$work/carried/somewhere/cindervale"
prefix=$work/carried/somewhere/cindervale

for file in bin/cindervale share/applications/cindervale.desktop share/icons/hicolor/256x256/apps/cindervale.png \
  share/icons/hicolor/scalable/apps/cindervale.svg share/cindervale/assets/atlas.json \
  share/cindervale/data/layouts share/doc/cindervale/licenses/fluentui-emoji.txt \
  share/doc/cindervale/licenses/circle-flags.txt share/doc/cindervale/licenses/lilita-one-OFL.txt \
  share/doc/cindervale/licenses/dejavu.txt; do
  [ -e "$prefix/$file" ] || fail "the install has no $file"
done
desktop-file-validate "$prefix/share/applications/cindervale.desktop" || fail "the desktop entry is not valid"
# Sources stay out: the art is baked, and the tools and the driver stay in the build folder.
found=$(find "$prefix" -name '*.abc' -o -name '*.drive' -o -name 'cindervale-drive' -o -name 'cindervale-bench' |
  head -n 3)
[ -z "$found" ] || fail "the install holds what only building needs: $found"

size=$(du -sb "$prefix" | cut -f1)
echo "installed size: $size bytes"
[ "$limit" -eq 0 ] || [ "$size" -le "$limit" ] || fail "the install is $size bytes, over $limit"

# From a folder that has nothing to do with the game, with nothing pointing at the build. A first start goes
# straight into the first level; the second, on the same save, opens on Home.
mkdir -p "$work/elsewhere" "$work/home"
cd "$work/elsewhere"
log=$work/home/state/cindervale.log
run() {
  local scene=$1 before=0
  [ -f "$log" ] && before=$(grep -c " $scene shown" "$log" || true)
  env -u CINDERVALE_ASSETS SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$prefix/bin/cindervale" --home "$work/home" >"$work/out.txt" 2>&1 &
  game_pid=$!
  for _ in $(seq 600); do
    [ -f "$log" ] && [ "$(grep -c " $scene shown" "$log")" -gt "$before" ] && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -f "$log" ] || { cat "$work/out.txt"; fail "the game wrote no log"; }
  [ "$(grep -c " $scene shown" "$log")" -gt "$before" ] ||
    { cat "$work/out.txt" "$log"; fail "the game did not reach $scene within 60 s"; }
  sleep 1
  kill -TERM "$game_pid"
  local status=0
  wait "$game_pid" || status=$?
  game_pid=
  [ "$status" -eq 0 ] || { cat "$work/out.txt" "$log"; fail "the game ended with status $status on SIGTERM"; }
  echo "reached $scene and ended cleanly"
}
run Gameplay
run Home
grep -q "art from $prefix/share/cindervale/assets, data from $prefix/share/cindervale/data" "$log" ||
  { grep "art from" "$log"; fail "the game did not read its files from the moved prefix"; }
echo "the moved install reached Home from another folder"
