#!/usr/bin/env bash
# Plays seeded headless autoplay matches in parallel and sums their per-ball lines: where the
# runs came from, extras, boundaries, wickets by kind and the sectors of the scoring strokes;
# then each side at the crease (the user's, played by the autoplay, and the computer's): the
# deliveries its batsmen met, dot balls, wickets an over and how they fell, the scoring strokes
# by runs (fours along the ground apart), byes and leg byes; and how many matches the user won.
#
#   scripts/match-stats.sh [--overs N] [--seeds "1 2 3 ..."] [--jobs J] [--mode M] [--out DIR]
#                          [--resources DIR]   (built-in resources other than data/)
#                          [--timing-spread S] [--difficulty easy|medium|hard]
#                          (the autoplay's options of those names)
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
SPREAD=""
DIFFICULTY=""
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
    --timing-spread) SPREAD="$2"; shift 2 ;;
    --difficulty) DIFFICULTY="$2"; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done

play() {
  local seed="$1" dir="$2" data
  data="$(mktemp -d)"
  "$BIN" --headless --autoplay "$MODE" --overs "$OVERS" --seed "$seed" --data-dir "$data" \
    ${RESOURCES:+--resources "$RESOURCES"} ${SPREAD:+--timing-spread "$SPREAD"} \
    ${DIFFICULTY:+--difficulty "$DIFFICULTY"} --log-file "$dir/game-$seed.log" \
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
  export BIN MODE OVERS RESOURCES SPREAD DIFFICULTY
  start=$(date +%s)
  printf '%s\n' $SEEDS | xargs -P "$JOBS" -I{} bash -c 'play "$@"' _ {} "$OUT"
  echo "played in $(( $(date +%s) - start )) s; logs in $OUT"
fi

# Per-ball line: "Autoplay: ball N: <BallType>, R off the bat[ (sector, stroke)| (not hit)], E
# extras[ (kind)][, out <WicketType>]" (a sector only when the bat met the ball; the stroke
# "pushed", "along the ground" or "lofted"); "Autoplay: an innings starts; the user's side bats|bowls"
# before each innings; the match's last lines: the result and "exit S".
awk '
  function paren(s) { return match(s, /\([^)]*\)/) ? substr(s, RSTART + 1, RLENGTH - 2) : "" }
  function pct(a, b) { return b > 0 ? 100 * a / b : 0 }
  FNR == 1 { matches++; file = FILENAME; sub(".*/", "", file); side = "" }
  /an innings starts; the user.s side bats/ { side = "user" }
  /an innings starts; the user.s side bowls/ { side = "computer" }
  /Autoplay: ball [0-9]+:/ {
    line = $0; sub(/.*Autoplay: ball [0-9]+: /, "", line)
    type = line; sub(/,.*/, "", type)
    bat = 0; ext = 0; kind = ""; sector = ""; stroke = ""; out = ""
    if (match(line, /[0-9]+ off the bat( \([^)]*\))?/)) {
      part = substr(line, RSTART, RLENGTH)
      bat = part + 0
      p = paren(part)
      # "(not hit)": the bat missed the ball, or it was left alone or struck the pad.
      if (p != "" && p != "not hit") { sector = p; sub(/,.*/, "", sector); stroke = p; sub(/^[^,]*(, )?/, "", stroke) }
    }
    if (match(line, /[0-9]+ extras( \([^)]*\))?/)) {
      part = substr(line, RSTART, RLENGTH)
      ext = part + 0
      kind = paren(part)
    }
    if (match(line, /, out [A-Za-z]+/)) out = substr(line, RSTART + 6, RLENGTH - 6)
    balls++
    batRuns += bat; extRuns += ext
    legal = (type == "Valid")
    if (legal) legalBalls++
    else if (type == "Wide") { wides++; wideRuns += ext }
    else { noBalls++; noBallRuns += (kind ~ /byes/ && ext > 1 ? 1 : ext) }
    # Byes on a legal ball are its extras, on a no-ball all but its own run; a wide has none.
    byes = legal ? ext : (type == "Wide" ? 0 : (ext > 1 ? ext - 1 : 0))
    if (kind !~ /byes/) byes = 0
    if (byes > 0) { if (kind ~ /leg/) legByeRuns += byes; else byeRuns += byes }
    if (legal && (bat == 4 || bat == 6)) boundaries++
    if (bat == 4) fours++
    if (bat == 6) sixes++
    if (out != "") { wickets++; kinds[out]++ }
    if (bat > 0) {
      scoring++
      if (sector != "") sectors[sector]++
      else unnamed++
    }
    s = side == "" ? "user" : side
    faced[s]++
    if (sector != "") met[s]++
    if (legal) { legalOf[s]++; if (bat + ext == 0) dots[s]++ }
    runsOf[s] += bat + ext
    byesOf[s] += byes
    if (out != "") { outs[s]++; if (out == "Bowled" || out == "LBW") bowledLbw[s]++; how[s, out]++ }
    if (bat > 0) {
      strokes[s]++
      if (bat == 4 && stroke == "lofted") loftedFours[s]++
      else if (bat == 4) groundFours[s]++
      else if (bat <= 3 || bat == 6) byRuns[s, bat]++
      else otherRuns[s]++
    }
    next
  }
  /match over after/ {
    results++; r = $0; sub(/.*(Autoplay: )?match over/, "match over", r); res[file] = r
    if (r ~ /\(the user.s side\)/) userWins++
    else if (r ~ /drawn|tied/) draws++
  }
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
             runs, batRuns, pct(batRuns, runs), extRuns, byeRuns, legByeRuns, wideRuns, noBallRuns
      printf "byes and leg byes: %.1f%% of the runs\n", pct(byeRuns + legByeRuns, runs)
    }
    if (balls > 0) printf "wides and no-balls: %.1f%% of the deliveries\n", pct(wides + noBalls, balls)
    if (legalBalls > 0)
      printf "fours %d, sixes %d: boundaries off the bat on %.1f%% of the legal balls\n", fours,
             sixes, pct(boundaries, legalBalls)
    printf "wickets %d (%.2f an over):", wickets, (overs > 0 ? wickets / overs : 0)
    for (k in kinds) printf " %s %d", k, kinds[k]
    printf "\nscoring strokes %d; by sector:", scoring
    split("fine leg,square leg,mid-wicket,mid-on,mid-off,cover,point,third man", names, ",")
    for (i = 1; i <= 8; i++) printf " %s %d;", names[i], sectors[names[i]] + 0
    if (unnamed) printf " unnamed %d", unnamed
    printf "\n"

    # Each side at the crease.
    split("user computer", sides, " ")
    for (i = 1; i <= 2; i++) {
      s = sides[i]
      if (!faced[s]) continue
      o = legalOf[s] / 6.0
      printf "\nthe %s side bats: %d deliveries, met %d (%.0f%%); dot balls %d (%.0f%% of %d legal)\n",
             (s == "user" ? "user\047s" : "computer\047s"), faced[s], met[s], pct(met[s], faced[s]),
             dots[s], pct(dots[s], legalOf[s]), legalOf[s]
      printf "  wickets %d (%.2f an over), bowled or LBW %d:", outs[s], (o > 0 ? outs[s] / o : 0),
             bowledLbw[s]
      for (k in kinds) if ((s, k) in how) printf " %s %d", k, how[s, k]
      printf "\n  scoring strokes %d: singles %d, twos %d, threes %d, fours %d (along the ground %d, lofted %d), sixes %d",
             strokes[s], byRuns[s, 1], byRuns[s, 2], byRuns[s, 3], groundFours[s] + loftedFours[s],
             groundFours[s], loftedFours[s], byRuns[s, 6]
      if (otherRuns[s]) printf ", other %d", otherRuns[s]
      printf "\n  runs %d, byes and leg byes %d (%.1f%%)\n", runsOf[s], byesOf[s], pct(byesOf[s], runsOf[s])
      allStrokes += strokes[s]; twosThrees += byRuns[s, 2] + byRuns[s, 3]
      allGround += groundFours[s]; allFours += groundFours[s] + loftedFours[s]
    }
    printf "\ntwos and threes %d: %.1f%% of the scoring strokes; fours along the ground %d of %d (%.0f%%)\n",
           twosThrees, pct(twosThrees, allStrokes), allGround, allFours, pct(allGround, allFours)
    printf "the user won %d of %d matches (%.0f%%)%s\n", userWins, results, pct(userWins, results),
           (draws ? sprintf(", %d drawn or tied", draws) : "")
  }
' "$OUT"/seed-*.log
