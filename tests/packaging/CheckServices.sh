#!/usr/bin/env bash
# Installs packages as ./play and ./test do, into a folder that stands for the machine, with a package manager that
# unpacks an nginx and runs what its package runs as it is installed: Debian's own tools enable its service there, and
# ask policy-rc.d before they start it. Where the machine had no nginx, none is started or left enabled; a machine's own
# nginx and its own policy stay as they were. bash CheckServices.sh PROJECT
set -euo pipefail
project=$(readlink -f "$1")
# Without systemctl, Debian's tools switch a service off for systemd in the machine's own folders, whatever the root.
command -v systemctl >/dev/null || exit 77
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"
export PATH="$work/bin:$PATH"

# The package manager: what is installed is a list, and installing nginx brings nginx's service.
cat >"$work/bin/dpkg-query" <<'END'
#!/bin/sh
sed 's/^/installed /' "$DPKG_ROOT/installed"
END
cat >"$work/bin/apt-get" <<'END'
#!/bin/bash
set -e
[ "$1" = update ] && exit 0
for package in "$@"; do
  [ "$package" = nginx ] || continue
  echo nginx >>"$DPKG_ROOT/installed"
  grep -qx nginx-common "$DPKG_ROOT/installed" && continue
  echo nginx-common >>"$DPKG_ROOT/installed"
  mkdir -p "$DPKG_ROOT/etc/init.d" "$DPKG_ROOT/lib/systemd/system"
  printf '%s\n' '#!/bin/sh' '### BEGIN INIT INFO' '# Provides: nginx' '# Default-Start: 2 3 4 5' \
    '# Default-Stop: 0 1 6' '### END INIT INFO' >"$DPKG_ROOT/etc/init.d/nginx"
  chmod 755 "$DPKG_ROOT/etc/init.d/nginx"
  printf '%s\n' '[Service]' 'ExecStart=/usr/sbin/nginx' '[Install]' 'WantedBy=multi-user.target' \
    >"$DPKG_ROOT/lib/systemd/system/nginx.service"
  # As the package's own scripts do.
  _SKIP_SYSTEMD_NATIVE=1 update-rc.d nginx defaults >/dev/null
  DPKG_MAINTSCRIPT_PACKAGE=nginx-common deb-systemd-helper enable nginx.service >/dev/null
  policy=$DPKG_ROOT/usr/sbin/policy-rc.d
  if [ ! -x "$policy" ] || "$policy" nginx start; then touch "$DPKG_ROOT/started"; fi
done
END
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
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

# A case: the machine's packages, and its own policy if it has one.
for case in "a new machine" "a machine with a policy of its own" "a machine with an nginx of its own"; do
  export DPKG_ROOT="$work/$case"
  mkdir -p "$DPKG_ROOT/usr/sbin" "$DPKG_ROOT/project"
  : >"$DPKG_ROOT/installed"
  printf 'g++\n[test]\nnginx\n' >"$DPKG_ROOT/project/packages.txt"
  case $case in
    *policy*) printf '#!/bin/sh\nexit 0\n' >"$DPKG_ROOT/usr/sbin/policy-rc.d" ;;
    *nginx*) (
      cd "$DPKG_ROOT" && "$work/bin/apt-get" install nginx >/dev/null && sed -i /^nginx$/d installed
    ) ;;
  esac
  [ -e "$DPKG_ROOT/usr/sbin/policy-rc.d" ] && cp "$DPKG_ROOT/usr/sbin/policy-rc.d" "$work/policy-before"
  echo g++ >>"$DPKG_ROOT/installed"
  (cd "$DPKG_ROOT/project" && . "$project/scripts/common.sh" && install_packages test >/dev/null)

  grep -qx nginx "$DPKG_ROOT/installed" || fail "nginx is not installed"
  case $case in
    *nginx*)
      enabled || fail "its own nginx is no longer enabled"
      [ -e "$DPKG_ROOT/usr/sbin/policy-rc.d" ] && fail "a policy is left behind"
      ;;
    *)
      enabled && fail "nginx is left enabled"
      if [[ $case == *policy* ]]; then
        cmp -s "$DPKG_ROOT/usr/sbin/policy-rc.d" "$work/policy-before" || fail "its own policy has changed"
      else
        [ -e "$DPKG_ROOT/started" ] && fail "nginx was started"
        [ -e "$DPKG_ROOT/usr/sbin/policy-rc.d" ] && fail "a policy is left behind"
      fi
      ;;
  esac
done
exit $((failures > 0))
