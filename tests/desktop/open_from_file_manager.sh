#!/bin/bash
# A .quotamira file opened the way a file manager opens it: the program installed into a
# scratch prefix with its desktop entry and MIME type, the desktop's caches built, then
# `gio open FILE`, which finds the type by the name, the application by the type and runs the
# entry's Exec line. The `quotamira` the entry runs is a stand-in first in PATH that hands the
# file it was given to the scenario runner, so the real program opens the real file and a
# scenario checks what it shows.
#   open_from_file_manager.sh BUILD_DIR RUNNER WORK
set -euo pipefail
build=$1 runner=$2 work=$3

rm -rf "$work"
mkdir -p "$work/home" "$work/bin" "$work/config" "$work/data"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
share=$work/prefix/share
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_DATA_DIRS=$share:/usr/local/share:/usr/share
update-mime-database "$share/mime"
update-desktop-database "$share/applications"
export PATH=$work/bin:$PATH

household="$work/la llar.quotamira"
cat >"$household" <<'JSON'
{"format": "quotamira-household", "version": "1.1", "boxes": {"frmPaso1": {"Text7": "150.000"}}}
JSON
cat >"$work/check.scn" <<'SCN'
expect Form2 title = Quotamira — la llar.quotamira
open frmPaso1
expect frmPaso1.Text7 = 150.000
SCN
cat >"$work/bin/quotamira" <<STANDIN
#!/bin/bash
"$runner" --open "\$1" "$work/check.scn" >"$work/run.log" 2>&1
echo \$? >"$work/status"
STANDIN
chmod +x "$work/bin/quotamira"

type=$(gio info -a standard::content-type "$household" | sed -n 's/^ *standard::content-type: //p')
[ "$type" = application/x-quotamira-household ] || { echo "content type: '$type'"; exit 1; }
handler=$(LC_ALL=C.UTF-8 LANGUAGE= gio mime application/x-quotamira-household) # its words are parsed: English
grep -q '^Default application.*: cat.oriventa.Quotamira.desktop$' <<<"$handler" || { echo "$handler"; exit 1; }

gio open "$household"
# The entry's program runs apart from gio: wait until it has written its status.
for _ in $(seq 600); do [ -s "$work/status" ] && break; sleep 0.1; done
[ -s "$work/status" ] || { echo "the desktop entry's program never ran"; exit 1; }
cat "$work/run.log"
[ "$(cat "$work/status")" = 0 ]
