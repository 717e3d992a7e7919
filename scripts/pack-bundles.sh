#!/usr/bin/env bash
# Packs every data/bundles/<name>/ folder into <out>/bundles/<name>.zip and writes the
# content-bundle configuration documents for both graphics tiers:
#   <out>/AssetBundleConfig_LowEnd.json and <out>/AssetBundleConfig_HighEnd.json
# data/bundles/versionControl.json goes to <out>/Pavilo/2018.1.2f1/VersionControl/12/, where the
# version check fetches it.
# Groups come from data/bundles/groups.json ({"GroupName": ["bundle", ...]}); a bundle's
# version is a checksum of its files, so an unchanged bundle keeps its version.
# Usage: scripts/pack-bundles.sh OUT_DIR BASE_URL   (BASE_URL e.g. http://127.0.0.1:8080)
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(mkdir -p "${1:?output folder}" && cd "$1" && pwd)"
base="${2:?base URL of the content server}"
src="data/bundles"
mkdir -p "$out/bundles"

names=()
for dir in "$src"/*/; do
  [ -d "$dir" ] || continue
  names+=("$(basename "$dir")")
done

declare -A version
for name in "${names[@]}"; do
  rm -f "$out/bundles/$name.zip"
  (cd "$src/$name" && find . -type f | LC_ALL=C sort | sed 's#^\./##' | zip -q -X -@ "$out/bundles/$name.zip")
  sum=$(cd "$src/$name" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 cat | cksum | cut -d' ' -f1)
  version[$name]=$(( sum % 2147483647 ))
done

entry() {  # name -> JSON member of a bundle entry
  printf '"%s": {"link": "%s/bundles/%s.zip", "version": %s}' "$1" "$base" "$1" "${version[$1]}"
}

write_config() {
  local file="$1"
  {
    printf '{\n'
    local first=1
    if [ -f "$src/groups.json" ]; then
      # groups.json holds one group per line: "Name": ["a", "b"]
      while IFS= read -r line; do
        group=$(printf '%s' "$line" | sed -n 's/^ *"\([^"]*\)": *\[.*$/\1/p')
        [ -n "$group" ] || continue
        members=$(printf '%s' "$line" | sed -n 's/^.*\[\(.*\)\].*$/\1/p')
        [ $first -eq 1 ] || printf ',\n'
        first=0
        printf '  "%sGroupNode": {' "$group"
        local inner=1
        IFS=',' read -r -a list <<< "$members"
        for m in "${list[@]}"; do
          m=$(printf '%s' "$m" | sed 's/^ *"//; s/" *$//')
          [ -n "$m" ] || continue
          [ -n "${version[$m]:-}" ] || { echo "groups.json names unknown bundle $m" >&2; exit 1; }
          [ $inner -eq 1 ] || printf ', '
          inner=0
          entry "$m"
        done
        printf '}'
      done < "$src/groups.json"
    fi
    for name in "${names[@]}"; do
      grep -qF "\"$name\"" "$src/groups.json" 2>/dev/null && continue
      [ $first -eq 1 ] || printf ',\n'
      first=0
      printf '  '
      entry "$name"
    done
    printf '\n}\n'
  } > "$file"
}

if [ -f "$src/versionControl.json" ]; then
  mkdir -p "$out/Pavilo/2018.1.2f1/VersionControl/12"
  cp "$src/versionControl.json" "$out/Pavilo/2018.1.2f1/VersionControl/12/versionControl.json"
fi

write_config "$out/AssetBundleConfig_LowEnd.json"
write_config "$out/AssetBundleConfig_HighEnd.json"
echo "packed ${#names[@]} bundles into $out"
