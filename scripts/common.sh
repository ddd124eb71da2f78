# Shared by ./play and ./test; expects the project's root as the working directory.

# install_packages play|test: installs what packages.txt lists and this machine lacks.
install_packages() {
  local list missing=() package sudo=()
  list=$(sed 's/#.*//' packages.txt)
  if [ "$1" = play ]; then list=${list%%\[test\]*}; else list=${list/\[test\]/}; fi
  local installed
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  for package in $list; do
    grep -qxF "$package" <<<"$installed" || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" != 0 ]; then
    sudo=(sudo)
    if ! command -v sudo >/dev/null; then
      echo "There is no sudo here. Run this as root, then start again: apt-get install ${missing[*]}" >&2
      return 1
    fi
  fi
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTIONS]: prepares a build folder once; Ninja keeps it up to date afterwards.
configure() {
  local folder=$1
  shift
  [ -f "$folder/build.ninja" ] || cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@"
}

sources() { find src tools tests -name '*.cpp' -o -name '*.h'; }
