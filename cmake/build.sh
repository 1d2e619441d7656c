#!/usr/bin/env bash
# Installs the missing packages, then builds a preset: build.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift

mapfile -t packages < <(grep -vE '^(#|$)' packages.txt)

fail() {
  echo "$*" >&2
  exit 1
}

install_missing() {
  local missing=() as_root=() package
  for package in "${packages[@]}"; do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "Ask an administrator to run: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  # One unreachable source fails the update, though the others may have all that is needed.
  "${as_root[@]}" apt-get update -qq || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure() {
  cmake --preset "$preset" --log-level=WARNING -DHEXPOUR_WERROR="${HEXPOUR_WERROR:-OFF}" >/dev/null
}

if command -v apt-get >/dev/null; then
  install_missing
  configure
else
  configure || fail "This system has no apt. Install its equivalents of these Debian packages: ${packages[*]}"
fi
cmake --build --preset "$preset" --target "${@:-all}"
