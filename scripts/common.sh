# Shared by ./play and ./test; expects the project's root as the working directory.

# Services that come with the listed packages and that nothing here needs: the tests start an nginx of their own.
# Where the machine had none of them, they are not started as they are installed, and not left enabled.
unwanted_services=(nginx)

# install_packages play|test: installs what packages.txt lists and this machine lacks, and finishes an installation that
# was stopped half way. Ctrl+C, SIGTERM and SIGHUP stop it, and the command, at any step, with nothing of its own left.
install_packages() {
  local list missing half_done
  list=$(sed 's/#.*//' packages.txt)
  if [ "$1" = play ]; then list=${list%%\[test\]*}; else list=${list/\[test\]/}; fi
  find_missing $list

  # The unwanted services that an installation from here may have brought, noted before it began and kept until they
  # are switched off, so that one stopped half way is still switched off on a later run.
  local root=${DPKG_ROOT:-} pending=()
  local record=$root/var/lib/kivora/new-services
  [ ! -f "$record" ] || mapfile -t pending <"$record"
  [ ${#missing[@]} -gt 0 ] || [ ${#pending[@]} -gt 0 ] || return 0
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
  else
    echo "Switching off what an earlier installation may have brought: ${pending[*]}"
  fi
  local sudo=()
  if [ "$(id -u)" != 0 ]; then
    sudo=(sudo)
    if ! command -v sudo >/dev/null; then
      echo "There is no sudo here. Run this as root, then start again${missing[*]:+: apt-get install ${missing[*]}}" >&2
      return 1
    fi
  fi

  local service new=("${pending[@]}") noted=("${pending[@]}")
  for service in "${unwanted_services[@]}"; do
    [[ " ${new[*]} " != *" $service "* ]] || continue
    [ -e "$root/etc/init.d/$service" ] || [ -e "$root/lib/systemd/system/$service.service" ] || new+=("$service")
    # Named as the package that brings it.
    [[ " ${new[*]} " != *" $service "* || " ${missing[*]} " != *" $service "* ]] || noted+=("$service")
  done
  # A signal stops the command once the step under way has ended, which apt-get may finish in spite of Ctrl+C.
  local policy=$root/usr/sbin/policy-rc.d written=
  trap 'stop_installing INT' INT
  trap 'stop_installing TERM' TERM
  trap 'stop_installing HUP' HUP
  [ ${#missing[@]} -eq 0 ] || "${sudo[@]}" apt-get update -qq
  if [ ${#noted[@]} -gt ${#pending[@]} ]; then
    "${sudo[@]}" mkdir -p "${record%/*}"
    printf '%s\n' "${noted[@]}" | "${sudo[@]}" tee "$record" >/dev/null
  fi

  # Debian's tools ask policy-rc.d before they start a service. One that the machine has decides alone; ours
  # refuses the new unwanted ones and lets the rest be as without it.
  if [ ${#new[@]} -gt 0 ] && [ ! -e "$policy" ] && { [ ${#missing[@]} -gt 0 ] || [ -n "$half_done" ]; }; then
    written=$policy
    trap "$(printf '%q ' "${sudo[@]}" rm -f "$policy")" EXIT
    {
      echo '#!/bin/sh'
      echo '# Written while Kivora installs the packages that it needs, and removed afterwards.'
      echo "case \${1%.service} in $(IFS='|' && echo "${new[*]}")) exit 101 ;; esac"
      echo '[ -e /sbin/init ] || exit 101'
    } | "${sudo[@]}" tee "$policy" >/dev/null
    "${sudo[@]}" chmod 755 "$policy"
  fi
  local status=0
  if [ -n "$half_done" ]; then
    echo "Finishing what dpkg left half done"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive dpkg --configure -a || status=$?
    find_missing $list
  fi
  if [ $status = 0 ] && [ ${#missing[@]} -gt 0 ]; then
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
      status=$?
  fi
  settle_installation
  trap - EXIT
  [ $status != 0 ] || [ ! -e "$record" ] || {
    "${sudo[@]}" rm -f "$record"
    "${sudo[@]}" rmdir --ignore-fail-on-non-empty "${record%/*}"
  }
  trap - INT TERM HUP
  return $status
}

# find_missing PACKAGE...: sets `missing` to those that are not installed, and `half_done` where dpkg stopped with
# packages neither installed nor removed, or with changes that it has yet to take in.
find_missing() {
  local states package
  states=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
  missing=()
  for package in "$@"; do
    grep -qxF "installed $package" <<<"$states" || missing+=("$package")
  done
  half_done=
  if grep -qvE '^((installed|config-files|not-installed) |$)' <<<"$states" ||
    compgen -G "${DPKG_ROOT:-}/var/lib/dpkg/updates/[0-9]*" >/dev/null; then
    half_done=1
  fi
}

# Removes the policy that install_packages wrote, and switches off the new services that are there: the package
# enabled them for systemd and for the runlevels, which are switched off one by one, and one may have been started by
# an installation without the policy, which the running system's manager tells. It works on install_packages' own
# variables.
settle_installation() {
  if [ -n "$written" ]; then
    "${sudo[@]}" rm -f "$written"
    written=
  fi
  local service sysv=()
  for service in "${new[@]}"; do
    if command -v systemctl >/dev/null; then
      if systemctl --quiet is-active "$service" 2>/dev/null; then "${sudo[@]}" systemctl stop "$service"; fi
      if [ -e "$root/lib/systemd/system/$service.service" ]; then
        "${sudo[@]}" env SYSTEMCTL_SKIP_SYSV=1 systemctl ${root:+"--root=$root"} --quiet disable "$service.service"
      fi
      sysv=(env _SKIP_SYSTEMD_NATIVE=1)
    fi
    if [ -e "$root/etc/init.d/$service" ]; then "${sudo[@]}" "${sysv[@]}" update-rc.d "$service" disable >/dev/null; fi
  done
}

# stop_installing SIGNAL: settles what install_packages began and ends the shell by the same signal, so that the one
# that started it stops as well. The policy goes in any case; the services are switched off only where sudo needs no
# password again, since the note of them stays for the next run.
stop_installing() {
  trap '' INT TERM HUP
  [ -z "$written" ] || "${sudo[@]}" rm -f "$written" || true
  written=
  [ ${#sudo[@]} = 0 ] || sudo=(sudo -n)
  settle_installation >/dev/null 2>&1 || true
  trap - INT TERM HUP EXIT
  kill -s "$1" "$BASHPID"
}

# configure FOLDER [CMAKE OPTIONS]: prepares a build folder once; Ninja keeps it up to date afterwards.
configure() {
  local folder=$1
  shift
  [ -f "$folder/build.ninja" ] || cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@"
}

sources() { find src tools tests -name '*.cpp' -o -name '*.h'; }
