#!/usr/bin/env bash
# The long soak: a million random taps over 500 seeds, a fifth of them under the sanitizers, and 1,000
# kills on four saves, one of them under the sanitizers. Every seed that fails leaves its driver script
# in build/soak/failures; replay one with `build/release/bin/cindervale-drive SCRIPT`.
#   tools/soak/run.sh [--short]     (--short: the few seconds' form CI runs)
set -euo pipefail
cd "$(dirname "$0")/../.."
WORKERS=${SOAK_WORKERS:-$(( $(nproc) > 2 ? $(nproc) - 1 : 1 ))}
OUT=build/soak
mkdir -p "$OUT"

if [ "${1:-}" = --short ]; then
  SEEDS=4; SAN_SEEDS=2; TAPS=150; SAVES=1; KILLS=20; SAN_KILLS=5
else
  SEEDS=400; SAN_SEEDS=100; TAPS=2000; SAVES=3; KILLS=250; SAN_KILLS=250
fi

# One line per job: the build, the program and its arguments.
jobs=()
for ((seed = 1; seed <= SEEDS; seed += 10)); do
  n=$(( SEEDS - seed + 1 < 10 ? SEEDS - seed + 1 : 10 ))
  jobs+=("release cindervale-soak --first $seed --seeds $n --taps $TAPS --out $OUT/failures")
done
for ((seed = SEEDS + 1; seed <= SEEDS + SAN_SEEDS; seed += 5)); do
  n=$(( SEEDS + SAN_SEEDS - seed + 1 < 5 ? SEEDS + SAN_SEEDS - seed + 1 : 5 ))
  jobs+=("debug cindervale-soak --first $seed --seeds $n --taps $TAPS --out $OUT/failures")
done
# Seeds that once failed, played whole in the short form too (the long form's seeds include them): 204
# ends on a guided first level, whose only way on is to play its board; 10 ends under a Home panel whose
# topmost button (Skip) plays an ad and leaves the panel up; 93, 142, 251 and 317 ended with no life and
# days to wait for the next, each restart having set the game's clock back to the seed's first moment;
# 97 ends under the daily challenge's help page, whose close is its own; 234 closes a rewarded video that
# the ads told of late, and its late opening came after the close; 515 ends under an event's final ranks,
# whose only way out is Continue; 519 on the first level's result, whose only button is its double; 573
# ends under the Online Gifts over Home, which the driver's dismiss took for Home itself.
if [ "${1:-}" = --short ]; then
  for seed in 204 10 93 142 251 317 97 234 515 519 573; do jobs+=("release cindervale-soak --first $seed --seeds 1 --taps 2000 --out $OUT/failures"); done
fi
for ((save = 1; save <= SAVES; ++save)); do jobs+=("release cindervale-kill --kills $KILLS --seed $save"); done
jobs+=("debug cindervale-kill --kills $SAN_KILLS --seed $((SAVES + 1)) --longest 8")

run_job() {
  local build=$1 program=$2; shift 2
  local log
  # The system's OpenGL driver leaks a little at exit, out of the leak checker's reach (as for the play
  # scripts); everything else the sanitizers catch still fails the job.
  [ "$build" = debug ] && export ASAN_OPTIONS=detect_leaks=0
  log=$OUT/$(echo "$build $program $*" | tr -c 'a-zA-Z0-9\n' '_').log
  if "build/$build/bin/$program" "$@" >"$log" 2>&1; then
    tail -n 1 "$log" | sed "s/^/$build $program: /"
  else
    echo "FAILED: build/$build/bin/$program $* (log: $log)"; grep -E "FAILED|^  " "$log" | head -n 20
    return 1
  fi
}
export -f run_job
export OUT
printf '%s\n' "${jobs[@]}" | xargs -P "$WORKERS" -I{} bash -c 'run_job {}'
