#!/usr/bin/env bash
# Installs every Debian package Lumikat needs to build, run and test.
# Safe to run again: only missing packages are installed.
set -euo pipefail

packages=(
  # build
  g++ cmake ninja-build pkg-config ccache clang
  # toolkit and panes
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-multimedia-dev qt6-webengine-dev
  qt6-image-formats-plugins qt6-qpa-plugins libqt6svg6 qt6-translations-l10n
  # the map window's map library (Leaflet), served to its page from the installed files
  libjs-leaflet
  # player, media properties, camera and geo data
  libvlc-dev vlc-plugin-base vlc-plugin-video-output libmediainfo-dev libimage-exiftool-perl
  # tests, fixtures, peers and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev ffmpeg mediainfo dvdauthor libxml2-utils gpsbabel
  poppler-utils xvfb xauth imagemagick python3 ffmpegthumbnailer
  # screen-reader checks of the window (AT-SPI)
  at-spi2-core python3-pyatspi dbus dbus-x11
  # the Debian package (dpkg-shlibdeps) and the checks of the installed desktop files and manual pages
  dpkg-dev desktop-file-utils appstream shared-mime-info groff-base
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installiere: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
