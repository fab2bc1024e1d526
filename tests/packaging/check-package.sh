#!/usr/bin/env bash
# Checks Lumikat as a desktop installs it, with the desktop's own tools.
#   check-package.sh install BUILD_DIR   cmake --install into a scratch DESTDIR (prefix /usr)
#   check-package.sh deb BUILD_DIR       CPack's .deb: its fields and contents, unpacked with dpkg -x
# Either tree is checked alike: every file where it belongs and nothing else, the desktop entry,
# the MIME package, the AppStream metainfo, the icon sizes, the manual pages and the programs.
# Exits 77 (skipped) only when a tool is missing; scripts/setup.sh installs them all.
set -euo pipefail
mode=$1 build=$(cd "$2" && pwd)
id=de.tannwerk.Lumikat
mime_type=application/x-lumikat-project
icon_sizes=(16 32 48 64 128 256)
# Below the prefix /usr.
expected_files=(
  bin/lumikat
  bin/lumikat-cli
  share/applications/$id.desktop
  share/mime/packages/$id.xml
  share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/man/man1/lumikat-cli.1.gz
  share/man/de/man1/lumikat-cli.1.gz
)
for size in "${icon_sizes[@]}"; do
  expected_files+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
# The run-time packages of DESIGN.md's dependency table, and the map page's Leaflet: each must be a
# declared dependency.
expected_depends=(
  libqt6core6 libqt6gui6 libqt6widgets6 libqt6dbus6 libqt6network6 libqt6printsupport6
  libqt6concurrent6 libqt6multimedia6 libqt6multimediawidgets6 libqt6webenginewidgets6 libjs-leaflet
  libvlc5 vlc-plugin-base vlc-plugin-video-output libmediainfo0v5 libimage-exiftool-perl
)

tools=(desktop-file-validate update-mime-database appstreamcli xmllint identify groff timeout)
[ "$mode" = deb ] && tools+=(cpack dpkg-deb dpkg dpkg-query objdump ldd)
for tool in "${tools[@]}"; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is missing (scripts/setup.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
# Runs a checking tool; it fails the check when it fails or says anything at all.
quiet() {
  local out
  if ! out=$("$@" 2>&1) || [ -n "$out" ]; then
    fail "$*"
    printf '%s\n' "$out" >&2
  fi
}

root=$work/root
case $mode in
  install)
    DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log"
    ;;
  deb)
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1
    debs=("$work"/package/lumikat_*.deb)
    deb=${debs[0]}
    [ -f "$deb" ] || { cat "$work/cpack.log" >&2; fail "cpack made no lumikat_*.deb"; exit 1; }
    echo "$(basename "$deb"): $(du -h "$deb" | cut -f1)"
    [ "$(dpkg-deb -f "$deb" Package)" = lumikat ] || fail "package name"
    [ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no description"

    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    declared=$(tr ',' '\n' <<<"$depends" | sed 's/(.*)//; s/|.*//; s/ //g' | sort -u)
    for package in "${expected_depends[@]}"; do
      grep -qx "$package" <<<"$declared" || fail "Depends lacks $package"
    done
    for package in $declared; do
      case $package in *-dev) fail "Depends names the development package $package" ;; esac
      dpkg-query -W "$package" >/dev/null 2>&1 || fail "Depends names $package, which is not a package here"
    done

    # Files and their modes as the package holds them: programs executable, the rest plain.
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort -k3 >"$work/contents"
    while read -r mode_bits owner path; do
      case $path in
        ./usr/bin/*) want=-rwxr-xr-x ;;
        *) want=-rw-r--r-- ;;
      esac
      [ "$mode_bits $owner" = "$want root/root" ] || fail "$path is $mode_bits $owner, not $want root/root"
    done <"$work/contents"

    dpkg -x "$deb" "$root"
    # Every library the programs load comes from a declared package. One dpkg -S for all of them:
    # each call reads the whole database.
    libraries=()
    for program in "$root"/usr/bin/*; do
      for library in $(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }'); do
        # The dynamic loader itself is listed by its path alone ("/lib64/ld-linux-x86-64.so.2").
        path=$(ldd "$program" | awk -v library="$library" '
          $1 == library && $2 == "=>" { print $3; exit }
          $1 ~ "/" library "$" { print $1; exit }')
        [ -n "$path" ] || { fail "ldd finds no $library for $(basename "$program")"; continue; }
        libraries+=("*${path#/usr}")
      done
    done
    if owners=$(dpkg -S "${libraries[@]}" 2>"$work/owners.log"); then
      for owner in $(cut -d: -f1 <<<"$owners" | sort -u); do
        grep -qx "$owner" <<<"$declared" || fail "the programs load a library of $owner, which Depends lacks"
      done
    else
      fail "dpkg -S finds no package for a library the programs load"
      cat "$work/owners.log" >&2
    fi
    ;;
  *)
    echo "usage: check-package.sh install|deb BUILD_DIR" >&2
    exit 2
    ;;
esac
usr=$root/usr

# Every file where it belongs, and nothing else.
printf '%s\n' "${expected_files[@]}" | sort >"$work/expected"
(cd "$usr" && find . -type f -o -type l) | sed 's|^\./||' | sort >"$work/found"
if ! diff -u "$work/expected" "$work/found" >"$work/files.diff"; then
  fail "installed files differ from the expected ones (- expected, + found)"
  cat "$work/files.diff" >&2
fi

# The desktop entry: valid, started with the chosen files, tied to the MIME type and the icon.
desktop=$usr/share/applications/$id.desktop
quiet desktop-file-validate "$desktop"
grep -qx 'Exec=lumikat %F' "$desktop" || fail "desktop entry does not start 'lumikat %F'"
grep -qx "MimeType=$mime_type;" "$desktop" || fail "desktop entry does not open $mime_type"
grep -qx "Icon=$id" "$desktop" || fail "desktop entry's icon is not $id"
grep -q '^Name\[de\]=\|^Comment\[de\]=' "$desktop" || fail "desktop entry has no German texts"

# The MIME package: well-formed, the glob, accepted by update-mime-database.
package=$usr/share/mime/packages/$id.xml
quiet xmllint --noout "$package"
globs=$(xmllint --xpath "//*[local-name()='mime-type'][@type='$mime_type']/*[local-name()='glob']/@pattern" "$package" 2>/dev/null || true)
[ "$globs" = ' pattern="*.pkat"' ] || fail "MIME package's glob is '$globs'"
mkdir -p "$work/mime/packages"
cp "$package" "$work/mime/packages/"
quiet env XDG_DATA_HOME="$work" update-mime-database "$work/mime"
grep -qx "50:$mime_type:\*.pkat" "$work/mime/globs2" || fail "update-mime-database did not register *.pkat"

# The AppStream metainfo, and the tree it describes (desktop entry, icon).
metainfo=$usr/share/metainfo/$id.metainfo.xml
if ! appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1; then
  fail "appstreamcli validate"
  cat "$work/appstream.log" >&2
fi
if ! appstreamcli validate-tree --no-net "$root" >"$work/appstream-tree.log" 2>&1; then
  fail "appstreamcli validate-tree"
  cat "$work/appstream-tree.log" >&2
fi
grep -q "<mediatype>$mime_type</mediatype>" "$metainfo" || fail "metainfo does not name $mime_type"

# Icons: each PNG of the size its folder names.
for size in "${icon_sizes[@]}"; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$png" ] || continue
  got=$(identify -format '%m %wx%h' "$png" 2>&1 || true)
  [ "$got" = "PNG ${size}x${size}" ] || fail "$png is $got"
done

# Manual pages: roff without warnings; the installed page is what the installed program writes.
for page in "$usr"/share/man/man1/lumikat-cli.1.gz "$usr"/share/man/de/man1/lumikat-cli.1.gz; do
  [ -f "$page" ] || continue
  quiet bash -c 'gzip -dc "$1" | groff -k -man -Tutf8 -ww -z' _ "$page"
done
cli=$usr/bin/lumikat-cli
export LANG=C.UTF-8 HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
cmp -s <("$cli" --man en) <(gzip -dc "$usr/share/man/man1/lumikat-cli.1.gz") || fail "English page is not the program's"
cmp -s <("$cli" --man de) <(gzip -dc "$usr/share/man/de/man1/lumikat-cli.1.gz") || fail "German page is not the program's"

# The installed lumikat-cli runs and says what the built one says.
if ! "$cli" --help >"$work/help" 2>&1; then
  fail "installed lumikat-cli --help"
  cat "$work/help" >&2
fi
cmp -s "$work/help" <("$build/src/lumikat-cli" --help) || fail "installed lumikat-cli --help differs from the built one"

# Several windows at once: a second lumikat must not hand over to the first and quit. Both run until
# they are stopped.
if [ "$mode" = install ]; then
  export QT_QPA_PLATFORM=offscreen
  status=()
  timeout 5 "$usr/bin/lumikat" >"$work/window1.log" 2>&1 & first=$!
  timeout 5 "$usr/bin/lumikat" >"$work/window2.log" 2>&1 & second=$!
  wait "$first" && status+=(0) || status+=($?)
  wait "$second" && status+=(0) || status+=($?)
  [ "${status[*]}" = "124 124" ] || { fail "two windows at once ended with ${status[*]}, not as stopped (124 124)"; cat "$work"/window*.log >&2; }
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "$mode: all checks passed"
