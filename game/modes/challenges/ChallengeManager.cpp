/*
 * Takes a challenge from its file row to its saved result. LoadChallenges requests the series
 * asset and reads the saved progress; SetCurrentChallenge finds a row by id and builds a challenge
 * with its tasks from it. Each session start then creates a ProgressTracker, which receives the
 * balls and reports back through two callbacks. Those callbacks save the stars and post the
 * completion events. The saving step relies on seriesId and challengeIndex, which earlier lookups
 * leave behind as side effects.
 */
#include "game/modes/challenges/ChallengeManager.h"

#include <charconv>

#include "engine/log/Debug.h"
#include "game/core/EventUtils.h"
#include "game/events/AssetInfoEvents.h"
#include "game/modes/challenges/ChallengeTasks.h"

namespace cricket::Challenges {

using engine::Debug;
using namespace GameEvents::ChallengeEvents;

void ChallengeManager::LoadChallenges(bool daily, const std::string& fileName,
                                      const std::string& saveKey) {
    // Dropping the old series first means an empty file name, or an asset that never arrives,
    // leaves no series rather than the previous one.
    ChallengeSO.reset();
    if (!fileName.empty()) {
        EventAsync(GameEvents::Data::AssetInfo::LoadScriptableObjectEvent(
            daily ? "DailyContent" : "ChallengesData", fileName,
            [this](std::shared_ptr<engine::DataAsset> a) {
                ChallengeSO = std::dynamic_pointer_cast<ChallengeSeries>(a);
            }));
    }
    saveSystem.Load(saveKey);
}

std::vector<std::shared_ptr<SeriesData>>* ChallengeManager::GetChallengeSeries() {
    if (!ChallengeSO) {
        Debug::LogError("Challenge object doesn't exist");
        return nullptr;
    }
    if (!ChallengeSO->SeriesInfo) {
        Debug::LogError("Challenge series info is not available");
        return nullptr;
    }
    // Points at the list held through ChallengeSO, so callers should not keep it past an unload or
    // a new load.
    return &*ChallengeSO->SeriesInfo;
}

std::shared_ptr<ChallengeManager::ChallengeRows> ChallengeManager::GetChallengesData(int id) {
    if (!ChallengeSO) {
        Debug::LogError("Challenge object doesn't exist");
        return nullptr;
    }
    if (!ChallengeSO->Series) {
        Debug::LogError("Challenges are not available");
        return nullptr;
    }
    // Remembered as the series under which OnChallengeCompleted saves, so the rows of a series
    // have to be queried before one of its challenges is finished. A call that returns null above
    // keeps the earlier id.
    seriesId = id;
    auto rows = std::make_shared<ChallengeRows>();
    for (const auto& row : *ChallengeSO->Series)
        if (row->SeriesId == id) rows->push_back(row);
    return rows;
}

std::shared_ptr<ChallengeData> ChallengeManager::GetChallengeById(int id) {
    if (!ChallengeSO || !ChallengeSO->Series) return nullptr;
    const auto& rows = *ChallengeSO->Series;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->ID == id) {
            // This is the position in the whole file, across series; IndexInSeries converts it
            // later. An unknown id leaves it untouched.
            challengeIndex = static_cast<int>(i);
            return rows[i];
        }
    return nullptr;
}

std::shared_ptr<CricketChallenge> ChallengeManager::BuildChallenge(const ChallengeData& row) {
    auto c = std::make_shared<CricketChallenge>(row.ID);
    c->Description = row.Description;
    c->Type = row.challengeType;
    c->Objective = row.Objective;
    c->TeamA = row.TeamA;
    c->TeamB = row.TeamB;
    c->PlayerId = row.PlayerId;
    c->MetaData = row.MetaData;
    c->Title = row.Title;
    if (!row.BattingOrder.empty()) {
        size_t start = 0;
        // Pieces that are empty, not fully numeric or outside int16_t are skipped, so "3_1__x_7"
        // gives 3, 1, 7. Using <= lets a trailing "_" end in one last empty piece, after which
        // start passes the size and the loop stops.
        while (start <= row.BattingOrder.size()) {
            size_t end = row.BattingOrder.find('_', start);
            if (end == std::string::npos) end = row.BattingOrder.size();
            const char* b = row.BattingOrder.data() + start;
            const char* e = row.BattingOrder.data() + end;
            int16_t v = 0;
            auto [p, ec] = std::from_chars(b, e, v);
            if (b != e && ec == std::errc() && p == e) c->BattingOrder.push_back(v);
            start = end + 1;
        }
    }
    if (!row.M_DATA.empty()) {
        c->matchData = ParseMatchData(row.M_DATA);
        c->hasMatchData = true;
    }
    // Builds one sub-challenge and appends it, so the order of the calls below is the order of
    // Subchallenges. The task factory receives the challenge itself, with the row's fields already
    // copied in. A star level with an empty condition gets no sub-challenge.
    auto add = [&](const std::string& objective, ChallengeStar star, const std::string& cond) {
        auto sub = std::make_shared<SubChallenge>();
        sub->Objective = objective;
        sub->star = star;
        sub->Tasks = CreateChallengeTasks(c.get(), cond);
        c->Subchallenges.push_back(std::move(sub));
    };
    if (!row.Conditions.empty()) add(row.Objective, ChallengeStar::Primary, row.Conditions);
    if (!row.TwoStar_Cond.empty()) {
        c->TwoStarDescription = row.TwoStar_Desc;
        add(row.TwoStar_Desc, ChallengeStar::TwoStar, row.TwoStar_Cond);
    }
    if (!row.ThreeStar_Cond.empty()) {
        c->ThreeStarDescription = row.ThreeStar_Desc;
        add(row.ThreeStar_Desc, ChallengeStar::ThreeStar, row.ThreeStar_Cond);
    }
    return c;
}

std::shared_ptr<IChallenge> ChallengeManager::SetCurrentChallenge(SetChallengeEvent& e) {
    if (!ChallengeSO) {
        Debug::LogError("Challenges don't exist");
        return nullptr;
    }
    // An id without a row keeps the earlier challenge, and the callback is then given that one.
    if (auto row = GetChallengeById(e.challengeId)) currentChallenge = BuildChallenge(*row);
    if (e.callback) e.callback(currentChallenge);
    return currentChallenge;
}

std::shared_ptr<ProgressTracker::TrackerLists> ChallengeManager::GetChallengeTrackers() const {
    return ChallengeProgressTracker ? ChallengeProgressTracker->GetChallengeTrackers() : nullptr;
}

void ChallengeManager::OnTeamSessionStarted() {
    // The tracker is replaced at every session start, and it takes the challenge current at that
    // moment, so the choice has to be made beforehand. The callbacks capture this; the manager
    // owns the tracker.
    ChallengeProgressTracker = std::make_unique<ProgressTracker>(
        std::dynamic_pointer_cast<CricketChallenge>(currentChallenge),
        [this](bool success, int stars) { OnChallengeCompleted(success, stars); },
        [this](bool success, ChallengeStar star) { OnSubchallengeCompleted(success, star); });
}

void ChallengeManager::onBallCompleted(const BallData& ball) {
    if (ChallengeProgressTracker) ChallengeProgressTracker->OnBallData(ball);
}

void ChallengeManager::OnTeamSessionComplete() {
    if (ChallengeProgressTracker)
        ChallengeProgressTracker->OnTeamSessionComplete(
            dynamic_cast<CricketChallenge*>(currentChallenge.get()));
}

void ChallengeManager::OnSubchallengeCompleted(bool success, ChallengeStar star) {
    // A failed star posts no event.
    if (success) EventAsync(StarChallengeCompletedEvent(true, star));
}

int ChallengeManager::IndexInSeries() const {
    // Without a loaded series, for instance after UnloadChallenges, the file position itself is
    // the fallback.
    if (!ChallengeSO || !ChallengeSO->Series || challengeIndex < 0) return challengeIndex;
    const auto& rows = *ChallengeSO->Series;
    if (static_cast<size_t>(challengeIndex) >= rows.size()) return challengeIndex;
    const int16_t series = rows[static_cast<size_t>(challengeIndex)]->SeriesId;
    int index = 0;
    for (int i = 0; i < challengeIndex; ++i)
        index += rows[static_cast<size_t>(i)]->SeriesId == series;
    return index;
}

void ChallengeManager::OnChallengeCompleted(bool success, int stars) {
    Debug::LogError(std::string("ChallengeManager - onChallengeCompleted: ") +
                    (success ? "True" : "False") + " | stars - " + std::to_string(stars));
    auto challenge = std::dynamic_pointer_cast<ChallengeBase>(currentChallenge);
    // Failures are announced but not saved. Saving comes before the event, so a listener that asks
    // for the result already finds the new stars.
    if (success && challenge)
        saveSystem.SaveChallenge(seriesId, IndexInSeries(), challenge->Id, stars);
    EventAsync(ChallengeCompletedEvent(challenge, success, stars));
}

}  // namespace cricket::Challenges
