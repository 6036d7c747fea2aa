#!/bin/bash
# The command lines of the real programs, through their own main(): --help and --version answer on
# standard output and end with status 0, in the program and in both tools; the program started
# with a household file that cannot be opened tells it and goes on running at its main menu, and
# refuses a language it does not speak. Runs
# on the offscreen platform.
#   command_line.sh QUOTAMIRA SCENARIO_RUNNER SOAK WORK
set -uo pipefail
quotamira=$1 work=$4
rm -rf "$work"
mkdir -p "$work"
failed=0
fail() {
  echo "$*"
  failed=1
}

for program in "$1" "$2" "$3"; do
  name=$(basename "$program")
  for option in --help --version; do
    # A program that took the option for a file would wait at its message: it is stopped.
    timeout 60 "$program" "$option" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" = 0 ] || fail "$name $option: status $status; $(cat "$work/err")"
    case $option in
    --help) grep -q -- '--version' "$work/out" || fail "$name --help does not list its options: $(cat "$work/out")" ;;
    --version) grep -q 'Quotamira' "$work/out" || fail "$name --version says no name: $(cat "$work/out")" ;;
    esac
  done
done

# A terminal with no display: the program still answers --help and --version.
for option in --help --version; do
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 60 "$quotamira" "$option" >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" = 0 ] || fail "quotamira $option with no display: status $status; $(cat "$work/err")"
  grep -q -- 'Quotamira\|--version' "$work/out" || fail "quotamira $option with no display says: $(cat "$work/out")"
done

# --lang chooses the language of the answer to --help too, over the desktop's.
for case in "en:Usage:" "es:Uso:" "ca:Ús:"; do
  code=${case%%:*}
  want=${case#*:}
  env -u DISPLAY -u WAYLAND_DISPLAY LANGUAGE=ca timeout 60 "$quotamira" --lang "$code" --help >"$work/out" 2>"$work/err"
  grep -q "^$want" "$work/out" || fail "quotamira --lang $code --help says: $(head -2 "$work/out")"
done

# A language that is none of the three is refused before any window, in the desktop's language.
LANGUAGE=es timeout 60 "$quotamira" --lang fr >"$work/out" 2>"$work/err"
status=$?
[ "$status" = 1 ] || fail "quotamira --lang fr: status $status; $(cat "$work/err")"
grep -q 'El idioma «fr» no es ninguno' "$work/err" || fail "quotamira --lang fr says: $(cat "$work/err")"

# Its message waits for an answer that never comes: the program is still running, past the
# splash's two seconds, when it is stopped, rather than ended by a crash meanwhile.
timeout 8 "$quotamira" /no/such/file.quotamira >"$work/out" 2>"$work/err"
status=$?
[ "$status" = 124 ] || fail "quotamira /no/such/file.quotamira ended by itself with status $status: $(cat "$work/err")"
if grep -q 'Sanitizer' "$work/err"; then fail "quotamira /no/such/file.quotamira: $(cat "$work/err")"; fi

exit "$failed"
