#!/usr/bin/env bash
# Installs everything the game, its tests and its tools need on Debian 12, and fetches the
# Nunito font into the build folder. Safe to run again: it does nothing that is already done.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"

packages=(
  cmake ninja-build pkg-config g++ clang libclang-rt-14-dev
  qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-quick3d-dev qt6-quick3d-dev-tools qt6-shadertools-dev
  qt6-tools-dev qt6-l10n-tools qt6-svg-dev libqt6svg6 libxkbcommon-dev
  qml6-module-qtqml qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtquick-shapes
  qml6-module-qtqml-workerscript qml6-module-qttest qml6-module-qt5compat-graphicaleffects
  qml6-module-quick3d qml6-module-quick3d-assetutils qml6-module-quick3d-helpers
  qml6-module-quick3d-particles3d qt6-quick3d-assetimporters-plugin
  nlohmann-json3-dev libopenal-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-apps imagemagick libgl1-mesa-dri libegl1
)
# npm may come with a Node.js that was not installed from Debian; take Debian's only when there is none.
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "setup: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
fi

# The font: two static weights of Nunito (SIL OFL), never committed.
fonts="$build/fonts"
if [ ! -s "$fonts/Nunito-ExtraBold.ttf" ] || [ ! -s "$fonts/Nunito-SemiBold.ttf" ]; then
  mkdir -p "$fonts"
  tmp="$(mktemp -d)"
  (cd "$tmp" && npm pack --silent @expo-google-fonts/nunito@0.4.2 >/dev/null)
  tar xzf "$tmp"/expo-google-fonts-nunito-0.4.2.tgz -C "$tmp"
  cp "$tmp/package/800ExtraBold/Nunito_800ExtraBold.ttf" "$fonts/Nunito-ExtraBold.ttf"
  cp "$tmp/package/600SemiBold/Nunito_600SemiBold.ttf" "$fonts/Nunito-SemiBold.ttf"
  rm -rf "$tmp"
  echo "setup: fetched Nunito into $fonts"
fi
