# Shared by ./play and ./test; expects the project's root as the working directory.

# Services that come with the listed packages and that nothing here needs: the tests start an nginx of their own.
# Where the machine had none of them, they are not started as they are installed, and not left enabled.
unwanted_services=(nginx)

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

  local root=${DPKG_ROOT:-} service new=()
  for service in "${unwanted_services[@]}"; do
    [ -e "$root/etc/init.d/$service" ] || [ -e "$root/lib/systemd/system/$service.service" ] || new+=("$service")
  done
  # Debian's tools ask policy-rc.d before they start a service. One that the machine has decides alone; ours
  # refuses the new unwanted ones and lets the rest be as without it.
  local policy=$root/usr/sbin/policy-rc.d written=
  if [ ${#new[@]} -gt 0 ] && [ ! -e "$policy" ]; then
    {
      echo '#!/bin/sh'
      echo '# Written while Kivora installs the packages that it needs, and removed afterwards.'
      echo "case \${1%.service} in $(IFS='|' && echo "${new[*]}")) exit 101 ;; esac"
      echo '[ -e /sbin/init ] || exit 101'
    } | "${sudo[@]}" tee "$policy" >/dev/null
    "${sudo[@]}" chmod 755 "$policy"
    written=$policy
    trap "$(printf '%q ' "${sudo[@]}" rm -f "$policy")" EXIT
  fi
  local status=0
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
    status=$?
  if [ -n "$written" ]; then
    "${sudo[@]}" rm -f "$written"
    trap - EXIT
  fi

  # The package enabled them for systemd and for the runlevels, which are switched off one by one.
  local sysv=()
  for service in "${new[@]}"; do
    if command -v systemctl >/dev/null; then
      if [ -z "$root" ] && systemctl --quiet is-active "$service" 2>/dev/null; then
        "${sudo[@]}" systemctl stop "$service"
      fi
      [ -e "$root/lib/systemd/system/$service.service" ] &&
        "${sudo[@]}" env SYSTEMCTL_SKIP_SYSV=1 systemctl ${root:+"--root=$root"} --quiet disable "$service.service"
      sysv=(env _SKIP_SYSTEMD_NATIVE=1)
    fi
    if [ -e "$root/etc/init.d/$service" ]; then "${sudo[@]}" "${sysv[@]}" update-rc.d "$service" disable >/dev/null; fi
  done
  return $status
}

# configure FOLDER [CMAKE OPTIONS]: prepares a build folder once; Ninja keeps it up to date afterwards.
configure() {
  local folder=$1
  shift
  [ -f "$folder/build.ninja" ] || cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@"
}

sources() { find src tools tests -name '*.cpp' -o -name '*.h'; }
