#!/usr/bin/env bash
# Makes the screenshots of resources/screenshots/LANG/ in Catalan, Spanish and English with the
# program itself (offscreen, on the large virtual screen every window fits at its designed size),
# from a build in build/. Run from anywhere; commit the PNGs when the screens or their texts change
# (the build reads their sizes into the metainfo).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$PWD
for lang in ca es en; do
  mkdir -p "resources/screenshots/$lang"
  # The scenario's snapshots are written where it runs.
  (cd "resources/screenshots/$lang" &&
    QT_QPA_PLATFORM="offscreen:configfile=$root/tests/gui/screens/large.json" LC_ALL=C.UTF-8 \
      "$root/build/quotamira-scenario" --lang "$lang" ../screenshots.scn)
done
