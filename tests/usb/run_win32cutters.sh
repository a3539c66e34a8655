#!/bin/sh
# Builds tst_win32cutters.exe with mingw-w64 and runs it under wine in a fresh prefix, with
# the cutter instances registered by `wine reg add` and plain files at their device paths,
# and two unregistered cutters that are named pipes (a stalled one and a slow one).
# Usage: run_win32cutters.sh SOURCE_DIR WORK_DIR MINGW_CXX WINE
set -eu
src=$1 work=$2 cxx=$3 wine=$4

rm -rf "$work"
mkdir -p "$work"
exe=$work/tst_win32cutters.exe
"$cxx" -std=c++17 -O1 -Wall -Wextra -Werror -I"$src" "$src/usb/win32cutters.cpp" \
    "$src/usb/cutterport.cpp" "$src/usb/cutterlock_win32.cpp" \
    "$src/tests/usb/tst_win32cutters.cpp" -static -o "$exe" -ladvapi32

export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
# The prefix is large (about 700 MB): it goes once the test is over.
reader=
# The reader may have ended already (at the end of its pipe): a failed kill is no failure.
unplugged=
trap '[ -z "$reader" ] || kill "$reader" 2>/dev/null || true
    [ -z "$unplugged" ] || kill "$unplugged" 2>/dev/null || true; wineserver -k >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"' EXIT

long_id=SN0004$(printf 'X%.0s' $(seq 188))
key='HKLM\SYSTEM\CurrentControlSet\Enum\USB\VID_0483&PID_5750'
for id in SN0001 SN0002 SN0003 "$long_id"; do
    "$wine" reg add "$key\\$id" /f >/dev/null 2>&1
done
# Wine looks device names up in dosdevices in lower case.
for id in SN0001 SN0003 "$long_id"; do
    name=$(printf 'usb#vid_0483&pid_5750#%s#{a5dcbf10-6530-11d2-901f-00c04fb951ed}' "$id" |
        tr 'A-Z' 'a-z')
    : > "$WINEPREFIX/dosdevices/$name"
done

# Cutters that take data slowly or not at all are named pipes: wine writes into one as into
# a device, and a write stays pending while the pipe is full. SN0010 is never read (it takes
# what fits in the pipe, then nothing); SN0011 is read 4 KiB every 100 ms into
# C:\sn0011-received. Neither is registered, so no listing opens them before the test does.
fifo() {
    printf '%s/dosdevices/usb#vid_0483&pid_5750#%s#{a5dcbf10-6530-11d2-901f-00c04fb951ed}' \
        "$WINEPREFIX" "$1"
}
mkfifo "$(fifo sn0010)" "$(fifo sn0011)" "$(fifo sn0012)"
received=$WINEPREFIX/drive_c/sn0011-received
: > "$received"
(
    exec < "$(fifo sn0011)" # waits until the test opens the device
    while :; do
        n=$(dd bs=4096 count=1 2>/dev/null | tee -a "$received" | wc -c)
        [ "$n" -gt 0 ] || break
        sleep 0.1
    done
) &
reader=$!
# SN0013 is a cutter that is there but fails every write: /dev/full.
ln -s /dev/full "$(fifo sn0013)"
# SN0012 is a cutter pulled out mid-job: it takes 8 KiB, then its device goes away.
(
    exec < "$(fifo sn0012)"
    dd bs=8192 count=1 of=/dev/null 2>/dev/null
    rm -f "$(fifo sn0012)"
) &
unplugged=$!

"$wine" "$exe"
