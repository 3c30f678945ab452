#!/usr/bin/env bash
# Installs the Debian packages Tarnbeck needs to build, run and test, when any is missing.
set -euo pipefail
PKGS=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-webengine-dev
      libgl-dev xvfb xauth fonts-dejavu-core libbenchmark-dev locales perl default-jdk-headless clang libclang-rt-dev xdotool strace clang-format-14 ripgrep
      desktop-file-utils appstream shared-mime-info librsvg2-bin dpkg-dev file)
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tokenizer's tests also run under a German locale (decimal comma) when it can be made.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8 2>/dev/null || true
fi
