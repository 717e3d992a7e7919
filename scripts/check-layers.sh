#!/usr/bin/env bash
# Checks every project #include against the layer table: a module may include only itself
# and the modules listed for it. app/, tests/ and bench/ may include anything.
set -euo pipefail
cd "$(dirname "$0")/.."

# module folder -> folders it may include (besides itself)
declare -A ALLOWED=(
  [engine]="engine"
  [platform]="engine platform"
  [game/base]="engine"
  [game/events]="engine game/base"
  [game/core]="engine game/base game/events"
  [game/content]="engine game/core game/base game/events"
  [game/simulation]="engine game/core game/base game/events game/content"
  [game/match]="engine game/core game/base game/events game/content game/simulation"
  # The match: per-delivery rules under the innings engine, the in-match states over both, the
  # test match over the states; the module file at game/match itself wires them together.
  [game/match/rules]="engine game/core game/base game/events game/content game/simulation"
  [game/match/innings]="engine game/core game/base game/events game/content game/simulation game/match/rules"
  [game/match/states]="engine game/core game/base game/events game/content game/simulation game/match/rules game/match/innings"
  [game/match/test_match]="engine game/core game/base game/events game/content game/simulation game/match/rules game/match/innings game/match/states"
  [game/modes]="engine game/core game/base game/events game/content game/simulation game/match game/profile"
  [game/modes/challenges]="engine game/core game/base game/events game/content game/match"
  [game/profile]="engine platform game/core game/base game/events game/content"
  [game/plugins]="engine platform game/core game/base game/events game/content game/match"
  [game/online]="engine platform game/core game/base game/events game/content game/plugins"
  [game/startup]="engine platform game/core game/base game/events game/content game/plugins game/online game/profile"
  [game/ui]="engine platform game/core game/base game/events game/content game/profile game/match game/modes game/plugins game/online"
  [game/ui/hud]="engine platform game/core game/base game/events game/content game/match game/plugins game/ui/framework"
  [game/ui/ingame]="engine platform game/core game/base game/events game/content game/profile game/match game/plugins game/online game/ui/framework"
  [server]="engine/log server"
  [server/http]="engine/log"
)

# Longest matching module folder of a path.
module_of() {
  local path=$1 best="" m
  for m in "${!ALLOWED[@]}"; do
    if [[ $path == "$m"/* && ${#m} -gt ${#best} ]]; then best=$m; fi
  done
  echo "$best"
}

status=0
while IFS= read -r file; do
  mod=$(module_of "$file")
  [ -z "$mod" ] && continue
  allowed="$mod ${ALLOWED[$mod]}"
  while IFS= read -r line; do
    inc=${line#*\"}
    inc=${inc%%\"*}
    [[ $inc == */* ]] || continue
    case $inc in engine/* | platform/* | game/* | server/* | app/* | tests/* | bench/*) ;; *) continue ;; esac
    ok=0
    for a in $allowed; do
      if [[ $inc == "$a"/* ]]; then ok=1; break; fi
    done
    if [ $ok -eq 0 ]; then
      echo "layers: $file includes $inc ($mod may include: ${ALLOWED[$mod]})"
      status=1
    fi
  done < <(grep -E '^\s*#\s*include\s+"' "$file" || true)
done < <(git ls-files 'engine/*' 'platform/*' 'game/*' 'server/*' | grep -E '\.(h|cpp)$')
exit $status
