/*
 * Keeps the completed challenges of each series in memory and stores them as one text under a save
 * key. Records are separated by "|", and each reads series@index-id_stars,id_stars;
 * "3@2-10_3,11_1" is series 3 with unlocked index 2, three stars for challenge 10 and one for 11.
 * Load picks the key and replaces the memory contents, and SaveChallenge updates a record and
 * writes everything back under that key. Load therefore has to run before the first SaveChallenge.
 */
#include "game/modes/challenges/ChallengeSaveSystem.h"

#include <charconv>
#include <optional>

#include "engine/log/Debug.h"
#include "game/core/SaveManager.h"
#include "game/core/Utils.h"

namespace cricket {

using engine::Debug;

namespace {

std::optional<int> Int(const std::string& s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

// Null means the challenge has no entry, which differs from an entry with zero stars.
const int* SavedChallengeData::StarsOf(int challengeId) const {
    for (const auto& [id, stars] : challengesList)
        if (id == challengeId) return &stars;
    return nullptr;
}

void ChallengeSaveSystem::Load(const std::string& key) {
    // Both steps come before the early returns, so a key with nothing stored starts empty and
    // later saves go to the new key.
    dictSavedChallenges.clear();
    saveKey = key;
    if (!SaveManager::HasKey(key)) return;
    const std::string value = SaveManager::GetString(key, "");
    Debug::LogError("saved challenges - " + key + " - " + value);
    if (value.empty()) return;
    for (const auto& record : Utils::Split(value, '|')) {
        // A record that does not follow the format is skipped; the others still load.
        const size_t at = record.find('@');
        // The search starts after "@" so that a minus sign in the series id is not taken for the
        // separator. With no "@" found, npos carries over and the record is skipped below.
        const size_t dash = at == std::string::npos ? at : record.find('-', at + 1);
        auto seriesId = at == std::string::npos ? std::nullopt : Int(record.substr(0, at));
        auto index =
            dash == std::string::npos ? std::nullopt : Int(record.substr(at + 1, dash - at - 1));
        bool duplicate = false;
        if (seriesId)
            for (const auto& [id, d] : dictSavedChallenges) duplicate |= id == *seriesId;
        // Of two records for one series the first is kept.
        if (!seriesId || !index || duplicate) {
            Debug::LogWarning("ChallengeSaveSystem : unreadable record skipped - " + record);
            continue;
        }
        auto data = std::make_shared<SavedChallengeData>();
        data->lastUnlockedIndex = *index;
        const std::string entries = record.substr(dash + 1);
        // A record such as "4@0-" is valid: it has an unlocked index and no entries yet.
        if (!entries.empty()) {
            for (const auto& entry : Utils::Split(entries, ',')) {
                auto parts = Utils::Split(entry, '_');
                if (parts.size() < 2) continue;
                auto id = Int(parts[0]);
                auto stars = Int(parts[1]);
                // A bad or repeated entry costs just itself; the rest of the record still loads.
                if (!id || !stars || data->StarsOf(*id)) {
                    Debug::LogWarning("ChallengeSaveSystem : unreadable entry skipped - " + entry);
                    continue;
                }
                data->challengesList.emplace_back(*id, *stars);
            }
        }
        dictSavedChallenges.emplace_back(*seriesId, std::move(data));
    }
}

std::string ChallengeSaveSystem::ToText() const {
    std::string out;
    for (size_t i = 0; i < dictSavedChallenges.size(); ++i) {
        const auto& [seriesId, data] = dictSavedChallenges[i];
        if (i) out += "|";
        // The "-" is written even when no entries follow, because Load refuses a record without
        // it.
        out += std::to_string(seriesId) + "@" + std::to_string(data->lastUnlockedIndex) + "-";
        for (size_t j = 0; j < data->challengesList.size(); ++j) {
            if (j) out += ",";
            out += std::to_string(data->challengesList[j].first) + "_" +
                   std::to_string(data->challengesList[j].second);
        }
    }
    return out;
}

void ChallengeSaveSystem::Save(const std::string& key) {
    const std::string value = ToText();
    Debug::LogError("Save - " + key + " - " + value);
    SaveManager::SetString(key, value);
}

void ChallengeSaveSystem::SaveChallenge(int seriesId, int challengeIndex, int challengeId,
                                        int noOfStars) {
    // The pointer is shared with dictSavedChallenges, so the edits below change the stored record
    // directly.
    std::shared_ptr<SavedChallengeData> data = GetCompletedChallenges(seriesId);
    if (!data) {
        data = std::make_shared<SavedChallengeData>();
        dictSavedChallenges.emplace_back(seriesId, data);
    }
    bool found = false;
    for (auto& [id, stars] : data->challengesList) {
        if (id != challengeId) continue;
        found = true;
        // Stars can rise but not fall: with 2 stored, a replay earning 1 keeps 2 and one earning 3
        // stores 3.
        if (noOfStars > stars) stars = noOfStars;
    }
    if (!found) {
        data->challengesList.emplace_back(challengeId, noOfStars);
        // Reached on the first recorded completion only, so replays do not touch the unlocked
        // index. The index passed in is the position within the series, not within the file.
        data->UnlockNextChallenge(challengeIndex);
    }
    Save(saveKey);
}

std::shared_ptr<SavedChallengeData> ChallengeSaveSystem::GetCompletedChallenges(
    int seriesId) const {
    // Returns the stored record itself, not a copy, so changes made by a caller end up in the next
    // save.
    for (const auto& [id, data] : dictSavedChallenges)
        if (id == seriesId) return data;
    return nullptr;
}

int ChallengeSaveSystem::GetStarsAchievedByChallengeId(int challengeId) const {
    // Searches across all series and takes the first match, which relies on challenge ids being
    // unique between them. The 0 below covers a challenge without an entry.
    for (const auto& [id, data] : dictSavedChallenges)
        if (const int* stars = data->StarsOf(challengeId)) return *stars;
    return 0;
}

}  // namespace cricket
