#!/usr/bin/env bash
# Starts Lumikat on a small project in its own X server and D-Bus session and reads the window
# through AT-SPI. Usage: check-window.sh PROGRAM CLI MEDIA_FOLDER
set -euo pipefail
program=$1 cli=$2 media=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$media/h264-aac.mp4" "$media/audio.wav" "$media/video-only.mp4" "$work/"
HOME=$work "$cli" add "$work/projekt.pkat" "$work/h264-aac.mp4" "$work/audio.wav" "$work/video-only.mp4" \
  --types MP4,WAV >/dev/null
export HOME=$work XDG_CONFIG_HOME=$work/config QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
export NO_AT_BRIDGE=0 GTK_MODULES=
unset QT_QPA_PLATFORM
# A fresh X server and session bus can fail to come up on a busy machine; a wrong name fails every try.
for attempt in 1 2 3; do
  if dbus-run-session -- xvfb-run -a -e "$work/xvfb-$attempt.log" -s "-screen 0 1400x900x24" \
      bash -c '/usr/libexec/at-spi-bus-launcher --launch-immediately & sleep 1; /usr/bin/python3 "$0" "$1" "$2"' \
      "$(dirname "$0")/check_window.py" "$program" "$work/projekt.pkat"; then
    exit 0
  fi
  echo "Versuch $attempt fehlgeschlagen; X-Server:" >&2
  cat "$work/xvfb-$attempt.log" >&2 || true
done
exit 1
