#!/usr/bin/env bash
# Builds the Debian package with cpack, checks its contents, its control fields, the desktop
# entry, the AppStream metainfo, the man pages and lintian's verdict, then installs it with
# dpkg, runs the installed programs, checks that the default application for SVG files stays
# the one it was, and removes the package again, checking that nothing of it stays behind.
# dpkg needs root: as another user the test skips (exit 77).
set -euo pipefail

skip() {
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

source_dir='' build_dir='' work='' sanitized='' version='' cmake='' cpack='' generator=''
make_program='' cxx=''
while [ $# -gt 0 ]; do
    case $1 in
    --source) source_dir=$2 ;;
    --build) build_dir=$2 ;;
    --work) work=$2 ;;
    --sanitized) sanitized=$2 ;;
    --version) version=$2 ;;
    --cmake) cmake=$2 ;;
    --cpack) cpack=$2 ;;
    --generator) generator=$2 ;;
    --make-program) make_program=$2 ;;
    --cxx) cxx=$2 ;;
    *) fail "unknown argument $1" ;;
    esac
    shift 2
done

[ "$(id -u)" -eq 0 ] || skip "installing the package with dpkg -i needs root"

missing=()
for tool in dpkg-deb dpkg-shlibdeps file desktop-file-validate update-desktop-database appstreamcli \
    lintian man flock xdg-mime gio; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
[ ${#missing[@]} -eq 0 ] || fail "missing ${missing[*]}: run scripts/deps.sh"

started=$SECONDS

# --- The tree to package -----------------------------------------------------------------
# A sanitizer build is no program anyone installs: its binaries need the sanitizer runtimes
# and the package would depend on them. Such a tree is packaged from a Release build of just
# what the package holds, kept in the test's folder so that the next run only rebuilds what
# changed.
if [ "$sanitized" = 1 ]; then
    tree=$work/release
    configure=("$cmake" -S "$source_dir" -B "$tree" -G "$generator" -DCMAKE_BUILD_TYPE=Release
        -DCMAKE_CXX_COMPILER="$cxx" -DCUTCOMPANION_SANITIZE=OFF -DCUTCOMPANION_TESTS=OFF
        -DCUTCOMPANION_BENCH=OFF)
    [ -z "$make_program" ] || configure+=(-DCMAKE_MAKE_PROGRAM="$make_program")
    "${configure[@]}" >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; fail "configuring the Release build"; }
    "$cmake" --build "$tree" -j "$(nproc)" --target cutcompanion cutjob cutjob-documents cutcompanion-backend cutcompanion_packaging_files \
        >"$work/build.log" 2>&1 || { tail -50 "$work/build.log"; fail "building the Release build"; }
    echo "Release build of the packaged programs: $((SECONDS - started)) s"
else
    tree=$build_dir
fi

# --- The package -------------------------------------------------------------------------
out=$work/package
rm -rf "$out"
(cd "$tree" && "$cpack" -G DEB -B "$out") >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack -G DEB"; }
mapfile -t debs < <(find "$out" -maxdepth 1 -name '*.deb')
[ ${#debs[@]} -eq 1 ] || fail "cpack made ${#debs[@]} .deb files instead of one"
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "cutcompanion_${version}_${arch}.deb" ] || fail "unexpected file name $(basename "$deb")"
echo "Package: $deb, $(stat -c %s "$deb") bytes"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = cutcompanion ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project is $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = graphics ] || fail "Section is '$(field Section)'"
for name in Maintainer Homepage Description; do
    [ -n "$(field "$name")" ] || fail "no $name field"
done
depends=$(field Depends)
echo "Depends: $depends"
# dpkg-shlibdeps names the libraries the binaries are linked with; without it there would be
# no Depends at all and the programs would install onto machines that cannot run them.
depended=$(tr ',|' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for library in libc6 libstdc++6 libqt5core5a libqt5widgets5 libusb-1.0-0 libcups2; do
    grep -qxF "$library" <<<"$depended" || fail "Depends lacks $library"
done
! grep -qE '^lib(asan|ubsan|tsan)' <<<"$depended" || fail "the package depends on a sanitizer runtime"
# The udev rule's ACL for the CUPS backend needs setfacl.
tr ',' '\n' <<<"$(field Recommends)" | sed 's/^ *//; s/ .*//' | grep -qxF acl || fail "Recommends lacks acl"

# The files are exactly these: nothing of the tests, the libraries or the build leaks in.
expected=$(sort <<'EOF'
./usr/bin/cutcompanion
./usr/bin/cutjob
./usr/lib/cups/backend/cutcompanion
./usr/lib/udev/rules.d/60-cutcompanion.rules
./usr/libexec/cutcompanion/cutjob-documents
./usr/share/applications/cutcompanion.desktop
./usr/share/doc/cutcompanion/changelog.gz
./usr/share/doc/cutcompanion/copyright
./usr/share/icons/hicolor/128x128/apps/cutcompanion.png
./usr/share/inkscape/extensions/cutcompanion_cutjob.py
./usr/share/inkscape/extensions/cutcompanion_cutlayer.inx
./usr/share/inkscape/extensions/cutcompanion_marks.inx
./usr/share/inkscape/extensions/cutcompanion_save.inx
./usr/share/inkscape/extensions/cutcompanion_send.inx
./usr/share/man/man1/cutcompanion.1.gz
./usr/share/man/man1/cutjob.1.gz
./usr/share/metainfo/org.example.cutcompanion.metainfo.xml
EOF
)
actual=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort)
diff <(echo "$expected") <(echo "$actual") || fail "the package holds other files than expected (< expected, > found)"
[ -z "$(dpkg-deb -c "$deb" | awk '$2 != "root/root"')" ] || fail "files not owned by root in the package"

root=$work/root
rm -rf "$root"
dpkg-deb -x "$deb" "$root"

# What the programs tell a user who may not open the cutter names the rule as installed and
# the group it grants.
rule=/usr/lib/udev/rules.d/60-cutcompanion.rules
grep -qF 'GROUP="plugdev"' "$root$rule" || fail "the udev rule grants no access to the group plugdev"
grep -qF 'setfacl -m g:lp:rw' "$root$rule" || fail "the udev rule grants the printing system's group lp no access"
# CUPS runs a backend that others may not run as root: the cutter's must be 0755.
backend=$root/usr/lib/cups/backend/cutcompanion
[ "$(stat -c %a "$backend")" = 755 ] || fail "the CUPS backend's mode is $(stat -c %a "$backend"), not 755"
[ -z "$("$backend")" ] || fail "the CUPS backend lists a cutter where none is attached"
for program in usr/bin/cutcompanion usr/bin/cutjob; do
    grep -qaF "$rule" "$root/$program" || fail "$program does not name $rule in its hint"
done

# --- Desktop entry, icon, metainfo, changelog ------------------------------------------
desktop=$root/usr/share/applications/cutcompanion.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qE '^Exec=cutcompanion %f$' "$desktop" || fail "the desktop entry's Exec does not pass the file"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$root/usr/share/icons/hicolor/128x128/apps/$icon.png" ] || fail "no icon named '$icon' in the hicolor theme"
file -b "$root/usr/share/icons/hicolor/128x128/apps/$icon.png" | grep -q 'PNG image data, 128 x 128' \
    || fail "the 128x128 icon is not a 128 x 128 PNG"

metainfo=$root/usr/share/metainfo/org.example.cutcompanion.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q '<id>org.example.cutcompanion</id>' "$metainfo" || fail "the metainfo id does not match its file name"
grep -q '<launchable type="desktop-id">cutcompanion.desktop</launchable>' "$metainfo" \
    || fail "the metainfo does not name the desktop entry"
latest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
[ "$latest" = "$version" ] || fail "the newest release in the metainfo is '$latest', the project is $version"
# Every screenshot it shows is one that docs/screenshots/ has.
mapfile -t shots < <(grep -o 'https://[^<]*\.png' "$metainfo")
[ ${#shots[@]} -gt 0 ] || fail "the metainfo shows no screenshot"
for shot in "${shots[@]}"; do
    [ -f "$source_dir/docs/screenshots/$(basename "$shot")" ] || fail "no docs/screenshots/$(basename "$shot") for $shot"
done

changelog_version=$(zcat "$root/usr/share/doc/cutcompanion/changelog.gz" | sed -n '1s/^cutcompanion (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$version" ] || fail "the changelog's newest entry is '$changelog_version', the project is $version"

# --- Man pages -------------------------------------------------------------------------
for page in "$root"/usr/share/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done

# --- lintian -----------------------------------------------------------------------------
# Warnings and notes are shown, errors fail. lintian's note that it runs as root is left out.
set +e
lintian --fail-on error --info "$deb" >"$work/lintian.log" 2>&1
code=$?
set -e
grep -v 'running with root privileges is not recommended' "$work/lintian.log" || true
[ "$code" -eq 0 ] || fail "lintian reports errors"

# --- Install and remove ------------------------------------------------------------------
# One run at a time on this machine: two build trees testing at once would install and remove
# the same package under each other.
lock_dir=/run/lock
[ -d "$lock_dir" ] || lock_dir=/tmp
exec 9>"$lock_dir/cutcompanion-package-test.lock"
flock 9

status=$(dpkg-query -W -f='${db:Status-Abbrev}' cutcompanion 2>/dev/null || true)
case $status in
'' | 'un ' | 'pn ') ;;
*) skip "a cutcompanion package is installed here ($status); the test would replace and remove it" ;;
esac
mapfile -t files <<<"${expected//.\/usr//usr}"
for path in "${files[@]}"; do
    # dpkg would overwrite such a file without asking and remove it with the package.
    [ ! -e "$path" ] || skip "$path exists outside any package; the test would overwrite it"
done

# An SVG editor's entry that sorts after the package's, as Inkscape's does, in case no editor is
# installed here: the desktops' default for a type nobody chose is the first entry listing it.
editor=/usr/share/applications/zz-cutcompanion-test-editor.desktop
[ ! -e "$editor" ] || skip "$editor exists; the test would overwrite it"

# Whatever happens from here on, the machine is left without the package and the editor.
remove_editor() {
    rm -f "$editor"
    update-desktop-database /usr/share/applications >/dev/null 2>&1 || true
}
remove() {
    dpkg -r cutcompanion >/dev/null 2>&1 || true
    remove_editor
}
trap remove EXIT
trap 'exit 1' INT TERM
printf '[Desktop Entry]\nType=Application\nName=SVG editor\nExec=true %%f\nMimeType=image/svg+xml;\n' >"$editor"
update-desktop-database /usr/share/applications
# The default for SVG files, as xdg-open and the GLib desktops (GNOME, Xfce) pick it for a user
# who chose none.
svg_defaults() {
    env -i PATH=/usr/bin:/bin HOME="$work/user" xdg-mime query default image/svg+xml
    env -i PATH=/usr/bin:/bin HOME="$work/user" gio mime image/svg+xml | sed -n 1p
}
rm -rf "$work/user"
before=$(svg_defaults)
dpkg -i "$deb" >"$work/dpkg-install.log" 2>&1 || { cat "$work/dpkg-install.log"; fail "dpkg -i"; }
[ "$(dpkg-query -W -f='${db:Status-Abbrev}' cutcompanion)" = 'ii ' ] || fail "not installed after dpkg -i"

clean_env=(env -i PATH=/usr/bin:/bin HOME="$work" LANG=C.UTF-8)
help=$("${clean_env[@]}" /usr/bin/cutjob --help) || fail "/usr/bin/cutjob --help failed"
grep -q '^Usage: cutjob' <<<"$help" || fail "/usr/bin/cutjob --help printed: $help"
[ "$("${clean_env[@]}" /usr/bin/cutjob --version)" = "cutjob $version" ] || fail "/usr/bin/cutjob --version"
for program in /usr/bin/cutcompanion /usr/bin/cutjob /usr/libexec/cutcompanion/cutjob-documents; do
    ! ldd "$program" | grep 'not found' || fail "$program lacks libraries"
done
# cutjob's own commands start without the GUI libraries; those of the drawing commands are the
# helper's.
! ldd /usr/bin/cutjob | grep -E 'libQt5(Gui|Widgets)|librsvg|libcairo' || fail "/usr/bin/cutjob loads GUI libraries"
# The window program starts far enough to read its arguments: Qt and its platform plugin load.
mkdir -p "$work/runtime" && chmod 0700 "$work/runtime"
set +e
usage=$("${clean_env[@]}" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
    /usr/bin/cutcompanion a.svg b.svg 2>&1)
code=$?
set -e
if [ "$code" -ne 2 ] || ! grep -q 'usage: cutcompanion' <<<"$usage"; then
    fail "/usr/bin/cutcompanion with two arguments: exit $code, $usage"
fi

# A command on a drawing runs in the installed helper and writes the drawing back.
mkdir -p "$work/drawing"
sheet=$work/drawing/sheet.svg
cp "$source_dir/examples/stickers.svg" "$sheet"
set +e
marks=$("${clean_env[@]}" XDG_RUNTIME_DIR="$work/runtime" /usr/bin/cutjob marks "$sheet" 2>&1)
code=$?
set -e
[ "$code" -eq 0 ] && [ "$marks" = '4 marks drawn' ] || fail "/usr/bin/cutjob marks: exit $code, $marks"
! cmp -s "$sheet" "$source_dir/examples/stickers.svg" || fail "/usr/bin/cutjob marks left the drawing as it was"

# The man page covers every command and option that the installed cutjob offers.
manual=$(zcat /usr/share/man/man1/cutjob.1.gz | sed 's/\\-/-/g')
mapfile -t commands < <(sed -n '/^Commands:/,/^$/s/^  \([a-z]\+\) .*/\1/p' <<<"$help")
[ ${#commands[@]} -gt 0 ] || fail "no commands in cutjob --help"
for command in "${commands[@]}"; do
    grep -qx "\.SS $command" <<<"$manual" || fail "cutjob.1 has no section for '$command'"
    for option in $("${clean_env[@]}" /usr/bin/cutjob "$command" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
        grep -qF -- "$option" <<<"$manual" || fail "cutjob.1 does not describe '$command $option'"
    done
done

# Installing it leaves SVG files to the program that opened them before.
after=$(svg_defaults)
[ "$after" = "$before" ] || fail "the default for SVG files was '$before', after installing it is '$after'"

dpkg -r cutcompanion >"$work/dpkg-remove.log" 2>&1 || { cat "$work/dpkg-remove.log"; fail "dpkg -r"; }
trap remove_editor EXIT
status=$(dpkg-query -W -f='${db:Status-Abbrev}' cutcompanion 2>/dev/null || true)
case $status in
'' | 'un ' | 'pn ') ;;
*) fail "after dpkg -r the package is still '$status'" ;;
esac
for path in "${files[@]}" /usr/share/doc/cutcompanion; do
    [ ! -e "$path" ] || fail "$path is left after dpkg -r"
done
! grep -q 'cutcompanion.desktop' /usr/share/applications/mimeinfo.cache 2>/dev/null \
    || fail "the desktop database still lists cutcompanion.desktop after dpkg -r"

echo "Package checked, installed and removed in $((SECONDS - started)) s"
