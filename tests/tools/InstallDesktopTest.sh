#!/usr/bin/env bash
# Installs into a temporary HOME, installs again over a changed settings.ini, removes, and
# checks what is where after each step.
set -euo pipefail
tool="$1"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home"
unset XDG_DATA_HOME
data="$home/.local/share"
fail() { echo "FAIL: $*" >&2; exit 1; }

"$tool" 2>/dev/null
for file in tavrix tavrix-dialog settings.ini language.ini languages/german.ini convt/vtex; do
  [[ -f "$data/tavrix/$file" ]] || fail "$file not installed"
done
for program in tavrix tavrix-dialog convt/vtex; do
  [[ -x "$data/tavrix/$program" ]] || fail "$program not executable"
done
[[ -d "$data/tavrix/convt/imports" && -d "$data/tavrix/convt/hl2/materialsrc/animated" ]] ||
  fail "work tree missing"
entry="$data/applications/tavrix.desktop"
grep -qx "Path=$data/tavrix" "$entry" || fail "working folder of the entry"
grep -qx "Exec=\"$data/tavrix/tavrix\"" "$entry" || fail "command of the entry"
grep -qx "Icon=tavrix" "$entry" || fail "icon of the entry"
[[ -f "$data/icons/hicolor/scalable/apps/tavrix.svg" ]] || fail "icon not installed"

echo "[DEBUG]" >"$data/tavrix/settings.ini"
"$tool" 2>/dev/null
[[ "$(cat "$data/tavrix/settings.ini")" == "[DEBUG]" ]] || fail "settings.ini replaced"

# A spray in a game and a file the user left in the program directory survive the removal.
spray="$home/.local/share/Steam/steamapps/alice/hl2mp/materials/vgui/logos/tag.vtf"
mkdir -p "$(dirname "$spray")" && echo spray >"$spray"
echo mine >"$data/tavrix/notes.txt"
"$tool" --remove 2>/dev/null
[[ ! -e "$entry" && ! -e "$data/icons/hicolor/scalable/apps/tavrix.svg" ]] || fail "entry left"
[[ ! -e "$data/tavrix/tavrix" && ! -e "$data/tavrix/tavrix-dialog" ]] || fail "program left"
[[ ! -e "$data/tavrix/settings.ini" ]] || fail "settings left"
[[ ! -e "$data/tavrix/convt" ]] || fail "work tree left"
[[ -f "$data/tavrix/notes.txt" && -f "$spray" ]] || fail "user's files removed"
echo "install-desktop: ok"
