#!/usr/bin/env bash
# vtex.exe under Wine makes byte for byte the texture that the Linux vtex makes from the same
# Targa files: a single spray, an animated one and a fading one.
# usage: vtex-matches-linux.sh LINUX_VTEX WINDOWS_VTEX WINE
set -euo pipefail
linux_vtex=$(realpath "$1") windows_vtex=$(realpath "$2") wine=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A picture with colour, detail and soft alpha, as Targa with the usual bottom-left origin.
picture() { # SIZE SEED FILE
  convert -size "$1" -seed "$2" plasma:fractal \( -size "$1" radial-gradient: \) \
    -alpha off -compose copy_opacity -composite -depth 8 "$3"
}

source_folder=hl2/materialsrc/animated
mkdir -p "$work/targa"
picture 256x256 1 "$work/targa/spray.tga"
picture 64x64 5 "$work/targa/far.tga"
for frame in 1 2 3; do picture 128x128 $((frame + 1)) "$work/targa/frames00$frame.tga"; done
printf '"startframe" "1"\r\n"endframe" "3"\r\n' >"$work/targa/frames.txt"

common=(-nopause -mkdir -shader LightmappedGeneric)
cases=(
  "single|$source_folder/spray.tga"
  "animated|$source_folder/frames.txt"
  "fading|-fade $source_folder/far.tga -fadelevel 2 $source_folder/spray.tga"
)
status=0
for case in "${cases[@]}"; do
  name=${case%%|*}
  read -ra arguments <<<"${case#*|}"
  for system in linux windows; do
    mkdir -p "$work/$name-$system/$source_folder"
    cp "$work"/targa/* "$work/$name-$system/$source_folder/"
  done
  (cd "$work/$name-linux" && "$linux_vtex" "${common[@]}" "${arguments[@]}" >/dev/null)
  (cd "$work/$name-windows" && "$wine" "$windows_vtex" "${common[@]}" "${arguments[@]}" >/dev/null)
  output=hl2/materials/animated/$(basename "${arguments[-1]%.*}").vtf
  if cmp "$work/$name-linux/$output" "$work/$name-windows/$output"; then
    echo "$name: $(stat -c %s "$work/$name-linux/$output") bytes, the same"
  else
    echo "$name: the textures differ"
    status=1
  fi
done
exit $status
