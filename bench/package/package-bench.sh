#!/usr/bin/env bash
# Times the installed and bundled Tavrix against the build's program directory, with hyperfine,
# in one run each: `tavrix --version` and `tavrix list` of the installed package
# (/usr/bin/tavrix, which must be installed) and of out/plain/program; `tavrix create` of 30
# pictures by the unpacked bundle (out/package/bundle) and by out/plain/program. Run after
# tools/package (--create-only: the second only); prints hyperfine's tables and writes them to out/package/bench-*.md.
set -euo pipefail
cd "$(dirname "$0")/../.."
[[ -x /usr/bin/tavrix ]] || { echo "package-bench: install out/package/tavrix_*.deb first" >&2; exit 1; }
build="$PWD/out/plain/program/tavrix"
bundle="$(echo "$PWD"/out/package/bundle/tavrix-*/tavrix)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_DATA_HOME=
mkdir -p "$HOME/.steam" "$HOME/.local/share/Steam/steamapps/alice/counter-strike source/cstrike"
printf '"Registry" { "HKCU" { "Software" { "Valve" { "Steam" { "language" "english" } } } } }\n' \
  >"$HOME/.steam/registry.vdf"
/usr/bin/tavrix list >/dev/null # the player's folder is made once, before the timing
for i in $(seq -w 1 30); do
  convert -size 250x250 "plasma:fractal" -seed "$i" "$work/picture$i.jpg"
done
cd "$work"
[[ "${1:-}" == --create-only ]] || chrt -f 50 hyperfine -N --warmup 5 --export-markdown "$OLDPWD/out/package/bench-start.md" \
  "/usr/bin/tavrix --version" "$build --version" "/usr/bin/tavrix list" "$build list"
chrt -f 50 hyperfine --warmup 1 --runs 5 --export-markdown "$OLDPWD/out/package/bench-create.md" \
  "$bundle create $work/picture*.jpg" "$build create $work/picture*.jpg"
