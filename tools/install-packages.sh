#!/usr/bin/env bash
# Installs the Debian packages that are not installed yet: those named as
# arguments, or with none, those listed in tools/debian-packages.txt (what
# building and testing need). Does nothing, and needs no network, when all
# are there.
#   tools/install-packages.sh [PACKAGE...]
set -euo pipefail
wanted=("$@")
if [[ ${#wanted[@]} -eq 0 ]]; then
  while read -r package; do
    [[ -z "$package" || "$package" == \#* ]] || wanted+=("$package")
  done < "$(dirname "$0")/debian-packages.txt"
fi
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
