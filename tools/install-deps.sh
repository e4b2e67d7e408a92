#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the resource generator
# need, when any is missing; with --fuzz also clang and its fuzzer runtime.
set -euo pipefail
packages=(
  build-essential cmake pkg-config git ca-certificates
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfontconfig-dev fonts-noto-cjk fonts-liberation2 fonts-noto-color-emoji
  libcurl4-openssl-dev libpugixml-dev zlib1g-dev libpng-dev
  libsqlite3-dev libgif-dev libjpeg-dev libbox2d-dev libcairo2-dev librsvg2-dev
  libgtest-dev libgmock-dev googletest libcpp-httplib-dev
  espeak-ng lame sox xdg-utils
)
[ "${1:-}" != "--fuzz" ] || packages+=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node.js may come from elsewhere than Debian; only its commands matter.
command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
