#!/bin/bash
# The program as installed (into a scratch prefix, as the package installs it) starts: every
# library it needs is found, charts and printing included, and it is still running, at its main
# menu, when it is stopped a few seconds later. A program that cannot load ends at once instead.
#   installed_program_starts.sh BUILD_DIR WORK
set -euo pipefail
build=$1 work=$2

rm -rf "$work"
mkdir -p "$work/home"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
program=$work/prefix/bin/quotamira
[ -x "$program" ] || { echo "no program installed at $program"; exit 1; }

missing=$(ldd "$program" | grep 'not found' || true)
[ -z "$missing" ] || { echo "libraries the installed program cannot find:"; echo "$missing"; exit 1; }

status=0
HOME=$work/home QT_QPA_PLATFORM=offscreen timeout 5 "$program" >"$work/run.log" 2>&1 || status=$?
cat "$work/run.log"
# 124: still running when stopped.
[ "$status" = 124 ] || { echo "the installed program ended by itself, status $status"; exit 1; }
