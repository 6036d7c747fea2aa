#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Quotamira needs.
# Idempotent and quick when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  # libqt6opengl6-dev: the Charts CMake package needs Qt6OpenGL, which qt6-charts-dev does not pull in
  qt6-base-dev qt6-base-dev-tools libqt6svg6-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
  # the translations: lupdate and lrelease with their CMake package; Qt's own texts in each language
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libxlsxwriter-dev zlib1g-dev  # zlib: the fuzz target that reads workbooks back
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev llvm  # llvm: llvm-symbolizer, for readable sanitizer and fuzzer reports
  clang-format  # the format check of CI
  python3-openpyxl poppler-utils  # poppler-utils: pdftotext and pdfinfo read our PDFs back in tests
  locales  # the users' own locales, under which the files we write must not change
  fonts-dejavu-core fonts-comic-neue
  desktop-file-utils appstream dpkg-dev file
  lintian  # Debian's own package checker: the .deb CI builds must pass it with nothing to report
  shared-mime-info libglib2.0-bin  # the desktop's MIME database and gio: opening a household file as a file manager does
  xvfb openbox libxcb1-dev  # a real X server and window manager for the modal window test; xcb: its close messages
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Locales the tests run under: a file we write must be the same under a comma-decimal locale.
wanted_locales=(ca_ES.UTF-8 de_DE.UTF-8)
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
generate=0
for l in "${wanted_locales[@]}"; do
  if ! locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}"; then
    generate=1
    # Enable the line in /etc/locale.gen (commented out or missing).
    if grep -qE "^#? *${l//./\\.} UTF-8" /etc/locale.gen; then
      $SUDO sed -i -E "s/^#? *(${l//./\\.} UTF-8)/\1/" /etc/locale.gen
    else
      echo "$l UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
    fi
  fi
done
if [ "$generate" -eq 1 ]; then
  echo "setup: generating locales ${wanted_locales[*]}"
  $SUDO locale-gen
fi
