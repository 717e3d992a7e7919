/*
 * Fills a Contest from its JSON asset. ReadJson runs the three reward lists through ReadRewards,
 * then reads the display switches and the texts, and one outer FieldReader gathers the errors of
 * all sections. Reward tables with an unusable prize are dropped one by one, so the other tables
 * still reach the game.
 */
#include "game/content/Contest.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "game/base/GameConsts.h"

namespace cricket {
namespace {

// Every position holds a whole amount of zero or more: no gap, no negative or broken amount.
bool WholePrizes(const Contest::RewardTypeAndPrizes& table) {
    // An amount is 1 to 12 digits: "500" passes, while "", "-5" and "1,000" fail. A table with no
    // prizes passes, since all_of is true for an empty range.
    return std::all_of(table.WinnersPrize.begin(), table.WinnersPrize.end(), [](const auto& p) {
        const std::string& a = p.amountPerPerson;
        return !a.empty() && a.size() <= 12 &&
               std::all_of(a.begin(), a.end(), [](char c) { return c >= '0' && c <= '9'; });
    });
}

void ReadRewards(engine::FieldReader& r, const char* name,
                 std::vector<Contest::RewardTypeAndPrizes>& out) {
    const auto* list = r.Find(name);
    // An absent list leaves the field as it was, without an error. A value of the wrong kind is
    // reported and also changes nothing.
    if (!list) return;
    if (!list->is_array()) return r.Bad(name);
    std::vector<Contest::RewardTypeAndPrizes> rows;
    for (const auto& e : *list) {
        Contest::RewardTypeAndPrizes row;
        engine::FieldReader f(e);
        f("RewardChangedOnDay", row.RewardChangedOnDay)("totalAmount", row.totalAmount);
        if (const auto* prizes = f.Find("WinnersPrize")) {
            if (!prizes->is_array()) {
                f.Bad("WinnersPrize");
            } else {
                for (const auto& p : *prizes) {
                    Contest::UserPriceDetails d;
                    engine::FieldReader pf(p);
                    pf("amountPerPerson", d.amountPerPerson);
                    if (!pf.ok()) f.Bad("WinnersPrize");
                    // The entry is added even after an error, so that later prizes keep their
                    // positions in the list.
                    row.WinnersPrize.push_back(d);
                }
            }
        }
        // Errors inside a row are passed up to the outer reader under the list's name, so they
        // show in the text ReadJson returns.
        if (!f.ok()) r.Bad(std::string(name) + " (" + f.Errors() + ")");
        // A table whose prizes would show a gap or a wrong amount is left out.
        if (!WholePrizes(row)) {
            engine::Debug::LogWarning("Contest: " + std::string(name) + " table " +
                                      std::to_string(rows.size() + 1) + " (\"" +
                                      row.RewardChangedOnDay +
                                      "\") left out: a prize is missing, negative or not a "
                                      "whole number");
            continue;
        }
        rows.push_back(std::move(row));
    }
    // The finished list replaces the old one in a single step, so reading the asset again does not
    // append to earlier rows.
    out = std::move(rows);
}

}  // namespace

// Reading goes on after a bad section, so one call reports the problems of all sections.
bool Contest::ReadJson(const nlohmann::json& j, std::string& error) {
    engine::FieldReader r(j);
    ReadRewards(r, "DailyRewards", DailyRewards);
    ReadRewards(r, "WeeklyRewards", WeeklyRewards);
    ReadRewards(r, "MegaRewards", MegaRewards);
    if (const auto* list = r.Find("showRewardsAndText")) {
        if (!list->is_array()) {
            r.Bad("showRewardsAndText");
        } else {
            std::vector<showRewardsAndText> rows;
            for (const auto& e : *list) {
                showRewardsAndText row;
                engine::FieldReader f(e);
                f("rewardType", row.rewardType)("showReward", row.showReward)("showCommingSoon",
                                                                              row.showCommingSoon);
                if (!f.ok()) r.Bad("showRewardsAndText (" + f.Errors() + ")");
                rows.push_back(row);
            }
            showRewardsAndTexts = std::move(rows);
        }
    }
    r("TermsAndConditions", TermsAndConditions)("ContestDetails", ContestDetails)("Note", Note);
    r("TournamentDescription", TournamentDescription);
    error = r.Errors();
    return r.ok();
}

}  // namespace cricket
