#!/usr/bin/env bash
# The Print and Cut effects in Inkscape itself: Inkscape runs headless under Xvfb with the
# extensions of the source tree in a home of its own and the built cutjob first on the PATH.
# "Registration marks" and "Cut layer" on the example sheet must give a drawing with the four
# layers and the traced contours; "Save cutter job" on that drawing must write beside it the
# job that cutjob save writes; "Cut layer" cuts around a photo linked from a sibling folder.
# Run as Inkscape runs them, the effects keep success quiet, say a failure in the first line
# with a non-zero status, and "Send to cutter" without "Send now" only says what it would send.
# The menu, which Inkscape sorts by name, lists them in the order of the work.
# Skips (exit 77) where Inkscape or xvfb-run is not installed.
set -euo pipefail

skip() {
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

source_dir='' bin_dir='' work=''
while [ $# -gt 0 ]; do
    case $1 in
    --source) source_dir=$2 ;;
    --bin) bin_dir=$2 ;;
    --work) work=$2 ;;
    *) fail "unknown argument $1" ;;
    esac
    shift 2
done

command -v inkscape >/dev/null || skip "Inkscape is not installed (scripts/deps.sh installs it)"
command -v xvfb-run >/dev/null || skip "xvfb-run is not installed (package xvfb)"
[ -x "$bin_dir/cutjob" ] || fail "no cutjob in $bin_dir"
started=$SECONDS

rm -rf "$work"
home=$work/home
mkdir -p "$home/.config/inkscape" "$home/Documents/TalvikCommonPlugin" "$work/runtime"
chmod 0700 "$work/runtime"
# Inkscape finds user extensions in its profile folder, as after the README's installation.
ln -s "$source_dir/packaging/inkscape" "$home/.config/inkscape/extensions"
# A batch run waits on every message box: the save's report of where the job went is off.
cat >"$home/.config/inkscape/preferences.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8" standalone="no"?>
<inkscape version="1.2">
  <group id="extensions" org.example.cutcompanion.save.report="false" />
</inkscape>
EOF
# The window's settings, which the effects use by default: the cut layer is traced.
printf '[TK_Plugin]\ncreateEdge=true\n' >"$home/Documents/TalvikCommonPlugin/config.ini"
cp "$source_dir/examples/stickers.svg" "$work/stickers.svg"

environment=(env -i HOME="$home" PATH="$bin_dir:/usr/bin:/bin" XDG_RUNTIME_DIR="$work/runtime"
    LANG=C.UTF-8 LSAN_OPTIONS="${LSAN_OPTIONS:-}:print_suppressions=0"
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}")

# Runs the actions on the file; an extension that fails would show a message box and leave
# Inkscape waiting, hence the time limit.
inkscape_run() {
    local actions=$1 input=$2
    if ! "${environment[@]}" timeout 120 xvfb-run -a inkscape --with-gui --batch-process \
        --actions="$actions" "$input" >"$work/inkscape.log" 2>&1; then
        cat "$work/inkscape.log" >&2
        fail "inkscape --actions=$actions ended with an error or did not end"
    fi
}

marked=$work/marked.svg
inkscape_run "org.example.cutcompanion.marks.noprefs;org.example.cutcompanion.cutlayer.noprefs;export-filename:$marked;export-do" \
    "$work/stickers.svg"
[ -f "$marked" ] || fail "Inkscape wrote no $marked"
layers=$(grep -o 'inkscape:label="[^"]*"' "$marked" | sort | tr '\n' ' ')
expected_layers=$(printf 'inkscape:label="%s"\n' Artwork 切割层 辅助层 标记层 附加层 | sort | tr '\n' ' ')
[ "$layers" = "$expected_layers" ] || fail "the layers are $layers, not $expected_layers"
# The traced contours: outlines of 0.076 mm in the cut layer, one per sticker.
traced=$(grep -c 'stroke-width:0.076' "$marked" || true)
[ "$traced" -eq 4 ] || fail "$traced traced contours in the cut layer instead of 4"
! grep -q 'id="sun-contour"' "$marked" || fail "the cut layer still holds the contours drawn by hand"

# Save cutter job writes the drawing's name with .plt beside it.
inkscape_run "org.example.cutcompanion.save.noprefs;export-filename:$work/after-save.svg;export-do" \
    "$marked"
[ -f "$work/marked.plt" ] || fail "Save cutter job wrote no marked.plt"
"${environment[@]}" cutjob save "$marked" -o "$work/reference.plt" >/dev/null 2>"$work/cutjob.log" \
    || { cat "$work/cutjob.log" >&2; fail "cutjob save on the drawing Inkscape wrote"; }
cmp "$work/marked.plt" "$work/reference.plt" || fail "Save cutter job wrote another job than cutjob save"

# A photo linked from a sibling folder, as Inkscape writes the link (relative to the drawing):
# the effect runs on a copy elsewhere, and the cut still goes around the photo's disc.
mkdir -p "$work/art" "$work/pictures"
python3 - "$work/pictures/disc.png" <<'PNG'
import struct, sys, zlib
size, radius = 64, 24
rows = b"".join(b"\0" + b"".join(
    b"\xff\0\0\xff" if (x - 31.5) ** 2 + (y - 31.5) ** 2 <= radius ** 2 else b"\0\0\0\0"
    for x in range(size)) for y in range(size))
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
with open(sys.argv[1], "wb") as png:
    png.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
              + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
PNG
cat >"$work/art/linked.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
     xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape"
     width="100mm" height="100mm" viewBox="0 0 100 100">
  <g inkscape:groupmode="layer" inkscape:label="Artwork">
    <image x="20" y="20" width="60" height="60" xlink:href="../pictures/disc.png"/>
  </g>
</svg>
SVG
inkscape_run "org.example.cutcompanion.cutlayer.noprefs;export-filename:$work/linked-cut.svg;export-do" \
    "$work/art/linked.svg"
[ -f "$work/linked-cut.svg" ] || fail "Inkscape wrote no $work/linked-cut.svg"
traced=$(grep -c 'stroke-width:0.076' "$work/linked-cut.svg" || true)
[ "$traced" -eq 1 ] || fail "$traced traced contours around the linked photo instead of 1"

# Inkscape 1.2 hands the effect its copy with the links made absolute; the script must not
# rely on that. Run alone on a copy in another folder that keeps the relative link and adds a
# broken one, it still cuts around the photo, and cutjob's warning reaches Inkscape's message
# (the script's standard error) naming the drawing, not the copy.
mkdir -p "$work/elsewhere"
sed 's#</g>#<image width="5" height="5" xlink:href="gone.png"/></g>#' "$work/art/linked.svg" \
    >"$work/elsewhere/copy.svg"
"${environment[@]}" DOCUMENT_PATH="$work/art/linked.svg" \
    PYTHONPATH=/usr/share/inkscape/extensions python3 \
    "$source_dir/packaging/inkscape/cutcompanion_cutjob.py" --command=cut-layer \
    --output="$work/elsewhere/cut.svg" "$work/elsewhere/copy.svg" 2>"$work/effect.log" \
    || { cat "$work/effect.log" >&2; fail "the cut layer effect on a copy elsewhere"; }
traced=$(grep -c 'stroke-width:0.076' "$work/elsewhere/cut.svg" || true)
[ "$traced" -eq 1 ] || fail "$traced traced contours around the photo linked from the copy"
grep -qF "$work/art/linked.svg: 1 image not printed and not cut: gone.png" "$work/effect.log" \
    || { cat "$work/effect.log" >&2; fail "the effect's message does not name the broken link"; }

# The effects run as Inkscape runs them: the options, then the drawing; the changed drawing on
# standard output, the message on standard error. cutjob is the build's, or $effect_path's.
effect_path=$bin_dir:/usr/bin:/bin
effect() {
    local document=$1
    shift
    "${environment[@]}" PATH="$effect_path" DOCUMENT_PATH="$document" PYTHONPATH=/usr/share/inkscape/extensions \
        python3 "$source_dir/packaging/inkscape/cutcompanion_cutjob.py" "$@"
}
# A cutjob that notes each command it is asked for and runs the real one, except that it never
# sends: a cutter attached to this machine stays untouched.
mkdir -p "$work/spy"
# shellcheck disable=SC2016 # the spy expands its own arguments
printf '#!/bin/sh\necho "$1" >>"%s/commands"\n[ "$1" != send ] || exit 9\nexec "%s/cutjob" "$@"\n' \
    "$work/spy" "$bin_dir" >"$work/spy/cutjob"
chmod +x "$work/spy/cutjob"

# Success says nothing: the new layers show it.
mkdir -p "$work/quiet"
cp "$source_dir/examples/stickers.svg" "$work/quiet/sheet.svg"
effect "$work/quiet/sheet.svg" --command=marks --output="$work/quiet/marked.svg" "$work/quiet/sheet.svg" \
    2>"$work/effect.log" || { cat "$work/effect.log" >&2; fail "the marks effect failed"; }
[ ! -s "$work/effect.log" ] || { cat "$work/effect.log" >&2; fail "the marks effect wrote a message on success"; }

# A failure ends with a non-zero status and says in its first line which effect failed.
set +e
effect "$marked" --command=save --job_file="$work/no-such-folder/job.plt" --output="$work/failed.svg" \
    "$marked" 2>"$work/effect.log"
code=$?
set -e
[ "$code" -ne 0 ] || fail "Save cutter job into a missing folder ended with status 0"
[ "$(head -1 "$work/effect.log")" = "Save cutter job failed:" ] \
    || { cat "$work/effect.log" >&2; fail "the failure does not say so first"; }
grep -q '^cutjob save: ' "$work/effect.log" || { cat "$work/effect.log" >&2; fail "the failure lacks cutjob's message"; }

# Without "Send now" nothing looks for a cutter: the job is composed and described.
rm -f "$work/spy/commands"
effect_path=$work/spy:/usr/bin:/bin
effect "$marked" --command=send --output="$work/unsent.svg" "$marked" 2>"$work/effect.log" \
    || { cat "$work/effect.log" >&2; fail "Send to cutter without Send now failed"; }
effect_path=$bin_dir:/usr/bin:/bin
[ "$(cat "$work/spy/commands")" = save ] || fail "Send to cutter without Send now ran cutjob $(tr '\n' ' ' <"$work/spy/commands")"
for line in 'Not sent yet: tick "Send now" and apply again to send this job.' \
    'Cutter: the first attached' 'Job: 4 paths, ' 'Copies: as the window'"'"'s settings say'; do
    grep -qF "$line" "$work/effect.log" || { cat "$work/effect.log" >&2; fail "the summary lacks '$line'"; }
done

# The menu's order is the work's: marks, cut layer, save, send.
names=$(for id in marks cutlayer save send; do
    sed -n 's#.*<name>\(.*\)</name>.*#\1#p' "$source_dir/packaging/inkscape/cutcompanion_$id.inx"
done)
[ "$(LC_ALL=C sort <<<"$names")" = "$names" ] || fail "the effects' names do not sort in the work's order: $names"

echo "Inkscape extension checked in $((SECONDS - started)) s"
