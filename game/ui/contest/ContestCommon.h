#pragma once
// What the three contest screens share: child look-ups by name, the countdown text, dates in
// the patterns the contest answers use, and the prize tables of the contest asset.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/Contest.h"
#include "game/core/GetDate.h"

namespace engine {
class GameObject;
class Text;
class Sprite;
struct SpriteData;
}  // namespace engine

namespace cricket::contest {

using Seconds = std::chrono::duration<double>;

// The rupee sign the prizes are shown with.
inline constexpr std::string_view kRupee = "\xE2\x82\xB9";

engine::GameObject* Child(engine::GameObject* root, std::string_view name);
// The text on the object itself, else the first one under it (inactive ones included).
engine::Text* TextAt(engine::GameObject* go);
void SetText(engine::GameObject* go, const std::string& s);
std::string TextOf(engine::GameObject* go);
void SetActive(engine::GameObject* go, bool on);
// A sprite to draw from sprite data (a downloaded one from its own pixels).
std::shared_ptr<engine::Sprite> SpriteOf(const std::shared_ptr<const engine::SpriteData>& d);
// The sign, a blank and the amount.
std::string Rupees(const std::string& amount);

// The countdown: days from 25 whole hours on ("02 D :03 H : 00 M : 00 S"), else hours
// ("24 H : 00 M : 00 S"). Negative spans count as zero.
std::string CountdownText(Seconds left);

// The server clock's current time in seconds since 1970 (UTC).
double ServerNow();

// A UTC time in seconds written with a pattern of GetDate's tokens (yyyy MM M dd d HH H mm m
// ss s); "G" gives the general date and time ("5/30/2019 12:00:00 AM").
std::string FormatUtc(int64_t utcSeconds, std::string_view pattern);
// The local date and time with the same fields as the UTC time (the contest's dates carry no
// zone).
LocalDateTime AsLocal(int64_t utcSeconds);
int64_t AsUtcSeconds(LocalDateTime t);

// A whole decimal amount of 0 or more; none for any other text.
std::optional<int64_t> ReadAmount(std::string_view text);

const std::vector<Contest::RewardTypeAndPrizes>* PrizeTables(const Contest* config,
                                                             ContestRewardType type);
const char* TablesName(ContestRewardType type);

// The table in effect at `when`: walking the tables in order, each whose date (read with
// `pattern`; a text that does not match counts as `now`) is not later than `when` becomes the
// choice, and the first later one ends the walk. Null when none is in effect.
const Contest::RewardTypeAndPrizes* TableInEffect(
    const std::vector<Contest::RewardTypeAndPrizes>& tables, std::string_view pattern,
    LocalDateTime when, LocalDateTime now);

// The prize of a rank on the leaderboards: tables in effect by the device's clock, walked on
// past a table too short for the rank. None for a rank below 1, past every table in effect, or
// whose entry is a gap or not a whole amount of 0 or more.
std::optional<int64_t> PrizeOfRank(const Contest* config, ContestRewardType type, int rank,
                                   LocalDateTime now);

// Logs one line per prize table entry that no screen can show (a gap, a negative amount, a
// text that is not a whole amount) and per table date that does not read.
void CheckPrizeTables(const Contest& config);

}  // namespace cricket::contest
