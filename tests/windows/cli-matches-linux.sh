#!/usr/bin/env bash
# tavrix.exe under Wine does what the Linux tavrix does, against the same Steam of today set up
# through Wine's registry: the same `list` lines with Windows paths; the same sprays from PNG, GIF,
# BMP, Targa and PCX pictures, byte for byte, and from a JPEG within 40 dB (two decoders may round
# differently); the same frames from `import-gif` and picture from `import-wad`; and pictures that
# crashed a decoder cost only themselves.
# usage: cli-matches-linux.sh LINUX_PROGRAM_DIR WINDOWS_PROGRAM_DIR WINE SOURCE_DIR
set -euo pipefail
linux_program=$(realpath "$1") windows_program=$(realpath "$2") wine=$3 source=$(realpath "$4")
work=$(mktemp -d)
steam_key='HKCU\Software\Valve\Steam'
install_key='HKLM\SOFTWARE\WOW6432Node\Valve\Steam'
cleanup() {
  "$wine" reg delete "$steam_key" /f >/dev/null 2>&1 || true
  "$wine" reg delete "$install_key" /f >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
status=0
fail() { echo "FAILED: $*"; status=1; }
windows_path() { local path=${1//\//\\}; echo "Z:$path"; }

# Steam as it is installed today, in a folder of its own: Team Fortress 2 in Steam's own library,
# Left 4 Dead 2 in a second one, one account.
steam_tree() { # STEAM LIBRARY STEAM_AS_WRITTEN LIBRARY_AS_WRITTEN
  mkdir -p "$1/steamapps/common/Team Fortress 2/tf" "$1/steamapps/sourcemods" "$1/config" \
    "$2/steamapps/common/Left 4 Dead 2/left4dead2"
  printf '"libraryfolders"\n{\n\t"0"\n\t{\n\t\t"path"\t\t"%s"\n\t}\n\t"1"\n\t{\n\t\t"path"\t\t"%s"\n\t}\n}\n' \
    "${3//\\/\\\\}" "${4//\\/\\\\}" >"$1/steamapps/libraryfolders.vdf"
  printf '"users"\n{\n\t"76561198000000001"\n\t{\n\t\t"AccountName"\t\t"alice"\n\t}\n}\n' \
    >"$1/config/loginusers.vdf"
  echo '"AppState" { "appid" "440" "name" "Team Fortress 2" "StateFlags" "4" "installdir" "Team Fortress 2" }' \
    >"$1/steamapps/appmanifest_440.acf"
  echo '"AppState" { "appid" "550" "name" "Left 4 Dead 2" "StateFlags" "4" "installdir" "Left 4 Dead 2" }' \
    >"$2/steamapps/appmanifest_550.acf"
}

linux_home=$work/linux/home
linux_steam=$linux_home/.local/share/Steam linux_library=$linux_home/Games/SteamLibrary
steam_tree "$linux_steam" "$linux_library" "$linux_steam" "$linux_library"
mkdir -p "$linux_home/.steam"
echo '"Registry" { "HKCU" { "Software" { "Valve" { "Steam" { "language" "english" } } } } }' \
  >"$linux_home/.steam/registry.vdf"

windows_steam=$work/windows/Steam windows_library=$work/windows/Games/SteamLibrary
steam_tree "$windows_steam" "$windows_library" "$(windows_path "$windows_steam")" \
  "$(windows_path "$windows_library")"
cat >"$work/steam.reg" <<EOF
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Valve\\Steam]
"SteamPath"="$(windows_path "$windows_steam" | sed 's/\\/\\\\/g')"
"Language"="english"
"AutoLoginUser"="alice"

[HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Valve\\Steam]
"InstallPath"="$(windows_path "$windows_steam" | sed 's/\\/\\\\/g')"
EOF
"$wine" regedit /S "$(windows_path "$work/steam.reg")" >/dev/null 2>&1

# Each system's own copy of its program directory, portable, with a work tree of its own.
cp -a "$linux_program" "$work/linux/program"
cp -a "$windows_program" "$work/windows/program"
linux_tavrix() { HOME=$linux_home "$work/linux/program/tavrix" "$@"; }
windows_tavrix() { "$wine" "$work/windows/program/tavrix.exe" "$@"; }

# list: the same lines once each system's folders are named alike; Windows finds the fixed
# folder names whatever their case, and joins with either separator.
same_lines() { # FILE STEAM LIBRARY PROGRAM
  sed -e "s#$2#STEAM#g" -e "s#$3#LIBRARY#g" -e "s#$4#PROGRAM#g" "$1" | tr '\\' '/' |
    tr '[:upper:]' '[:lower:]'
}
linux_tavrix list >"$work/linux.list"
windows_tavrix list | tr -d '\r' >"$work/windows.list"
escaped() { windows_path "$1" | sed 's/\\/\\\\/g'; }
if ! diff <(same_lines "$work/linux.list" "$linux_steam" "$linux_library" "$work/linux/program") \
  <(same_lines "$work/windows.list" "$(escaped "$windows_steam")" "$(escaped "$windows_library")" \
    "$(escaped "$work/windows/program")"); then
  fail "tavrix.exe list differs from tavrix list"
  cat "$work/windows.list"
fi
grep -q "^library: $(escaped "$windows_library")$" "$work/windows.list" ||
  fail "tavrix.exe list names no second library"

# create: one spray per picture, in Team Fortress 2's logo folder.
pictures=$work/pictures
mkdir -p "$pictures"
convert -size 300x200 -seed 3 plasma:fractal "$pictures/plasma.png"
convert -size 640x480 gradient:red-blue -swirl 90 "$pictures/photo.jpg"
convert -size 128x96 -seed 4 plasma: "$pictures/palette.gif"
convert -size 257x129 -seed 5 plasma: -type TrueColor "BMP3:$pictures/odd.bmp"
convert -size 200x333 -seed 6 plasma: -alpha set -channel A -evaluate set 60% "$pictures/seethrough.tga"
convert -size 100x100 -seed 7 plasma: "$pictures/old.pcx"
names=(plasma photo palette odd seethrough old)
files=("$pictures"/*)
windows_files=()
for file in "${files[@]}"; do windows_files+=("$(windows_path "$file")"); done
linux_tavrix create --game "Team Fortress 2" "${files[@]}" >/dev/null 2>"$work/linux.err" ||
  fail "tavrix create failed: $(cat "$work/linux.err")"
windows_tavrix create --game "Team Fortress 2" "${windows_files[@]}" >/dev/null 2>"$work/windows.err" ||
  fail "tavrix.exe create failed: $(cat "$work/windows.err")"
logos="steamapps/common/Team Fortress 2/tf/materials/vgui/logos"
for name in "${names[@]}"; do
  linux_spray=$linux_steam/$logos/$name.vtf windows_spray=$windows_steam/$logos/$name.vtf
  [[ -f $windows_spray ]] || { fail "no spray $name.vtf under Wine"; continue; }
  cmp -s "$linux_steam/$logos/$name.vmt" "$windows_steam/$logos/$name.vmt" ||
    fail "$name.vmt differs"
  if [[ $name == photo ]]; then
    "$linux_program/convt/vtex" --decode "$linux_spray" "$work/linux-photo.png"
    "$linux_program/convt/vtex" --decode "$windows_spray" "$work/windows-photo.png"
    psnr=$(compare -metric PSNR "$work/linux-photo.png" "$work/windows-photo.png" null: 2>&1 || true)
    echo "JPEG spray: $psnr dB between the systems"
    awk -v psnr="$psnr" 'BEGIN { exit !(psnr == "inf" || psnr + 0 >= 40) }' ||
      fail "the JPEG's sprays differ by more than 40 dB PSNR ($psnr)"
  elif ! cmp -s "$linux_spray" "$windows_spray"; then
    fail "$name.vtf differs from the Linux build's"
  fi
done

# import-gif and import-wad: the same frames and picture, named alike.
convert -delay 20 -size 48x32 -seed 9 plasma: \( -size 48x32 -seed 10 plasma: \) \
  \( -size 48x32 -seed 11 plasma: \) -loop 0 "$pictures/moving.gif"
cp "$source/fuzz/import/corpus/wad/tempdecal.wad" "$pictures/tempdecal.wad"
for command in "import-gif moving.gif" "import-wad tempdecal.wad"; do
  read -r verb file <<<"$command"
  linux_tavrix "$verb" "$pictures/$file" >"$work/linux.import" 2>/dev/null ||
    fail "tavrix $command failed"
  windows_tavrix "$verb" "$(windows_path "$pictures/$file")" | tr -d '\r' >"$work/windows.import" ||
    fail "tavrix.exe $command failed"
  [[ $(wc -l <"$work/linux.import") -gt 0 &&
    $(wc -l <"$work/linux.import") == $(wc -l <"$work/windows.import") ]] ||
    fail "$command wrote other files under Wine"
  while read -r written; do
    name=$(basename "$written")
    cmp -s "$written" "$work/windows/program/convt/imports/$name" ||
      fail "$command: $name differs under Wine"
  done <"$work/linux.import"
done

# Pictures that crashed the Linux decoder's libraries: each is refused by name, and the picture
# after them is built. (Wine's WIC and stb's PSD reader refuse these without crashing; a helper
# that does crash is contained in windows_confinement_tests.)
broken=("$source"/fuzz/decoder/must-fail/segfault-2.psd "$source"/fuzz/decoder/must-fail/crash-00123.ico)
windows_broken=()
for file in "${broken[@]}" "$pictures/plasma.png"; do windows_broken+=("$(windows_path "$file")"); done
rm -f "$windows_steam/$logos/plasma.vtf"
if windows_tavrix create --game "Team Fortress 2" "${windows_broken[@]}" >/dev/null 2>"$work/broken.err"; then
  fail "tavrix.exe create of broken pictures succeeded"
fi
tr -d '\r' <"$work/broken.err"
for file in segfault-2.psd crash-00123.ico; do
  grep -q "^tavrix: .*$file: " "$work/broken.err" || fail "no failure named $file"
done
[[ -f $windows_steam/$logos/plasma.vtf ]] || fail "the picture after the broken ones was not built"
exit $status
