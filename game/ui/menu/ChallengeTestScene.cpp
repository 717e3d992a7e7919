/*
 * Runs a chosen challenge without a real match: it loads a challenge file, sets one challenge on
 * blank match records, and lets the user compose balls from toggles or start a simulated innings.
 * Loading is a chain of requests, each sent from the answer to the one before: file, series,
 * challenges, chosen challenge, session start. A composed ball goes out as a BallCompleted event,
 * comes back to the scene handler for its chip and the scoring request, and the resulting match
 * data refreshes the display. The handler's latest match data supplies the player ids of the next
 * ball, and a flag marks a running simulation. A menu controller at the end answers queries for
 * overs and stadiums with fixed lists.
 */
#include "game/ui/menu/ChallengeTestScene.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/base/TypeName.h"
#include "game/content/PlayerData.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/core/Utils.h"
#include "game/events/ChallengeEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/UIEvents.h"
#include "game/match/innings/CricketChallenge.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/PlayerSession.h"
#include "game/match/innings/SessionsController.h"
#include "game/match/rules/BallData.h"
#include "game/modes/challenges/ChallengeController.h"
#include "game/modes/challenges/ChallengeSeries.h"
#include "game/ui/menu/SetupWidgets.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::ChallengeEvents;
using namespace GameEvents::InGameEvents;
using namespace GameEvents::InGameEvents::AutoSession;

namespace {

// Gives the shortest text that reads back as the same float, so 2.3f shows as "2.3", where
// std::to_string would give "2.300000".
std::string Decimal(float v) { return fmt::format("{}", v); }

// Accepts null because the labels are looked up by name in Awake, and one that is not found stays
// null.
void SetText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

// Passes null through, so the result of a child lookup can be handed straight to it and on to
// SetText.
engine::Text* TextOf(engine::GameObject* go) {
    return go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
}

// Reads the marker component that sits on the same object as the active toggle. The result is null
// when the group is missing, no toggle is on, or the toggle carries no such marker;
// CreateBallDataEvent turns each of these into a default.
template <class Marker>
const Marker* FirstActiveMarker(engine::ToggleGroup* group) {
    engine::Toggle* t = group ? group->GetFirstActiveToggle() : nullptr;
    return t ? t->gameObject()->GetComponent<Marker>() : nullptr;
}

}  // namespace

// ---- Toggle markers -------------------------------------------------------------------------

namespace Testing {

// Each of the three markers holds one value read from the scene data and is placed on a toggle's
// object, where FirstActiveMarker finds it.
void BallValidity::ReadFields(const nlohmann::json& f) {
    engine::FieldReader(f, "Testing.BallValidity")("ballType", ballType);
}

void ScoreData::ReadFields(const nlohmann::json& f) {
    engine::FieldReader(f, "Testing.ScoreData")("score", score);
}

void WicketData::ReadFields(const nlohmann::json& f) {
    engine::FieldReader(f, "Testing.WicketData")("wicketType", wicketType);
}

}  // namespace Testing

namespace UnitTesting {

// ---- Scene handler --------------------------------------------------------------------------

void ChallengeTest::ReadFields(const nlohmann::json& f) {
    // seriesIndex is a position in the loaded series list, which OnSeries translates into a series
    // id, while challengeId is sent on as it stands.
    SceneHandler::ReadFields(f);
    engine::FieldReader(f, "UnitTesting.ChallengeTest")("challengeFileName", challengeFileName)(
        "challengeSaveKey", challengeSaveKey)("challengeId", challengeId)("seriesIndex",
                                                                          seriesIndex);
}

// Looks for a display already in the scene before instantiating the template, so a scene that
// brings its own does not get a second one. Initialize later finds whichever of the two exists.
void ChallengeTest::OnCreate() {
    GameManager::Instance();
    if (!engine::FindObjectOfType<ChallengeTestUI>(true) &&
        !engine::InstantiateTemplate("", "UI Prefabs/ChallengeTestUI"))
        engine::Debug::LogError(
            "Challenge test UI template \"UI Prefabs/ChallengeTestUI\" is missing");
}

// The handlers are bound to this object, so they must be dropped when it leaves the scene.
void ChallengeTest::OnRemove() { subscriptions_.Clear(); }

bool ChallengeTest::Initialize() {
    // The game data announces itself again after every scene load: one challenge per start.
    if (challengeTestUI) return true;
    challengeTestUI = engine::FindObjectOfType<ChallengeTestUI>(true);
    // The display's buttons do nothing until this back pointer is set.
    if (challengeTestUI) challengeTestUI->challengeTest = this;
    // The listeners are in place before the load chain starts, because the chain itself sends
    // OnTeamSessionStartedEvent, and OnTeamSessionStarted must receive it to fill _matchData.
    subscriptions_.Add(this, &ChallengeTest::OnTeamSessionStarted);
    subscriptions_.Add(this, &ChallengeTest::OnMatchData);
    subscriptions_.Add(this, &ChallengeTest::OnOverCompleted);
    subscriptions_.Add(this, &ChallengeTest::OnBallCompleted);
    subscriptions_.Add(this, &ChallengeTest::OnChallengeCompleted);
    subscriptions_.Add(this, &ChallengeTest::OnStarChallengeCompleted);
    subscriptions_.Add(this, &ChallengeTest::OnAutoSessionDone);
    subscriptions_.Add(this, &ChallengeTest::OnSessionReady);
    // Both controllers are added before the coroutine starts, so they exist when its first request
    // goes out.
    if (auto* gm = GameManager::Instance()) {
        gm->AddController(std::make_shared<ControlLayer::ChallengeController>());
        gm->AddController(std::make_shared<SessionsController>());
    }
    StartCoroutine(LoadChallenges());
    return true;
}

// Spreads the start over two frames: the load request goes out at the end of the first, and the
// series are asked for only at the end of the next.
engine::Routine ChallengeTest::LoadChallenges() {
    co_await engine::WaitForEndOfFrame{};
    EventAsync(LoadChallengesEvent(false, challengeFileName, challengeSaveKey));
    co_await engine::WaitForEndOfFrame{};
    EventAsync(GetChallengeSeriesEvent(
        [this](std::vector<std::shared_ptr<SeriesData>>* series) { OnSeries(series); }));
}

// Accepts only an index that points at a non-null entry; with three series, 0 to 2 pass, while -1
// and 3 are logged. A refusal ends the chain here, so no challenge is set and no session starts.
void ChallengeTest::OnSeries(std::vector<std::shared_ptr<SeriesData>>* series) {
    if (!series || seriesIndex < 0 || static_cast<size_t>(seriesIndex) >= series->size() ||
        !(*series)[static_cast<size_t>(seriesIndex)]) {
        engine::Debug::LogError("ChallengeTest - no series " + std::to_string(seriesIndex) +
                                " in " + challengeFileName);
        return;
    }
    seriesId = (*series)[static_cast<size_t>(seriesIndex)]->SeriesId;
    EventAsync(GetChallengesEvent(
        seriesId,
        [this](std::vector<std::shared_ptr<ChallengeData>>* rows) { OnChallenges(rows); }));
}

// The rows themselves are not used. Their arrival is the signal that the series has been answered,
// and only then is the challenge chosen by its id. The answer about completed challenges is
// ignored as well.
void ChallengeTest::OnChallenges(std::vector<std::shared_ptr<ChallengeData>>*) {
    EventAsync(SetChallengeEvent(challengeId,
                                 [this](std::shared_ptr<IChallenge> c) { OnChallengeSet(c); }));
    EventAsync(GetCompletedChallengesEvent(seriesId, [](std::shared_ptr<SavedChallengeData>) {}));
}

// Hands the challenge to the session side first, then announces a session with blank records, and
// last fills the display. The cast yields null when the challenge is not a CricketChallenge, and
// the reset event then carries that null.
void ChallengeTest::OnChallengeSet(std::shared_ptr<IChallenge> challenge) {
    EventAsync(
        SessionControllerReset(std::dynamic_pointer_cast<Challenges::CricketChallenge>(challenge)));
    // Empty records at the crease: the challenge controller builds its progress tracker.
    OnTeamSessionStartedEvent started;
    started.matchData = std::make_shared<GameLogic::MatchData>();
    // Called once for the striker and once for the runner, so the two have separate records and
    // runs of one do not appear on the other.
    auto batsman = [] {
        auto b = std::make_shared<BatsmanInfo>();
        b->battingInfo = std::make_shared<BattingStats>();
        b->playerData = std::make_shared<PlayerData>();
        return b;
    };
    started.matchData->activeBatsmanInfo = batsman();
    started.matchData->activeRunnerInfo = batsman();
    started.matchData->activeBowlerInfo = std::make_shared<BowlerInfo>();
    started.matchData->activeBowlerInfo->bowlingInfo = std::make_shared<BowlingStats>();
    started.matchData->activeBowlerInfo->playerData = std::make_shared<PlayerData>();
    // Also returns to this object through OnTeamSessionStarted, which keeps the records and shows
    // them.
    EventAsync(started);
    EventAsync(GetCurrentChallengeEvent([](std::shared_ptr<IChallenge>) {}));
    if (challengeTestUI) challengeTestUI->UpdateChallenge(challenge);
}

// Keeps a share of the records, since CreateBallDataEvent reads the striker and bowler from them
// long after the event is gone.
void ChallengeTest::OnTeamSessionStarted(OnTeamSessionStartedEvent& e) {
    if (!e.matchData) return;
    _matchData = e.matchData;
    if (challengeTestUI) challengeTestUI->UpdateScreenMatchInfo(_matchData.get());
}

// Replaces the kept records after each scored ball, so the next composed ball uses the players now
// at the crease. An event without data leaves the previous records in place.
void ChallengeTest::OnMatchData(MatchDataAfterBallCompleteEvent& e) {
    if (!e.matchData) return;
    _matchData = e.matchData;
    if (challengeTestUI) challengeTestUI->UpdateScreenMatchInfo(_matchData.get());
}

// The innings is built once the teams' data has come: as the match's first GamePlay entry does,
// start it, so the first hand-made ball has the real striker and bowler.
void ChallengeTest::OnSessionReady(SessionManagerInitDone&) { EventAsync(GamePlayStateEnter()); }

// From here on, balls are again scored through the request in OnBallCompleted.
void ChallengeTest::OnAutoSessionDone(OnAutoSessionCompleted&) { autoSession_ = false; }

void ChallengeTest::OnOverCompleted(OverCompletedEvent&) {
    if (challengeTestUI) challengeTestUI->OnOverCompleted();
}

// Draws the chip before scoring is requested. A ball without data gets no chip, but the scoring
// request does not depend on that.
void ChallengeTest::OnBallCompleted(BallCompleted& e) {
    if (challengeTestUI && e.Balldata()) challengeTestUI->OnBallCompleted(*e.Balldata());
    // A simulated innings hands its balls to the scoring itself; a second request would score
    // the same ball again.
    if (!autoSession_) EventSync(ProcessBallDataEvent(false));
}

// Logged at error level whatever the outcome, so this line in the log does not by itself mean a
// failure.
void ChallengeTest::OnChallengeCompleted(ChallengeCompletedEvent& e) {
    engine::Debug::LogError(std::string("ChallengeTest - onChallengeCompleted: ") +
                            (e.Success ? "True" : "False") +
                            " | stars: " + std::to_string(e.Stars));
}

void ChallengeTest::OnStarChallengeCompleted(StarChallengeCompletedEvent& e) {
    engine::Debug::LogError("ChallengeTest - onStarChallengeCompleted: " +
                            std::string(ToString(e.Star)));
}

// Builds one ball from the chosen markers, with null standing for the plain choice: no markers at
// all give a valid ball, no runs and no wicket. Player ids come from the latest match data and
// fall back to 0 while there is none.
void ChallengeTest::CreateBallDataEvent(const Testing::BallValidity* ball,
                                        const Testing::ScoreData* runs,
                                        const Testing::WicketData* wicket) {
    const BallType type = ball ? ball->ballType : BallType::Valid;
    const int off = runs ? runs->score : 0;
    const WicketType out = wicket ? wicket->wicketType : WicketType::None;
    const int striker =
        _matchData && _matchData->activeBatsmanInfo ? _matchData->activeBatsmanInfo->playerID : 0;
    const int bowler =
        _matchData && _matchData->activeBowlerInfo ? _matchData->activeBowlerInfo->playerID : 0;
    auto data = std::make_shared<BallData>();
    data->SetBallData(bowler, type, false);
    data->SetBattingData(striker, engine::Vector3{0, 0, 0}, engine::Vector3{0, 0, 0}, 0.0f);
    // Every type other than Valid adds one extra on top of the chosen runs: such a ball with 4
    // chosen is passed as 4 and 1, a valid one as 4 and 0.
    data->SetScoreInfo(off, type != BallType::Valid ? 1 : 0, ByesType::None);
    // The player out is the striker for every kind of wicket, and -1 when there is none.
    data->SetWicketsInfo(out, out != WicketType::None ? striker : -1, -1);
    // Comes back to OnBallCompleted, which draws the chip and requests the scoring, so nothing is
    // scored here.
    EventSync(std::make_shared<BallCompleted>(data));
}

void ChallengeTest::StartAutoSession(float delayPerBall) {
    // Set before the request goes out, so that even the first simulated ball finds it and is not
    // scored twice.
    autoSession_ = true;
    EventAsync(ProcessAutoSession(delayPerBall));
}

// ---- Display --------------------------------------------------------------------------------

void ChallengeTestUI::Awake() {
    auto* root = transform();
    // All widgets are found by object name under this root, so renaming an object in the template
    // silently disconnects it: its pointer stays null and its users skip it.
    auto find = [root](const char* name) { return Utils::FindChildGameObject(root, name, true); };
    auto text = [&](const char* name) { return TextOf(find(name)); };
    auto group = [&](const char* name) {
        auto* go = find(name);
        return go ? go->GetComponent<engine::ToggleGroup>() : nullptr;
    };
    TeamA = text("TeamA");
    TeamB = text("TeamB");
    Batsman = text("Batsman");
    Runner = text("Runner");
    Bowler = text("Bowler");
    Runs = text("Runs");
    Overs = text("Overs");
    if (auto* go = find("CurrentOver")) CurrentOver = go->transform();
    PfBallData = find("PfBallData");
    // Collects the texts in child order. A child without a text is skipped and takes no slot, so
    // the index used in UpdateChallenge counts texts, not children.
    if (auto* go = find("Objectives"))
        for (int i = 0; i < go->transform()->childCount(); ++i)
            if (auto* t = TextOf(go->transform()->GetChild(i)->gameObject()))
                Objectives.push_back(t);
    if (auto* go = find("ChallengeTasks")) ChallengeTasks = go->transform();
    PfChallengeTask = find("PfChallengeTask");
    BallValidity = group("BallValidity");
    RunsInBall = group("RunsInBall");
    WicketStatus = group("WicketStatus");
    if (auto* go = find("DelayPerBall")) DelayPerBall = go->GetComponent<engine::InputField>();
    if (auto* go = find("Play"))
        if (auto* b = go->GetComponent<engine::Button>())
            b->onClick.AddListener([this] { OnClickPlay(); });
    if (auto* go = find("AutoSession"))
        if (auto* b = go->GetComponent<engine::Button>())
            b->onClick.AddListener([this] { OnClickAutoSession(); });
}

// The three groups are read independently, and one with nothing chosen simply contributes null.
void ChallengeTestUI::OnClickPlay() {
    if (!challengeTest) return;
    challengeTest->CreateBallDataEvent(FirstActiveMarker<Testing::BallValidity>(BallValidity),
                                       FirstActiveMarker<Testing::ScoreData>(RunsInBall),
                                       FirstActiveMarker<Testing::WicketData>(WicketStatus));
}

void ChallengeTestUI::OnClickAutoSession() {
    const std::string text = DelayPerBall ? DelayPerBall->text() : std::string();
    char* end = nullptr;
    float delay = std::strtof(text.c_str(), &end);
    // The whole text must be a number: "0.5" gives 0.5, but "0.5s" stops at the "s" and falls back
    // to 0, as does an empty field.
    if (text.empty() || !end || *end != '\0') delay = 0.0f;
    engine::Debug::LogError("OnClickAutoSession - " + Decimal(delay));
    if (challengeTest) challengeTest->StartAutoSession(delay);
}

// Rewrites the labels from the given records. A missing striker, runner or bowler leaves the
// label's former text, while the teams, score and overs are always rewritten.
void ChallengeTestUI::UpdateScreenMatchInfo(const GameLogic::MatchData* m) {
    if (!m) return;
    SetText(TeamA, m->battingTeamName);
    SetText(TeamB, m->bowlingTeamName);
    // Missing parts become an empty name and 0 runs, so a record without either shows " (0)"; a
    // batsman A on 12 shows "A (12)".
    auto who = [](const std::shared_ptr<BatsmanInfo>& b) {
        const std::string name = b->playerData ? b->playerData->PlayerName : std::string();
        const int runs = b->battingInfo ? b->battingInfo->runsScored : 0;
        return name + " (" + std::to_string(runs) + ")";
    };
    if (m->activeBatsmanInfo) SetText(Batsman, who(m->activeBatsmanInfo));
    if (m->activeRunnerInfo) SetText(Runner, who(m->activeRunnerInfo));
    if (m->activeBowlerInfo && m->activeBowlerInfo->playerData)
        SetText(Bowler, m->activeBowlerInfo->playerData->PlayerName);
    // Score and fallen wickets, for instance "45-3".
    SetText(Runs, std::to_string(m->battingTeamScore) + "-" +
                      std::to_string(m->battingTeamWicketsFallenCount));
    SetText(Overs, Decimal(m->oversBowled) + " / " + Decimal(m->totalOvers));
}

// Subchallenge i writes its objective into text i. When there are more subchallenges than texts,
// the extra objectives are not shown, but their tasks are still listed. A null subchallenge is
// passed over without shifting the ones after it.
void ChallengeTestUI::UpdateChallenge(const std::shared_ptr<IChallenge>& challenge) {
    auto* subs = challenge ? challenge->GetSubchallenges() : nullptr;
    if (!subs) {
        engine::Debug::LogError("Cricket challenge is null");
        return;
    }
    for (size_t i = 0; i < subs->size(); ++i) {
        const auto& sub = (*subs)[i];
        if (!sub) continue;
        if (i < Objectives.size()) SetText(Objectives[i], sub->Objective);
        if (!ChallengeTasks || !PfChallengeTask) continue;
        for (const auto& task : sub->Tasks) {
            if (!task) continue;
            auto* line = engine::Instantiate(PfChallengeTask, ChallengeTasks);
            if (!line) continue;
            // Activated explicitly, so the template itself may stay inactive in the scene.
            line->SetActive(true);
            // The task is dereferenced because typeid of the pointer would name the pointer's type
            // instead of the task's.
            SetText(TextOf(Utils::FindChildGameObject(line->transform(), "txtKey", true)),
                    FullTypeName(typeid(*task)));
            SetText(TextOf(Utils::FindChildGameObject(line->transform(), "txtValue", true)),
                    std::to_string(task->TargetValue()));
        }
    }
}

// Joins runs and wicket in one short label: 4 runs give "4", a wicket without runs gives "W", and
// a wicket with 1 run gives "1W".
std::string ChallengeTestUI::BallChipText(const BallData& ball) {
    const int total = ball.scoreInfo.TotalScore();
    if (ball.wicketInfo.wicketType == WicketType::None) return std::to_string(total);
    return total <= 0 ? "W" : std::to_string(total) + "W";
}

void ChallengeTestUI::OnBallCompleted(const BallData& ball) {
    if (!CurrentOver || !PfBallData) return;
    // Parented to CurrentOver because OnOverCompleted clears the over by walking that object's
    // children.
    auto* chip = engine::Instantiate(PfBallData, CurrentOver);
    if (!chip) return;
    chip->SetActive(true);
    SetText(TextOf(chip), BallChipText(ball));
}

void ChallengeTestUI::OnOverCompleted() {
    if (!CurrentOver) return;
    // Goes from the last child to the first, so a removal cannot shift the ones still to be
    // visited. The chip template is spared when it lies among them, since the next over's chips
    // are copied from it.
    for (int i = CurrentOver->childCount() - 1; i >= 0; --i) {
        auto* chip = CurrentOver->GetChild(i)->gameObject();
        if (chip != PfBallData) engine::Destroy(chip);
    }
}

}  // namespace UnitTesting

// ---- Menu-side test controller --------------------------------------------------------------

namespace ControlLayer {

// The base is set up first and, in Release, torn down last, so the subscriptions added here live
// entirely within the base's lifetime.
void TestingMenuUIController::Initialize() {
    UIController::Initialize();
    testSubscriptions_.Add(this, &TestingMenuUIController::OnFlagsOfTeamType);
    testSubscriptions_.Add(this, &TestingMenuUIController::OnFetchOvers);
    testSubscriptions_.Add(this, &TestingMenuUIController::OnFetchStadiums);
    testSubscriptions_.Add(this, &TestingMenuUIController::OnTeamPlayersData);
}

void TestingMenuUIController::Release() {
    testSubscriptions_.Clear();
    UIController::Release();
}

// For exhibition mode, replaces whatever list the event carried with five lengths, of which 3 and
// 10 overs count as purchased. Other modes keep their list as it came. The callback runs in either
// case, after the list is final.
void TestingMenuUIController::OnFetchOvers(UI::FetchOvers& e) {
    if (e.mode == GameMode::Exibition) {
        e.overs.clear();
        // Only the first pair spells out its type; the list's element type is deduced from it and
        // the others convert to it.
        for (auto [n, bought] :
             {std::pair{3, true}, {10, true}, {20, false}, {30, false}, {50, false}}) {
            auto o = std::make_shared<UIOversInfo>();
            o->numberOfOvers = n;
            o->isPurchased = bought;
            e.overs.push_back(o);
        }
    }
    if (e.callBack) e.callBack(e);
}

// Works like OnFetchOvers: exhibition mode gets "STADIUM 1" to "STADIUM 7", other modes keep their
// list, and the callback follows either way.
void TestingMenuUIController::OnFetchStadiums(UI::FetchStadiums& e) {
    if (e.mode == GameMode::Exibition) {
        e.stadiums.clear();
        for (int i = 1; i <= 7; ++i) {
            auto s = std::make_shared<UIStadiumInfo>();
            s->name = "STADIUM " + std::to_string(i);
            // Stadiums 1 and 2 come as purchased and 3 to 7 as not, so the list holds both states.
            s->isPurchased = i <= 2;
            e.stadiums.push_back(s);
        }
    }
    if (e.callBack) e.callBack(e);
}

// Answered by the team data container.
void TestingMenuUIController::OnFlagsOfTeamType(Data::TeamInfo::GetFlagsOfTeamType&) {}
void TestingMenuUIController::OnTeamPlayersData(Data::TeamInfo::GetTeamPlayersData&) {}

}  // namespace ControlLayer

}  // namespace cricket
