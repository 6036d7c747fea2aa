#!/usr/bin/env bash
# Makes the screenshots of resources/screenshots/ with the program itself (offscreen, on the large
# virtual screen every window fits at its designed size), from a build in build/. Run from
# anywhere; commit the PNGs when the screens change, and their sizes into the metainfo.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/gui/screens/large.json" LC_ALL=C.UTF-8 \
  ./build/quotamira-scenario resources/screenshots/screenshots.scn
