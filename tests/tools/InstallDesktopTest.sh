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

export LC_ALL= LC_MESSAGES= LANG=C.UTF-8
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

cmp -s "$data/tavrix/language.ini" "$TAVRIX_PROGRAM_DIR/language.ini" || fail "English by default"

echo "[DEBUG]" >"$data/tavrix/settings.ini"
"$tool" --language german 2>/dev/null
[[ "$(cat "$data/tavrix/settings.ini")" == "[DEBUG]" ]] || fail "settings.ini replaced"
cmp -s "$data/tavrix/language.ini" "$TAVRIX_PROGRAM_DIR/languages/german.ini" ||
  fail "--language german"
# Installed again, the player's language stays; a language that is not shipped is refused.
"$tool" 2>/dev/null
cmp -s "$data/tavrix/language.ini" "$TAVRIX_PROGRAM_DIR/languages/german.ini" ||
  fail "language.ini replaced"
status=0
"$tool" --language klingon 2>/dev/null || status=$?
((status == 2)) || fail "--language klingon gave $status"
cmp -s "$data/tavrix/language.ini" "$TAVRIX_PROGRAM_DIR/languages/german.ini" ||
  fail "a refused language changed language.ini"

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

# A first install takes Steam's language, else the system's.
rm -rf "$data/tavrix"
LANG=de_DE.UTF-8 "$tool" 2>/dev/null
cmp -s "$data/tavrix/language.ini" "$TAVRIX_PROGRAM_DIR/languages/german.ini" || fail "locale"
"$tool" --remove 2>/dev/null
mkdir -p "$home/.steam"
echo '"Registry" { "HKCU" { "Software" { "Valve" { "Steam" { "language" "english" } } } } }' \
  >"$home/.steam/registry.vdf"
LANG=de_DE.UTF-8 "$tool" 2>/dev/null
cmp -s "$data/tavrix/language.ini" "$TAVRIX_PROGRAM_DIR/language.ini" || fail "Steam's English"
echo "install-desktop: ok"
