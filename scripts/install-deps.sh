#!/usr/bin/env bash
# Installs what Corvale needs to build, run and test on Debian 12. Idempotent: only missing packages are
# installed, and the package lists are refreshed only when something is missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config ccache
    qtbase5-dev qttools5-dev qttools5-dev-tools libqt5serialport5-dev qtmultimedia5-dev
    libqt5datavisualization5-dev libqt5svg5-dev qttranslations5-l10n
    libopencv-dev libavformat-dev libavcodec-dev libavutil-dev libavdevice-dev libswscale-dev
    libquazip5-dev libcjson-dev libspdlog-dev libfmt-dev libudev-dev libx11-dev
    libbenchmark-dev libyuv-dev
    clang libclang-rt-14-dev
    xvfb xauth libgl1-mesa-dri imagemagick poppler-utils ffmpeg socat openssl python3
    openbox fluxbox x11-utils x11-xserver-utils xdotool libxtst-dev xserver-xorg-core xserver-xorg-video-dummy
    fonts-wqy-microhei
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    echo "Installing: ${missing[*]}"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
