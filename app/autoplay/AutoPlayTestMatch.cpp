// What a test match adds to the autoplay: its team screen and saved match, the follow-on,
// its days and innings.
#include <string>
#include <vector>

#include "app/autoplay/AutoPlayer.h"
#include "engine/log/Console.h"
#include "engine/log/Debug.h"
#include "engine/ui/Selectable.h"
#include "game/core/EventUtils.h"
#include "game/events/SettingsEvent.h"
#include "game/match/test_match/TestMatchData.h"

namespace cricket::app::autoplay {

// A test match goes through the test-match team screen: a saved match waiting there is
// continued with the offer's "Continue"; otherwise a new one starts.
void AutoPlayer::AtTestMatchMenu(double dt) {
    if (testMenuStep_ == 0) return;
    testMenuTime_ += dt;
    if (testMenuStep_ == 1) {
        engine::Debug::Log("Autoplay: the main menu's test-match button");
        EventAsync(GameSettingsEvent(
            GameSettingsEvent::Pairs{{GameSettingType::GameMode, ToInt(GameMode::TestMatch)}}));
        EventSync(UIEvent(1, "TestMatch", false));
        testMenuStep_ = 2;
        testMenuTime_ = 0.0;
        return;
    }
    // The screen asks for the saved match when it opens; give it a moment to answer.
    if (testMenuStep_ != 2 || testMenuTime_ < 1.0) return;
    testMenuStep_ = 0;
    if (!engine::GameObject::Find("TeamSelection")) {
        Fail("the test-match team screen did not open");
        return;
    }
    if (auto* offer = engine::GameObject::Find("TestMatchPopUP")) {
        for (auto* b : offer->GetComponentsInChildren<engine::Button>(false)) {
            if (b->gameObject()->name != "Continue") continue;
            EnsureEnergyForOneMatch();
            engine::Console::Note("Autoplay: the saved test match is continued");
            b->Press();
            return;
        }
    }
    StartNewMatch(GameMode::TestMatch);
}

// A side that leads by the margin makes the other follow on.
void AutoPlayer::OnFollowOnOffer(CanShowFollowOnEvent& e) {
    followOnOffered_ = e.canShowFollowOnOptions;
    if (!e.canShowFollowOnOptions)
        engine::Debug::Log(std::string("Autoplay: the computer's side ") +
                           (e.decisionChoosenByAI ? "enforces" : "does not enforce") +
                           " the follow-on");
}

void AutoPlayer::AnswerFollowOn() {
    if (!followOnOffered_) return;
    followOnOffered_ = false;
    engine::Debug::Log("Autoplay: the follow-on is enforced");
    EventSync(ImposeFollowOnDecisionEvent(true));
}

// The test match's day and overs left today (the innings engine's own over count starts
// again with every session); -1 outside a test match.
AutoPlayer::OverPosition AutoPlayer::TestPosition() {
    OverPosition p;
    EventAsync(TestMatchInfoEvent([&](TestMatchDayType d, int i, int left) {
        p.day = static_cast<int>(d);
        p.innings = i;
        p.oversLeftToday = left;
    }));
    return p;
}

void AutoPlayer::LogOverStart() {
    logOverStart_ = false;
    const auto p = TestPosition();
    if (p.day < 0) return;
    engine::Debug::Log("Autoplay: over starts: day " + std::to_string(p.day + 1) + ", innings " +
                       std::to_string(p.innings + 1) + ", overs left today " +
                       std::to_string(p.oversLeftToday) + ", score " +
                       std::to_string(lastMatchData_.battingTeamScore) + "/" +
                       std::to_string(lastMatchData_.battingTeamWicketsFallenCount));
}

// A test match's innings, as its record keeps them; a match out of time leaves its last
// innings open, shown with its score so far.
std::string AutoPlayer::TestInnings(bool outOfTime) const {
    std::vector<std::string> parts;
    std::string previous;
    EventAsync(GetTestMatchInningsDataEvent([&](std::vector<TestMatchInningsData>* innings) {
        if (!innings) return;
        for (const auto& i : *innings) {
            if (i.battingTeamIndex == 0) {
                parts.push_back("-");
                continue;
            }
            parts.push_back(std::to_string(i.score) + "/" + std::to_string(i.wickets));
            previous = parts.back();
        }
    }));
    const auto& m = lastMatchData_;
    const std::string open =
        std::to_string(m.battingTeamScore) + "/" + std::to_string(m.battingTeamWicketsFallenCount);
    if (outOfTime && m.oversBowled > 0.0f && open != previous)
        for (auto& p : parts)
            if (p == "-") {
                p = open + " (not finished)";
                break;
            }
    std::string line;
    for (const auto& p : parts) line += (line.empty() ? "" : ", ") + p;
    if (!line.empty()) engine::Console::Note("Autoplay: test innings: " + line);
    return line;
}

}  // namespace cricket::app::autoplay
