#!/usr/bin/env bash
# Proves the README's two commands on a Debian 12 that has never seen the game: makes a bare root with
# debootstrap, gives it only what a newcomer has (git, sudo and a user of their own), clones the committed
# tree into it and runs ./dev play and ./dev test there as that user. Whatever ./dev fails to install shows
# here as a failure. Not run by CI: it downloads a whole system and builds with no compiler cache.
#
#   tools/clean_root.sh [ROOT] [COMMAND...]
#
# ROOT defaults to /tmp/cindervale-clean-root and is reused when it already holds a system, so a second run
# starts where the first one's packages stopped (remove it for a truly fresh start). The COMMANDs default to
# "play" and "test"; each runs as ./dev COMMAND. The builds in the root use CV_ROOT_JOBS cores (3).
set -euo pipefail

# All in one function: bash reads it whole before running it, so the file may change while it runs.
main() {
cd "$(dirname "$0")/.."
TREE=$PWD
ROOT=${1:-/tmp/cindervale-clean-root}
shift || true
COMMANDS=("$@")
[ ${#COMMANDS[@]} -gt 0 ] || COMMANDS=(play test)
JOBS=${CV_ROOT_JOBS:-3}
USER_NAME=newcomer

need_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
say() { printf '\n== %s\n' "$*"; }

case $ROOT in
  "$TREE" | "$TREE"/*) echo "the root must lie outside the source tree" >&2; exit 2 ;;
esac

if ! command -v debootstrap >/dev/null; then
  say "installing debootstrap on this machine"
  need_root apt-get update -qq
  need_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
fi

if [ ! -f "$ROOT/etc/debian_version" ]; then
  say "debootstrap: a minimal Debian 12 in $ROOT"
  need_root debootstrap --variant=minbase bookworm "$ROOT"
fi

mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do need_root umount -l "${mounted[i]}" || true; done
}
trap cleanup EXIT
for dir in proc sys dev dev/pts; do
  if ! mountpoint -q "$ROOT/$dir"; then
    case $dir in
      proc) need_root mount -t proc proc "$ROOT/proc" ;;
      *) need_root mount --rbind "/$dir" "$ROOT/$dir" ;;
    esac
    mounted+=("$ROOT/$dir")
  fi
done
need_root cp -L /etc/resolv.conf "$ROOT/etc/resolv.conf"
# Certificates this machine's administrator added (a network whose proxy re-signs TLS needs its own to reach
# npm); Debian's own come with the root's ca-certificates.
site_cas=(/usr/local/share/ca-certificates/*.crt)
if [ -e "${site_cas[0]}" ]; then
  need_root mkdir -p "$ROOT/usr/local/share/ca-certificates"
  need_root cp "${site_cas[@]}" "$ROOT/usr/local/share/ca-certificates/"
fi
grep -qs "$(hostname)" "$ROOT/etc/hosts" || echo "127.0.1.1 $(hostname)" | need_root tee -a "$ROOT/etc/hosts" >/dev/null

in_root() { need_root chroot "$ROOT" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin "$@"; }

say "what a newcomer has: git, sudo, a user"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends git sudo >/dev/null
if [ -e "${site_cas[0]}" ]; then in_root sh -c 'command -v update-ca-certificates >/dev/null && update-ca-certificates >/dev/null'; fi
in_root id -u "$USER_NAME" >/dev/null 2>&1 || in_root useradd --create-home --shell /bin/bash "$USER_NAME"
echo "$USER_NAME ALL=(ALL) NOPASSWD: ALL" | need_root tee "$ROOT/etc/sudoers.d/$USER_NAME" >/dev/null

# A second run moves the clone to the tree's new commit and keeps what was built and fetched.
say "the committed tree, cloned"
home=$ROOT/home/$USER_NAME
if [ -d "$home/cindervale/.git" ]; then
  need_root git -C "$home/cindervale" -c safe.directory='*' fetch -q "$TREE" HEAD
  need_root git -C "$home/cindervale" -c safe.directory='*' reset -q --hard FETCH_HEAD
else
  need_root git clone -q --no-local "$TREE" "$home/cindervale"
fi
git -C "$home/cindervale" -c safe.directory='*' log --oneline -1
in_root chown -R "$USER_NAME:$USER_NAME" "/home/$USER_NAME/cindervale"

# As the newcomer, in a login shell, on JOBS cores (./dev builds with one job a core it may use).
as_newcomer() {
  local cpus
  cpus="0-$((JOBS - 1))"
  in_root /usr/sbin/runuser -l "$USER_NAME" -c "cd ~/cindervale && taskset -c $cpus $*"
}

# ./dev play as the newcomer types it, on a bare X server: it must open the game and show its first screen
# past loading (a first start goes straight into level 1), and the game must end with status 0 when asked to
# quit (SIGTERM, as a desktop's logout asks).
need_root tee "$home/play_briefly.sh" >/dev/null <<'PLAY'
#!/usr/bin/env bash
set -uo pipefail
rm -rf ~/play-home
display=":$((600 + $$ % 300))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=$display
sleep 2
./dev play --home ~/play-home &
game=$!
# It builds first, for as long as that takes; once the game has started it has two minutes.
started=
while kill -0 $game 2>/dev/null; do
  grep -Eqs "(Gameplay|Home) shown" ~/play-home/state/cindervale.log && break
  [ -n "$started" ] || { [ -f ~/play-home/state/cindervale.log ] && started=$SECONDS; }
  [ -n "$started" ] && [ $((SECONDS - started)) -gt 120 ] && break
  sleep 1
done
grep -s "starting\|art from\|shown\|icon" ~/play-home/state/cindervale.log
grep -Eqs "(Gameplay|Home) shown" ~/play-home/state/cindervale.log ||
  { echo "the game showed nothing past loading"; kill -9 $game; exit 1; }
kill -TERM $game
wait $game
status=$?
echo "the game ended with status $status"
exit $status
PLAY
need_root chmod +x "$home/play_briefly.sh"

status=0
for command in "${COMMANDS[@]}"; do
  case $command in
    play)
      say "./dev play"
      if as_newcomer "~/play_briefly.sh"; then
        echo "./dev play: passed"
      else
        echo "./dev play: FAILED"
        status=1
      fi
      ;;
    *)
      say "./dev $command"
      if as_newcomer "./dev $command"; then echo "./dev $command: passed"; else
        echo "./dev $command: FAILED"
        status=1
      fi
      ;;
  esac
done
return $status
}

main "$@"
