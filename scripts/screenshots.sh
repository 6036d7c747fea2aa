#!/usr/bin/env bash
# Makes the screenshots of resources/screenshots/ with the program itself (offscreen), from a
# build in build/. Run from anywhere; commit the PNGs when the screens change.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 ./build/quotamira-scenario resources/screenshots/screenshots.scn
