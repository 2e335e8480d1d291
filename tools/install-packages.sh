#!/usr/bin/env bash
# Installs the Debian packages that are not installed yet. Each argument is a
# package, or the name of a list in tools/packages/ (program, test), which
# stands for every package listed there. Does nothing, and needs no network,
# when all are there.
#   tools/install-packages.sh program test
#   tools/install-packages.sh feh python3
set -euo pipefail
lists="$(dirname "$0")/packages"
wanted=()
for name in "$@"; do
  if [[ -f "$lists/$name.txt" ]]; then
    while read -r package; do
      [[ -z "$package" || "$package" == \#* ]] || wanted+=("$package")
    done <"$lists/$name.txt"
  else
    wanted+=("$name")
  fi
done
missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Need root (or sudo) to install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
