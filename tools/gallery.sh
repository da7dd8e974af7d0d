#!/usr/bin/env bash
# A picture of every screen at the three shapes the game supports, and a contact sheet for each shape.
# The list of screens, and how to reach each one, is data/gallery.txt.
# With --readme it shoots only the README's few pictures, at 9:16, into docs/pictures as small JPEGs.
set -euo pipefail
cd "$(dirname "$0")/.."
drive=build/release/bin/cindervale-drive
out=build/gallery
readme=()
if [ "${1:-}" = --readme ]; then
  readme=(home level-theme-default result-win shop race-window)
  out=build/gallery-readme
fi
rm -rf "$out"
mkdir -p "$out"

# JOBS games run at once (default: one for each core).
jobs_max=${JOBS:-$(nproc)}
declare -A sizes=([9x16]=540x960 [9x20]=540x1200 [3x4]=720x960)
[ ${#readme[@]} -eq 0 ] || sizes=([9x16]=540x960)
jobs=()
while IFS="|" read -r name script; do
  name=${name// /}
  [[ -z $name || $name == \#* ]] && continue
  [[ ${#readme[@]} -eq 0 || " ${readme[*]} " == *" $name "* ]] || continue
  # A script that begins with driver options ("--test-build;", "--mode block-smash --level 2;") runs with
  # them: the test build with its developer console, or a side board on its own.
  flags=()
  if [[ $script =~ ^[[:space:]]*(--[^\;]*)\;(.*)$ ]]; then
    read -ra flags <<< "${BASH_REMATCH[1]}"
    script=${BASH_REMATCH[2]}
  fi
  for shape in "${!sizes[@]}"; do
    mkdir -p "$out/$shape"
    # Each screen runs in its own game, JOBS at a time; a script's commands are separated by ';'.
    (
      printf '%s\n' "start" "${script//;/$'\n'}" "shot $out/$shape/$name.png" "quit" |
        "$drive" "${flags[@]}" --size "${sizes[$shape]}" >/dev/null 2>"$out/$shape/$name.err" && rm -f "$out/$shape/$name.err"
    ) &
    jobs+=($!)
    if [ ${#jobs[@]} -ge "$jobs_max" ]; then wait "${jobs[0]}" || true; jobs=("${jobs[@]:1}"); fi
  done
done < data/gallery.txt
wait || true

failed=$(find "$out" -name '*.err' | sort)
if [ ${#readme[@]} -gt 0 ]; then
  mkdir -p docs/pictures
  for name in "${readme[@]}"; do
    [ -f "$out/9x16/$name.png" ] && convert "$out/9x16/$name.png" -resize 360x -strip -quality 80 "docs/pictures/$name.jpg"
  done
  sizes=()
fi
for shape in "${!sizes[@]}"; do
  pictures=("$out/$shape"/*.png)
  [ -e "${pictures[0]}" ] || continue
  # Sheets of 48, each picture shrunk as it is read: one sheet of a whole shape is taller, and holds more
  # pixels, than ImageMagick allows.
  for ((i = 0; i < ${#pictures[@]}; i += 48)); do
    page=$((i / 48 + 1))
    part=("${pictures[@]:i:48}")
    montage -label '%t' "${part[@]/%/[270x]}" -tile 6x -geometry 270x+12+12 -title "$shape ($page)" \
      -background '#3b2412' -fill white -font DejaVu-Sans "$out/sheet-$shape-$page.png"
  done
done
echo "gallery: $(find "$out" -mindepth 2 -name '*.png' | wc -l) pictures in $out"
if [ -n "$failed" ]; then
  for f in $failed; do echo "failed: ${f%.err}"; head -n 5 "$f"; done
  exit 1
fi
