#pragma once
// The player's challenge progress of one kind (best stars per challenge, how far each series is
// unlocked), kept as one text value of the preferences store and written through at once:
// "1@3-101_3,102_1|2@1-201_2".
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace cricket {

// The progress of one series. Entries keep the order in which they were first added.
class SavedChallengeData {
public:
    using Entries = std::vector<std::pair<int, int>>;

    SavedChallengeData() = default;
    SavedChallengeData(int lastUnlockedChallengeIndex, Entries list)
        : lastUnlockedIndex(lastUnlockedChallengeIndex), challengesList(std::move(list)) {}

    void UnlockNextChallenge(int currentIndex) {
        if (currentIndex >= lastUnlockedIndex) ++lastUnlockedIndex;
    }
    // Stars of a challenge id; nothing when it has no entry.
    const int* StarsOf(int challengeId) const;

    int lastUnlockedIndex = 0;
    Entries challengesList;
};

class ChallengeSaveSystem {
public:
    void Load(const std::string& key);
    void Save(const std::string& key);
    void SaveChallenge(int seriesId, int challengeIndex, int challengeId, int noOfStars);
    std::shared_ptr<SavedChallengeData> GetCompletedChallenges(int seriesId) const;
    int GetStarsAchievedByChallengeId(int challengeId) const;

    // The stored text of the map.
    std::string ToText() const;

    std::string saveKey;
    // Series id to progress, in the order first added.
    std::vector<std::pair<int, std::shared_ptr<SavedChallengeData>>> dictSavedChallenges;
};

}  // namespace cricket
