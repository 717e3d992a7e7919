/*
 * Fills the match information bar and the strip of balls for the current over. The bar receives
 * its data as pairs from the screen: a session start picks the layout for the game mode and sets
 * the team and target, and each match snapshot then refreshes the score, overs and player names.
 * In a test match it also raises query events whose replies fill in the day, session and earlier
 * innings. The strip works apart from the bar, on event subscriptions: it keeps a completed ball,
 * draws it when that ball is processed, and empties itself at the end of an over or the start of
 * an innings.
 */
#include "game/ui/hud/MatchInfoBar.h"

#include <charconv>

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/base/EventManager.h"
#include "game/content/PlayerData.h"
#include "game/content/TeamData.h"
#include "game/core/EventUtils.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/PlayerSession.h"
#include "game/match/innings/SessionManager.h"
#include "game/match/rules/BallData.h"
#include "game/match/test_match/TestMatchData.h"
#include "game/ui/framework/IScreen.h"
#include "game/ui/framework/UITypes.h"

namespace cricket::Presentation {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;

namespace {
// Looks for a Text on the named object or beneath it. The result is null if either is missing, so
// callers must test it or go through SetText.
engine::Text* TextOf(engine::Transform* root, std::string_view name) {
    auto* go = FindChild(root, name);
    return go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
}
void SetText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}
// A record the test match has not filled yet (the innings in play or one still to come).
bool IsEmptyRecord(const TestMatchInningsData& r, size_t index) {
    // A record must carry its own position in the list. If slot 2 holds inningsCount 0, it counts
    // as empty whatever its score says.
    if (r.inningsCount != index) return true;
    // All four must be blank. An innings standing at 0 for 0 with batsmen already listed counts as
    // filled.
    return r.score == 0 && r.wickets == 0 && r.oversPlayed == 0.0f && r.topBatsmansInfo.empty();
}
}  // namespace

// to_chars writes the shortest text that reads back as the same float, so 20.0f gives "20" and
// 4.2f gives "4.2". It adds no terminator, which is why the string's end comes from res.ptr; 32
// characters are ample for a float in this form.
std::string MatchInfoBarUI::Number(float v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

engine::GameObject* MatchInfoBarUI::DayAndInnings() const {
    return FindChild(transform(), "TestMatchDayAndInnings");
}

// Bind does nothing here if registerDataPairs has already run it.
void MatchInfoBarUI::Awake() {
    UIScreenChild::Awake();
    Bind();
}

void MatchInfoBarUI::Bind() {
    // The bar hears its data pairs while hidden, before it has woken.
    if (bound_) return;
    // Set before the lookups, so they run once only. A child that is absent at that moment stays
    // null for the life of the bar.
    bound_ = true;
    auto* root = transform();
    if (auto* g = FindChild(root, "TeamFlag")) battingTeamFlag = g->GetComponent<engine::Image>();
    teamName = TextOf(root, "TeamName");
    teamScore = TextOf(root, "TeamScore");
    oversBowled = TextOf(root, "OversBowled");
    batsmanName = TextOf(root, "BatsmanName");
    runnerName = TextOf(root, "RunnerName");
    bowlerName = TextOf(root, "BowlerName");
    testMatchDay = TextOf(root, "TestMatchDay");
    testMatchInnings = TextOf(root, "TestMatchInnings");
    // Kept as objects, not as texts, because the whole panel is shown or hidden.
    targetScorePanel = FindChild(root, "TargetScorePanel");
    PreviousScore = FindChild(root, "PreviousScore");
    TeamAValues = TextOf(root, "TeamAValues");
    TeamBValues = TextOf(root, "TeamBValues");
}

void MatchInfoBarUI::registerDataPairs(IScreen* screen) {
    UIScreenChild::registerDataPairs(screen);
    Bind();
    if (!screen) return;
    // The screen holds these callbacks and may call them after the bar is gone. The captured
    // pointer must not be used until the weak handle has been tested.
    std::weak_ptr<int> alive = alive_.weak();
    screen->AddDataPair(static_cast<int>(InGameDataPairKeys::TeamSessionStarted),
                        [this, alive](const std::any& v) {
                            if (!alive.expired()) onTeamSessionStarted(v);
                        });
    screen->AddDataPair(static_cast<int>(InGameDataPairKeys::MatchData),
                        [this, alive](const std::any& v) {
                            if (!alive.expired()) onMatchData(v);
                        });
}

void MatchInfoBarUI::onMatchData(const std::any& value) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. A wrong type
    // and a null snapshot are thus treated alike: the stored match data is dropped and the labels
    // keep their last text.
    if (auto* m = std::any_cast<std::shared_ptr<GameLogic::MatchData>>(&value); m && *m) {
        matchData = *m;
        updateInformation();
    } else {
        matchData.reset();
    }
}

void MatchInfoBarUI::onTeamSessionStarted(const std::any& value) {
    std::weak_ptr<int> alive = alive_.weak();
    EventAsync(GameSettingsEvent(
        [this, alive](GameSettingsEvent::Pairs& p) {
            if (alive.expired()) return;
            // An empty reply counts as not being a test match.
            isTestMatch = !p.empty() && p[0].val == static_cast<int>(GameMode::TestMatch);
            if (isTestMatch)
                testMatchInfoEvent = std::make_shared<TestMatchInfoEvent>(
                    [this, alive](TestMatchDayType day, int innings, int oversLeft) {
                        if (!alive.expired()) OnTestMatchInfo(day, innings, oversLeft);
                    });
        },
        {GameSettingType::GameMode}));

    std::shared_ptr<OnTeamSessionStartedEvent> started;
    if (auto* e = std::any_cast<std::shared_ptr<OnTeamSessionStartedEvent>>(&value)) started = *e;
    if (started) {
        // Goes through the normal snapshot path, so the labels are refreshed as well. A null
        // snapshot clears matchData, hence the test that follows.
        onMatchData(std::any(started->matchData));
        if (matchData) {
            // The innings start names the side; the snapshot carries the same name.
            const std::string& shortName = started->battingTeamShortName.empty()
                                               ? matchData->battingTeamShortName
                                               : started->battingTeamShortName;
            if (teamName) teamName->SetText(shortName);
            if (!targetScorePanel) {
                engine::Debug::LogError("TargetScore panel is null");
            } else {
                // The label is looked up on first use and tried again at later session starts
                // while it is still null.
                if (!targetScoreTxt)
                    targetScoreTxt = TextOf(targetScorePanel->transform(), "TargetScore");
                if (const auto& t = matchData->targetScoreInfo) {
                    if (targetScoreTxt)
                        targetScoreTxt->SetText(std::to_string(t->targetScore) + "/" +
                                                std::to_string(t->wicketsFallen) + "(" +
                                                std::to_string(t->totalOversSetForThisInnings) +
                                                ")");
                    else
                        engine::Debug::LogError(
                            "TargetScore UI element either 'not found' (or) 'Text component is "
                            "not attached to it' in TargetScore panel");
                }
                // A side with no target to chase has no target info, and the panel is hidden.
                targetScorePanel->SetActive(matchData->targetScoreInfo != nullptr);
            }
        }
    }

    if (isTestMatch) {
        Show(DayAndInnings(), true);
        EventAsync(
            GetTestMatchInningsDataEvent([this, alive](std::vector<TestMatchInningsData>* d) {
                if (!alive.expired()) OnInningsData(d);
            }));
        engine::Debug::LogError("INNINGS COUNT:" + std::to_string(inningsCount));
        // inningsCount includes the innings in play, so 1 means there is no earlier score to show.
        Show(PreviousScore, inningsCount > 1);
    } else {
        Show(DayAndInnings(), false);
        Show(PreviousScore, false);
    }
}

void MatchInfoBarUI::updateInformation() {
    if (!matchData) return;
    const auto& m = *matchData;
    if (isTestMatch) {
        // Starting text that OnTestMatchInfo builds on. Resetting it at each refresh also keeps
        // the overs text from piling up when that method reuses the label's current text.
        SetText(oversBowled, "Innings 1 - Day1");
        if (testMatchInfoEvent) EventAsync(testMatchInfoEvent);
    } else {
        // With 4.2 overs bowled out of 20 this reads "OVERS: 4.2 / 20".
        SetText(oversBowled, "OVERS: " + Number(m.oversBowled) + " / " + Number(m.totalOvers));
    }
    if (teamScore)
        teamScore->SetText(std::to_string(m.battingTeamScore) + "-" +
                           std::to_string(m.battingTeamWicketsFallenCount));
    else
        engine::Debug::LogError("Team score is null");
    // The batsman pointer must not be null; both callers check it first. Missing batting info
    // shows as 0 runs and missing player data as an empty name.
    auto line = [](const std::shared_ptr<BatsmanInfo>& b, const char* sep) {
        const int runs = b->battingInfo ? b->battingInfo->RunsScored() : 0;
        const std::string name = b->playerData ? b->playerData->GetPlayerName() : std::string();
        return name + sep + std::to_string(runs);
    };
    // The star marks the active batsman, so 45 runs show as the name followed by "*  45". The log
    // line is reached when the label or the player info is missing, and the label then keeps its
    // last text.
    if (batsmanName && m.activeBatsmanInfo)
        batsmanName->SetText(line(m.activeBatsmanInfo, "*  "));
    else
        engine::Debug::LogError("batsmanName is null");
    if (runnerName && m.activeRunnerInfo)
        runnerName->SetText(line(m.activeRunnerInfo, "  "));
    else
        engine::Debug::LogError("runnerName is null");
    if (bowlerName && m.activeBowlerInfo && m.activeBowlerInfo->playerData)
        bowlerName->SetText(m.activeBowlerInfo->playerData->GetPlayerName());
    else
        engine::Debug::LogError("bowlerName is null");
}

void MatchInfoBarUI::OnTestMatchInfo(TestMatchDayType day, int innings, int oversLeft) {
    Show(DayAndInnings(), true);
    // Without a snapshot there are no overs to quote, so the tail is empty.
    const std::string tail = matchData ? " OVERS " + Number(matchData->oversBowled) + " (" +
                                             std::to_string(oversLeft) + ") "
                                       : std::string();
    if (oversBowled) {
        static const char* kSuffix[4] = {"st Innings -", "nd Innings -", "rd Innings -",
                                         "th Innings -"};
        std::string lineText = oversBowled->text();
        // innings counts from zero. For innings 1, 12.3 overs bowled and 40 left, the label reads
        // "2nd Innings - OVERS 12.3 (40) ". A value outside 0 to 3 keeps the text already there
        // and only adds the tail.
        if (innings >= 0 && innings <= 3) lineText = std::to_string(innings + 1) + kSuffix[innings];
        oversBowled->SetText(lineText + tail);
    }
    // The enum counts from zero, so value 0 is shown as "Day1".
    SetText(testMatchDay, "Day" + std::to_string(static_cast<int>(day) + 1));
    std::weak_ptr<int> alive = alive_.weak();
    EventSync(std::make_shared<GetTestMatchBreakType>([this, alive](TestMatchInningsBreakType b) {
        if (alive.expired()) return;
        // The session follows from the latest break: lunch leads to session 2 and tea to session
        // 3. Any other value shows session 1.
        switch (b) {
            case TestMatchInningsBreakType::LunchBreak:
                SetText(testMatchInnings, "Session 2");
                break;
            case TestMatchInningsBreakType::TeaBreak:
                SetText(testMatchInnings, "Session 3");
                break;
            default:
                SetText(testMatchInnings, "Session 1");
                break;
        }
    }));
}

void MatchInfoBarUI::OnInningsData(std::vector<TestMatchInningsData>* innings) {
    // -1 marks a line with no team yet. Both lines are rebuilt from nothing on each call, so old
    // scores do not linger.
    TeamAIndex = TeamBIndex = -1;
    SetText(TeamAValues, "");
    SetText(TeamBValues, "");
    // Exactly four records are expected. With any other number the lines stay blank and
    // inningsCount keeps its former value.
    if (!innings || innings->size() != 4) return;
    inningsCount = 0;
    for (size_t i = 0; i < innings->size(); ++i) {
        const auto& r = (*innings)[i];
        // Counted before the empty test, so the innings in play is included: one filled record
        // followed by an empty one gives 2.
        ++inningsCount;
        engine::Debug::LogError("INNINGS COUNT(in OnGetTestMatchInningsDataEvent):" +
                                std::to_string(inningsCount));
        // The records are in playing order, so nothing after the first empty one needs reading.
        if (IsEmptyRecord(r, i)) break;
        const int team = r.battingTeamIndex;
        engine::Text* lineText = nullptr;
        // The team already has a line, so this is its second innings. A line ending in "250 "
        // becomes "250 & " here, and the score added below makes it "250 & 180 ".
        if (team == TeamAIndex) {
            lineText = TeamAValues;
            if (lineText) lineText->SetText(lineText->text() + "& ");
        } else if (team == TeamBIndex) {
            lineText = TeamBValues;
            if (lineText) lineText->SetText(lineText->text() + "& ");
        } else if (TeamAIndex == -1 || TeamBIndex == -1) {
            // Line A goes to the first team met in the list and line B to the next, so the order
            // follows who batted first, not the team index.
            const bool lineA = TeamAIndex == -1;
            (lineA ? TeamAIndex : TeamBIndex) = team;
            lineText = lineA ? TeamAValues : TeamBValues;
            EventAsync(
                Data::TeamInfo::GetTeamShortName(team, [lineText](const std::string& shortName) {
                    if (lineText) lineText->SetText(shortName + ": ");
                }));
        } else {
            // Both lines belong to other teams, so this record adds no score, though it has been
            // counted.
            continue;
        }
        if (lineText) lineText->SetText(lineText->text() + std::to_string(r.score) + " ");
    }
}

// ---- Over strip -----------------------------------------------------------------------------

void CurrentOverInfoUI::ReadFields(const nlohmann::json& f) {
    engine::UIBehaviour::ReadFields(f);
    engine::FieldReader r(f, "CurrentOverInfoUI", engine::FieldReader::Style::Layout);
    // These are the names of child objects, which Awake searches for, so they must be read before
    // it runs.
    r("itemPrefab", itemPrefabName)("scrollRect", scrollName);
}

void CurrentOverInfoUI::Awake() {
    engine::UIBehaviour::Awake();
    // The template is a child of the strip itself. It is hidden below so that only its copies are
    // seen.
    itemPrefab = FindChild(transform(), itemPrefabName);
    scrollRect = FindChild(transform(), scrollName);
    // Falls back to the strip's own object, so AddBall has a parent for new items even if the
    // named child is missing.
    if (!scrollRect) scrollRect = gameObject();
    Show(itemPrefab, false);
}

void CurrentOverInfoUI::Start() {
    engine::UIBehaviour::Start();
    ballInfoObjList.clear();
    // Opens AddBall, which ignores balls until this is set.
    listMade = true;
    subscriptions_.Add(this, &CurrentOverInfoUI::OnBallCompleted);
    subscriptions_.Add(this, &CurrentOverInfoUI::OnProcessBallData);
    subscriptions_.Add(this, &CurrentOverInfoUI::OnOverCompleted);
    subscriptions_.Add(this, &CurrentOverInfoUI::OnTeamSessionStarted);
}

void CurrentOverInfoUI::OnDestroy() { subscriptions_.Clear(); }

std::string CurrentOverInfoUI::SetBallInfo(const std::string& scoreString,
                                           const std::string& ballType, const std::string& wicket) {
    return scoreString + ballType + wicket;
}

// Joins the runs, the kind of ball and the wicket. A wide worth 1 gives "1Wd", a no-ball with 4
// runs "4N", three leg byes "3lb", and a wicket after one run "1W".
std::string CurrentOverInfoUI::BallText(const BallData& ball) {
    const int total = ball.scoreInfo.playerScored + ball.scoreInfo.extrasScored;
    std::string type;
    if (ball.ballType == BallType::LegNoBall || ball.ballType == BallType::HighNoBall)
        type = "N";
    else if (ball.ballType == BallType::Wide)
        type = "Wd";
    std::string wicket;
    if (ball.wicketInfo.wicketType == WicketType::LBW)
        wicket = "LBW";
    else if (ball.wicketInfo.wicketType != WicketType::None)
        wicket = "W";
    std::string score = std::to_string(total);
    // Extras run on a wide are not marked as byes, since "Wd" already explains them.
    if (total > 0 && ball.scoreInfo.byesType != ByesType::None && ball.ballType != BallType::Wide)
        score += ball.scoreInfo.byesType == ByesType::Bye ? "b" : "lb";
    // A bare "0" is kept only for a valid ball without a wicket. A wicket with no runs reads "W",
    // not "0W".
    if (total == 0 && (ball.ballType != BallType::Valid || !wicket.empty())) score.clear();
    return SetBallInfo(score, type, wicket);
}

void CurrentOverInfoUI::AddBall(const std::string& text) {
    if (!itemPrefab || !listMade) return;
    // The index names the last ball shown and is -1 when the strip is empty.
    ++currentBallIndex;
    // A new item is made only when the over outgrows the list. After a six-ball over the next one
    // reuses those six, and a seventh delivery adds "Ball7".
    if (currentBallIndex == static_cast<int>(ballInfoObjList.size())) {
        auto* item = engine::Instantiate(itemPrefab, scrollRect->transform());
        item->name = "Ball" + std::to_string(currentBallIndex + 1);
        ballInfoObjList.push_back(item);
    }
    if (currentBallIndex >= static_cast<int>(ballInfoObjList.size())) return;
    auto* item = ballInfoObjList[static_cast<size_t>(currentBallIndex)];
    if (auto* t = item->GetComponentInChildren<engine::Text>(true)) t->SetText(text);
    // Needed for new and reused items alike: the template is hidden, and Reset hides the items of
    // the previous over.
    item->SetActive(true);
}

// Hides the items instead of destroying them, so the next over can reuse them from index 0.
void CurrentOverInfoUI::Reset() {
    for (auto* item : ballInfoObjList) Show(item, false);
    currentBallIndex = -1;
}

// Only keeps the ball. It is drawn when ProcessBallDataEvent follows, so the two events must come
// in that order.
void CurrentOverInfoUI::OnBallCompleted(BallCompleted& e) { ballDataBeforeProcess = e._balldata; }

void CurrentOverInfoUI::OnProcessBallData(ProcessBallDataEvent&) {
    if (ballDataBeforeProcess) AddBall(BallText(*ballDataBeforeProcess));
}

void CurrentOverInfoUI::OnOverCompleted(OverCompletedEvent&) { Reset(); }

// An innings can end partway through an over, so the strip is emptied here too.
void CurrentOverInfoUI::OnTeamSessionStarted(OnTeamSessionStartedEvent&) { Reset(); }

}  // namespace cricket::Presentation
