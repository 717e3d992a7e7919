#!/usr/bin/env bash
# Plays seeded headless autoplay matches in parallel and sums their per-ball lines: where the
# runs came from, extras, boundaries, wickets by kind and the sectors of the scoring strokes.
#
#   scripts/match-stats.sh [--overs N] [--seeds "1 2 3 ..."] [--jobs J] [--mode M] [--out DIR]
#                          [--resources DIR]   (built-in resources other than data/)
#   scripts/match-stats.sh --sum DIR      (sums the logs of an earlier run again)
#
# Each match's output is kept as DIR/seed-S.log (DIR defaults to a new folder under /tmp).
set -uo pipefail
cd "$(dirname "$0")/.."

OVERS=3
SEEDS="1 2 3 4 5 6 7 8"
JOBS=8
MODE=quickplay
OUT=""
SUM_ONLY=""
RESOURCES=""
BIN="${CRICKET_BIN:-build/default/app/cricket}"
while [ $# -gt 0 ]; do
  case "$1" in
    --overs) OVERS="$2"; shift 2 ;;
    --seeds) SEEDS="$2"; shift 2 ;;
    --jobs) JOBS="$2"; shift 2 ;;
    --mode) MODE="$2"; shift 2 ;;
    --out) OUT="$2"; shift 2 ;;
    --sum) SUM_ONLY="$2"; shift 2 ;;
    --resources) RESOURCES="$2"; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done

play() {
  local seed="$1" dir="$2" data
  data="$(mktemp -d)"
  "$BIN" --headless --autoplay "$MODE" --overs "$OVERS" --seed "$seed" --data-dir "$data" \
    ${RESOURCES:+--resources "$RESOURCES"} --log-file "$dir/game-$seed.log" \
    >"$dir/seed-$seed.log" 2>&1
  echo "exit $?" >>"$dir/seed-$seed.log"
  rm -rf "$data"
}

if [ -n "$SUM_ONLY" ]; then
  OUT="$SUM_ONLY"
else
  [ -x "$BIN" ] || { echo "no $BIN: build first" >&2; exit 2; }
  OUT="${OUT:-$(mktemp -d /tmp/match-stats.XXXXXX)}"
  mkdir -p "$OUT"
  export -f play
  export BIN MODE OVERS RESOURCES
  start=$(date +%s)
  printf '%s\n' $SEEDS | xargs -P "$JOBS" -I{} bash -c 'play "$@"' _ {} "$OUT"
  echo "played in $(( $(date +%s) - start )) s; logs in $OUT"
fi

# Per-ball line: "Autoplay: ball N: <BallType>, R off the bat[ (sector)], E extras[ (kind)][,
# out <WicketType>]"; the match's last lines: the result and "exit S".
awk '
  FNR == 1 { matches++; file = FILENAME; sub(".*/", "", file) }
  /Autoplay: ball [0-9]+:/ {
    line = $0; sub(/.*Autoplay: ball [0-9]+: /, "", line)
    n = split(line, part, ", ")
    type = part[1]
    bat = 0; ext = 0; kind = ""; sector = ""; out = ""
    for (i = 2; i <= n; i++) {
      if (part[i] ~ /off the bat/) {
        bat = part[i] + 0
        if (match(part[i], /\([a-z -]+\)/)) sector = substr(part[i], RSTART + 1, RLENGTH - 2)
      } else if (part[i] ~ /extras/) {
        ext = part[i] + 0
        if (match(part[i], /\([a-z -]+\)/)) kind = substr(part[i], RSTART + 1, RLENGTH - 2)
      } else if (part[i] ~ /^out /) {
        out = substr(part[i], 5)
      }
    }
    balls++
    batRuns += bat; extRuns += ext
    legal = (type == "Valid")
    if (legal) legalBalls++
    else if (type == "Wide") { wides++; wideRuns += ext }
    else { noBalls++; noBallRuns += (kind ~ /byes/ && ext > 1 ? 1 : ext) }
    # Byes on a legal ball are its extras, on a no-ball all but its own run; a wide has none.
    byes = legal ? ext : (type == "Wide" ? 0 : (ext > 1 ? ext - 1 : 0))
    if (byes > 0 && kind ~ /byes/) { if (kind ~ /leg/) legByeRuns += byes; else byeRuns += byes }
    if (legal && (bat == 4 || bat == 6)) boundaries++
    if (bat == 4) fours++
    if (bat == 6) sixes++
    if (out != "") { wickets++; kinds[out]++ }
    if (bat > 0) {
      scoring++
      if (sector != "") sectors[sector]++
      else unnamed++
    }
    next
  }
  /match over after/ { results++; r = $0; sub(/.*(Autoplay: )?match over/, "match over", r); res[file] = r }
  /^exit [0-9]+/ { code[file] = $2; if ($2 != 0) failed++ }
  /Autoplay: the match stalled|Autoplay: stuck/ { s = $0; sub(/.*Autoplay: /, "", s); why[file] = s }
  END {
    for (f in code)
      printf "%-12s exit %s  %s%s\n", f, code[f], (f in res ? res[f] : "(no result)"),
             (f in why ? "  [" why[f] "]" : "")
    runs = batRuns + extRuns
    overs = legalBalls / 6.0
    printf "\nmatches %d, results %d, failed exits %d\n", matches, results, failed
    printf "deliveries %d (legal %d, wides %d, no-balls %d), overs %.1f\n", balls, legalBalls,
           wides, noBalls, overs
    if (runs > 0) {
      printf "runs %d: off the bat %d (%.1f%%), extras %d (byes %d, leg byes %d, wides %d, no-balls %d)\n",
             runs, batRuns, 100 * batRuns / runs, extRuns, byeRuns, legByeRuns, wideRuns, noBallRuns
      printf "byes and leg byes: %.1f%% of the runs\n", 100 * (byeRuns + legByeRuns) / runs
    }
    if (balls > 0) printf "wides and no-balls: %.1f%% of the deliveries\n", 100 * (wides + noBalls) / balls
    if (legalBalls > 0)
      printf "fours %d, sixes %d: boundaries off the bat on %.1f%% of the legal balls\n", fours,
             sixes, 100 * boundaries / legalBalls
    printf "wickets %d (%.2f an over):", wickets, (overs > 0 ? wickets / overs : 0)
    for (k in kinds) printf " %s %d", k, kinds[k]
    printf "\nscoring strokes %d; by sector:", scoring
    split("fine leg,square leg,mid-wicket,mid-on,mid-off,cover,point,third man", names, ",")
    for (i = 1; i <= 8; i++) printf " %s %d;", names[i], sectors[names[i]] + 0
    if (unnamed) printf " unnamed %d", unnamed
    printf "\n"
  }
' "$OUT"/seed-*.log
