#!/usr/bin/env bash
# A user builds a copy of the game in a folder of their own and changes a source; what the README installs with sudo,
# its sudo uninstall then removes and leaves nothing in the build folder that is root's, so that the user's next build
# works; the user's own installation and uninstall go on as before. Run by root, an unprivileged user stands for the
# player; run by a user whom sudo lets in without a password, that user plays and sudo is sudo.
# bash CheckSudoUninstall.sh PROJECT BUILD, where BUILD has baked the icons.
set -euo pipefail
project=$(readlink -f "$1")
baked=$(readlink -f "$2")
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null || exit 77
  user=nobody
  sudo=()
  as_user() { (cd "$game" && setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups env HOME="$work/home" "$@"); }
else
  sudo -n true 2>/dev/null || exit 77
  user=$(id -un)
  sudo=(sudo -n)
  as_user() { (cd "$game" && "$@"); }
fi
work=$(mktemp -d)
trap '"${sudo[@]}" rm -rf "$work"' EXIT
chmod 755 "$work"
failures=0
fail() {
  echo "$*" >&2
  failures=$((failures + 1))
}
root_owned() {
  local found
  found=$(find "$game/build" ! -user "$user")
  [ -z "$found" ] || fail "$1 leaves these root's:"$'\n'"$found"
}

game="$work/the player's game"
mkdir -p "$game" "$work/home"
tar -C "$project" --exclude='./build*' --exclude=./.git --exclude=./.cache -cf - . | tar -C "$game" -xf -
mkdir -p "$game/build/share"
cp -r "$baked/share/icons" "$game/build/share"
[ ${#sudo[@]} -gt 0 ] || chown -R "$user" "$work"
as_user cmake -S . -B build -G Ninja --log-level=WARNING >/dev/null
as_user touch src/data/Added.cpp

# The README's sudo install and uninstall, from the game's folder.
prefix="$work/usr local"
(cd "$game" && "${sudo[@]}" cmake --install build --component desktop --prefix "$prefix" >/dev/null)
(cd "$game" && "${sudo[@]}" cmake -P build/uninstall.cmake >/dev/null)
[ ! -e "$prefix" ] || fail "the sudo uninstall leaves $(find "$prefix")"
root_owned "the sudo installation and uninstall"

# The user's next build brings the build up to date, and their own installation and uninstall work.
as_user cmake --build build --target CMakeFiles/kivora_data.dir/src/data/Added.cpp.o >/dev/null ||
  fail "the user's next build fails"
as_user cmake --install build --component desktop --prefix "$work/home/.local" >/dev/null
as_user cmake --build build --target uninstall >/dev/null
[ ! -e "$work/home/.local" ] || fail "the user's uninstall leaves $(find "$work/home/.local")"
root_owned "the user's build"
exit $((failures > 0))
