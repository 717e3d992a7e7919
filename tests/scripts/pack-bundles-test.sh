#!/usr/bin/env bash
# pack-bundles.sh on a checkout whose bundles hold folders and files with spaces in their names:
# every file is packed, and the versions and configuration documents are written.
set -euo pipefail
script="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/repo/scripts" "$work/repo/data/bundles/uiprefabs/UI Prefabs/Loading Scene"
cp "$script" "$work/repo/scripts/pack-bundles.sh"
echo '{"name": "MenuUI"}' > "$work/repo/data/bundles/uiprefabs/UI Prefabs/Menu UI.json"
echo '{"name": "Loading"}' > "$work/repo/data/bundles/uiprefabs/UI Prefabs/Loading Scene/Default Loading UI.json"
mkdir -p "$work/repo/data/bundles/Common Resources"
echo '{"a": 1}' > "$work/repo/data/bundles/Common Resources/Tips.json"
printf '{\n  "BeforeMainMenu": ["uiprefabs", "Common Resources"]\n}\n' > "$work/repo/data/bundles/groups.json"
bash "$work/repo/scripts/pack-bundles.sh" "$work/out" http://127.0.0.1:1 > "$work/log" 2>&1 || {
  cat "$work/log"; echo "pack-bundles.sh failed"; exit 1; }
list="$(unzip -l "$work/out/bundles/uiprefabs.zip")"
for f in "UI Prefabs/Menu UI.json" "UI Prefabs/Loading Scene/Default Loading UI.json"; do
  grep -qF "$f" <<< "$list" || { echo "missing $f in the archive"; echo "$list"; exit 1; }
done
[ -f "$work/out/bundles/Common Resources.zip" ] || { echo "bundle with a space not packed"; exit 1; }
config="$work/out/AssetBundleConfig_LowEnd.json"
grep -qF '"uiprefabs": {"link": "http://127.0.0.1:1/bundles/uiprefabs.zip", "version": ' "$config" ||
  { cat "$config"; echo "uiprefabs entry missing"; exit 1; }
grep -qF '"Common Resources": {"link": ' "$config" || { cat "$config"; echo "group member with a space missing"; exit 1; }
if grep -q '"version": ,' "$config"; then cat "$config"; echo "empty version"; exit 1; fi
echo "ok"
