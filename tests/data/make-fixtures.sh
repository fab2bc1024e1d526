#!/usr/bin/env bash
# Regenerates the media fixtures in tests/data/media/ (they are committed, so the tests need none of
# these tools at run time). Needs ffmpeg, exiftool and dvdauthor.
#
# The output is byte-for-byte repeatable with the same tool versions: synthetic sources only
# (testsrc, sine), bit-exact muxing, no inherited metadata, one encoder thread and fixed dates.
# Tested with ffmpeg 5.1, exiftool 12.57, dvdauthor 0.7.2 (Debian 12).
set -euo pipefail

cd "$(dirname "$0")"
OUT=media
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

for tool in ffmpeg exiftool dvdauthor; do
  command -v "$tool" >/dev/null || { echo "make-fixtures: $tool fehlt" >&2; exit 1; }
done

rm -rf "$OUT"
mkdir -p "$OUT"

FF=(ffmpeg -hide_banner -loglevel error -nostdin -y)
EXACT=(-fflags +bitexact -flags:v +bitexact -flags:a +bitexact -map_metadata -1 -map_chapters -1)
H264=(-c:v libx264 -preset veryfast -threads 1 -pix_fmt yuv420p -b:v 100k)
AAC=(-c:a aac -b:a 32k -ac 1)
CREATED=(-metadata creation_time=2021-07-04T10:30:00Z)

video() { echo "testsrc=size=$1:rate=25:duration=$2"; }
tone() { echo "sine=frequency=$1:sample_rate=44100:duration=$2"; }

# H.264 + AAC, the general-purpose fixture.
"${FF[@]}" -f lavfi -i "$(video 160x120 1)" -f lavfi -i "$(tone 440 1)" \
  "${H264[@]}" "${AAC[@]}" "${EXACT[@]}" "${CREATED[@]}" -movflags +faststart "$OUT/h264-aac.mp4"

# No audio stream at all.
"${FF[@]}" -f lavfi -i "$(video 160x120 1)" \
  "${H264[@]}" "${EXACT[@]}" "${CREATED[@]}" "$OUT/video-only.mp4"

# Audio only: MP3 (no ID3 tag) and uncompressed WAV.
"${FF[@]}" -f lavfi -i "$(tone 440 1)" \
  -c:a libmp3lame -b:a 64k -ac 1 -id3v2_version 0 -write_id3v1 0 "${EXACT[@]}" "$OUT/audio-only.mp3"
"${FF[@]}" -f lavfi -i "sine=frequency=880:sample_rate=8000:duration=1" \
  -c:a pcm_s16le -ac 1 "${EXACT[@]}" "$OUT/audio.wav"

# A non-ASCII name; a different picture size and duration so a test can tell it from h264-aac.mp4.
"${FF[@]}" -f lavfi -i "$(video 176x144 2)" -f lavfi -i "$(tone 660 2)" \
  "${H264[@]}" "${AAC[@]}" "${EXACT[@]}" "${CREATED[@]}" "$OUT/Überraschung äöü.mp4"

# Not a media file at all, with a media extension.
printf 'Dies ist kein Video.\n' >"$OUT/kein-video.mp4"

# Camera picture with GPS position, altitude, speed and dates.
"${FF[@]}" -f lavfi -i "testsrc=size=160x120:rate=1:duration=1" -frames:v 1 -q:v 5 \
  "${EXACT[@]}" "$OUT/gps.jpg"
exiftool -q -overwrite_original \
  -GPSLatitude=47.3769 -GPSLatitudeRef=N -GPSLongitude=8.5417 -GPSLongitudeRef=E \
  -GPSAltitude=408 -GPSAltitudeRef#=0 -GPSSpeed=12.5 -GPSSpeedRef#=K \
  -GPSDateStamp=2021:07:04 -GPSTimeStamp=10:30:00 \
  -DateTimeOriginal="2021:07:04 12:30:00" -Make=Lumikat -Model=Testkamera \
  "$OUT/gps.jpg"

# Video with one GPS position (XMP and the QuickTime location key).
cp "$OUT/h264-aac.mp4" "$OUT/gps.mp4"
exiftool -q -overwrite_original \
  -XMP:GPSLatitude=47.3769 -XMP:GPSLongitude=8.5417 -XMP:GPSAltitude=408 -XMP:GPSAltitudeRef#=0 \
  -XMP:GPSSpeed=12.5 -XMP:GPSSpeedRef#=K -XMP:GPSDateTime="2021:07:04 10:30:00Z" \
  -Keys:GPSCoordinates#="47.3769 8.5417 408" -Keys:CreationDate="2021:07:04 12:30:00+02:00" \
  "$OUT/gps.mp4"

# Video with a GPS track: a QuickTime text track of NMEA sentences, one subtitle per second half.
nmea() {
  local body=$1 sum=0 i code
  for ((i = 0; i < ${#body}; i++)); do
    printf -v code '%d' "'${body:i:1}"
    sum=$((sum ^ code))
  done
  printf '$%s*%02X\n' "$body" "$sum"
}
{
  for i in 0 1 2 3; do
    lat=$(printf '4807.%04d' $((380 + 100 * i)))
    lon=$(printf '01131.%04d' $((200 * i)))
    alt=$(printf '%d.0' $((545 + i)))
    start=$(printf '00:00:%02d,%03d' $((i / 2)) $((500 * (i % 2))))
    end=$(printf '00:00:%02d,%03d' $(((i + 1) / 2)) $((500 * ((i + 1) % 2))))
    echo "$((i + 1))"
    echo "$start --> $end"
    nmea "GPRMC,12000$i.000,A,$lat,N,$lon,E,01$i.0,084.4,150620,,,A"
    nmea "GPGGA,12000$i.000,$lat,N,$lon,E,1,08,0.9,$alt,M,46.9,M,,"
    echo
  done
} >"$WORK/track.srt"
"${FF[@]}" -f lavfi -i "$(video 160x120 2)" -i "$WORK/track.srt" -map 0:v -map 1:s \
  "${H264[@]}" -b:v 50k -c:s mov_text "${EXACT[@]}" "${CREATED[@]}" "$OUT/gps-track.mov"

# DVD folder with two title sets of different length (1 s and 1.5 s), small CIF pictures.
for n in 1 2; do
  seconds=$([ "$n" = 1 ] && echo 1 || echo 1.5)
  "${FF[@]}" -f lavfi -i "testsrc=size=352x288:rate=25:duration=$seconds" \
    -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=$seconds" \
    -target pal-dvd -s 352x288 -aspect 4:3 -b:v 100k -c:a mp2 -b:a 64k -ac 1 \
    "${EXACT[@]}" "$WORK/title$n.mpg"
done
cat >"$WORK/dvd.xml" <<EOF
<dvdauthor dest="$WORK/dvd">
  <vmgm />
  <titleset><titles><pgc><vob file="$WORK/title1.mpg" /></pgc></titles></titleset>
  <titleset><titles><pgc><vob file="$WORK/title2.mpg" /></pgc></titles></titleset>
</dvdauthor>
EOF
VIDEO_FORMAT=PAL dvdauthor -x "$WORK/dvd.xml" 2>"$WORK/dvdauthor.log" \
  || { cat "$WORK/dvdauthor.log" >&2; exit 1; }
mkdir -p "$OUT/dvd"
cp -r "$WORK/dvd/VIDEO_TS" "$OUT/dvd/"

# Fixed modification times, for tools that look at them right after generation.
find "$OUT" -type f -exec touch -d '2021-07-04 12:00:00' {} +

echo "make-fixtures: $(find "$OUT" -type f | wc -l) Dateien in $PWD/$OUT"
