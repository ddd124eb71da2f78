#!/usr/bin/env bash
# Runs ./test and ./play in a folder that stands for the machine, with a package manager that unpacks an nginx and runs
# what its package runs as it is configured: Debian's own tools enable its service there, and ask policy-rc.d before
# they start it. Where the machine had no nginx, none is started or left enabled; a machine's own nginx and its own
# policy stay as they were. The same holds when a signal stops the installation before it begins, once nginx is
# unpacked, or while it is configured, and the command runs again, with or without the player finishing the
# installation with dpkg first as apt advises; the signal also stops the command. bash CheckServices.sh PROJECT
set -euo pipefail
project=$(readlink -f "$1")
# Without systemctl, Debian's tools switch a service off for systemd in the machine's own folders, whatever the root.
real_systemctl=$(command -v systemctl) || exit 77
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"
export PATH="$work/bin:$PATH" REAL_SYSTEMCTL=$real_systemctl WENT_ON="$work/went on"

# The package manager. The machine's packages are a list of states and names, dpkg keeps a journal while it works,
# and INTERRUPT="SIGNAL STAGE" sends the signal to the whole command at that stage, as a terminal's Ctrl+C or its
# closing does. Like apt-get, it goes on in spite of SIGINT; SIGTERM ends it there.
cat >"$work/bin/package-manager" <<'END'
#!/bin/bash
set -e
status=$DPKG_ROOT/status
journal=$DPKG_ROOT/var/lib/dpkg/updates
state() {
  sed -i "/ $1\$/d" "$status"
  echo "$2 $1" >>"$status"
}
stage() { [ "${INTERRUPT:-}" != "${INTERRUPT% *} $1" ] || kill -s "${INTERRUPT% *}" 0; }
# As nginx-common's own scripts do.
configure() {
  state nginx-common half-configured
  _SKIP_SYSTEMD_NATIVE=1 update-rc.d nginx defaults >/dev/null
  DPKG_MAINTSCRIPT_PACKAGE=nginx-common deb-systemd-helper enable nginx.service >/dev/null
  stage configuring
  policy=$DPKG_ROOT/usr/sbin/policy-rc.d
  if [ ! -x "$policy" ] || "$policy" nginx start; then touch "$DPKG_ROOT/started"; fi
  state nginx-common installed
  state nginx installed
  rm -f "$journal"/*
}
case ${0##*/} in
dpkg-query) cat "$status" ;;
dpkg)
  [ "$*" = "--configure -a" ]
  if grep -q '^\(unpacked\|half-configured\) nginx' "$status"; then configure; fi
  ;;
apt-get)
  trap '' INT
  [ "$1" = update ] && exit 0
  if [ -n "$(ls -A "$journal")" ]; then
    echo "E: dpkg was interrupted, you must manually run 'dpkg --configure -a' to correct the problem." >&2
    exit 100
  fi
  for package; do
    [ "$package" = nginx ] || continue
    stage before
    if grep -qx 'installed nginx-common' "$status"; then
      state nginx installed
      continue
    fi
    mkdir -p "$DPKG_ROOT/etc/init.d" "$DPKG_ROOT/lib/systemd/system"
    printf '%s\n' '#!/bin/sh' '### BEGIN INIT INFO' '# Provides: nginx' '# Default-Start: 2 3 4 5' \
      '# Default-Stop: 0 1 6' '### END INIT INFO' >"$DPKG_ROOT/etc/init.d/nginx"
    chmod 755 "$DPKG_ROOT/etc/init.d/nginx"
    printf '%s\n' '[Service]' 'ExecStart=/usr/sbin/nginx' '[Install]' 'WantedBy=multi-user.target' \
      >"$DPKG_ROOT/lib/systemd/system/nginx.service"
    touch "$journal/0000"
    state nginx-common unpacked
    state nginx unpacked
    stage unpacked
    configure
  done
  ;;
esac
END
# The running system's service manager, for whether nginx runs and to stop it; the rest goes to the real one.
cat >"$work/bin/systemctl" <<'END'
#!/bin/sh
case " $* " in
*" is-active nginx "*) exec test -e "$DPKG_ROOT/started" ;;
*" stop nginx "*) exec rm -f "$DPKG_ROOT/started" ;;
esac
exec "$REAL_SYSTEMCTL" "$@"
END
for tool in apt-get dpkg dpkg-query; do ln -s package-manager "$work/bin/$tool"; done
# What the commands do after the installation only notes that they went on.
for tool in clang-format cmake ctest; do printf '#!/bin/sh\ntouch "$WENT_ON"\n' >"$work/bin/$tool"; done
printf '#!/bin/sh\n[ "$1" != -n ] || shift\nexec "$@"\n' >"$work/bin/sudo"
chmod 755 "$work/bin/"*

failures=0
fail() {
  echo "$case: $*" >&2
  failures=$((failures + 1))
}
enabled() {
  [ -e "$DPKG_ROOT/etc/systemd/system/multi-user.target.wants/nginx.service" ] ||
    ls "$DPKG_ROOT"/etc/rc[2-5].d/S*nginx >/dev/null 2>&1
}
# run test|play: the command, as a terminal starts it in a process group of its own.
run() {
  rm -f "$WENT_ON"
  setsid -w "$DPKG_ROOT/my game/$1" >/dev/null
}
went_on() { [ -e "$WENT_ON" ]; }
# machine test|play: a new machine with a copy of the commands and a build, whose list names nginx among those that
# the command installs. Named without spaces, which Debian's tools take as separators in a root's paths.
machines=0
machine() {
  machines=$((machines + 1))
  export DPKG_ROOT="$work/machine-$machines"
  local game="$DPKG_ROOT/my game"
  mkdir -p "$DPKG_ROOT/usr/sbin" "$DPKG_ROOT/var/lib/dpkg/updates" "$game"/{scripts,src,tools,tests,build/bin}
  cp "$project/play" "$project/test" "$game"
  echo KIVORA_TESTS:BOOL=ON >"$game/build/CMakeCache.txt"
  touch "$game/build/build.ninja"
  printf '#!/bin/sh\n' >"$game/build/bin/kivora"
  chmod 755 "$game/build/bin/kivora"
  cp "$project/scripts/common.sh" "$game/scripts"
  echo "installed g++" >"$DPKG_ROOT/status"
  if [ "$1" = play ]; then printf 'g++ nginx\n[test]\n'; else printf 'g++\n[test]\nnginx\n'; fi >"$game/packages.txt"
}
# Where the machine had no nginx and has no policy of its own.
switched_off() {
  enabled && fail "nginx is left enabled"
  [ -e "$DPKG_ROOT/started" ] && fail "nginx was started"
  [ -e "$DPKG_ROOT/usr/sbin/policy-rc.d" ] && fail "a policy is left behind"
  return 0
}

# A case: the machine's packages, and its own policy if it has one.
for case in "a new machine" "a machine with a policy of its own" "a machine with an nginx of its own"; do
  machine test
  case $case in
    *policy*) printf '#!/bin/sh\nexit 0\n' >"$DPKG_ROOT/usr/sbin/policy-rc.d" ;;
    *nginx*) apt-get install nginx && sed -i '/ nginx$/d' "$DPKG_ROOT/status" ;;
  esac
  [ -e "$DPKG_ROOT/usr/sbin/policy-rc.d" ] && cp "$DPKG_ROOT/usr/sbin/policy-rc.d" "$work/policy-before"
  run test || fail "the command failed"

  grep -qx "installed nginx" "$DPKG_ROOT/status" || fail "nginx is not installed"
  case $case in
    *nginx*)
      enabled || fail "its own nginx is no longer enabled"
      [ -e "$DPKG_ROOT/usr/sbin/policy-rc.d" ] && fail "a policy is left behind"
      ;;
    *policy*)
      enabled && fail "nginx is left enabled"
      cmp -s "$DPKG_ROOT/usr/sbin/policy-rc.d" "$work/policy-before" || fail "its own policy has changed"
      ;;
    *) switched_off ;;
  esac
done

# A new machine, with the installation stopped at a stage and the command run again.
for command in test play; do
  for signal in INT TERM; do
    for stage in before unpacked configuring; do
      for between in "" "dpkg --configure -a"; do
        case="./$command, SIG$signal $stage${between:+, then $between}"
        machine $command
        status=0
        INTERRUPT="$signal $stage" run $command 2>/dev/null || status=$?
        [ $status = $((128 + $(kill -l $signal))) ] || fail "the command ended with $status, not by the signal"
        went_on && fail "the command went on"
        switched_off
        [ -z "$between" ] || $between
        run $command || fail "the next command failed"
        went_on || fail "the next command did not go on"
        grep -qx "installed nginx" "$DPKG_ROOT/status" || fail "nginx is not installed"
        switched_off
        [ -e "$DPKG_ROOT/var/lib/kivora" ] && fail "the note of the new services is left behind"
      done
    done
  done
done
exit $((failures > 0))
