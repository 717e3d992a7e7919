/*
 * Declares the two score card screens as specialisations of undefined templates for GameScreenID,
 * then derives a Pavilo variant of each that overrides part of the behaviour. Session figures
 * enter through callbackAllBatsman and callbackAllBowlers, and the fill methods take the same
 * session type by reference. Input comes back through OnValueChange and OnClick. Widgets are held
 * as raw pointers that start null, while the selection and UI events are shared objects kept for
 * the life of the screen. The public and protected state is shared with the derived variants.
 */
#pragma once
// The batting card between deliveries and innings (totals, extras, fall of wickets, one row
// per batting position) with the choice of the next two batsmen, the innings-end continue, the
// follow-on and the break countdowns; and the bowling card from which the next bowler is
// picked. Every figure comes from the innings engine's TeamSessionInfo.
#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/base/EventSubscriptions.h"
#include "game/match/innings/TeamSession.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/ingame/InGameCommon.h"

namespace engine {
// Only pointers to these widgets appear below, so the names are enough here; code that calls into
// them needs the engine's own headers.
class Text;
class Image;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace cricket {

class TeamSessionInfo;
// The underlying type has to match the one in the enum's definition, or the two declarations
// conflict.
enum class TestMatchInningsBreakType : int;

namespace GameEvents {
namespace UI::InGame {
class UIInGameEvent;
class BatsmanSelectionScreenEvent;
class BowlerSelectionScreenEvent;
}  // namespace UI::InGame
namespace InGameEvents {
class ProcessBallDataEvent;
class CanShowFollowOnEvent;
namespace AutoSession {
class OnAutoSessionCompleted;
}
}  // namespace InGameEvents
}  // namespace GameEvents

// Left without a body on purpose of use: only the GameScreenID specialisation can be instantiated,
// and any other argument fails to compile.
template <class T>
class BatsmanSelection;

template <>
class BatsmanSelection<GameScreenID> : public UIScreen<GameScreenID> {
public:
    // Groups the widgets of one row. The pointers do not own anything, so destroying an item
    // leaves its toggle, texts and image alone.
    struct ToggleItem {
        engine::Toggle* toggle = nullptr;
        std::vector<engine::Text*> txtControls;
        engine::Image* playerTypeImage = nullptr;
    };
    using SessionCompleteType = Sessions::SessionCompleteType;
    // The trailing space lets a number be appended directly: adding "5" gives "Match Begins in 5".
    static constexpr const char* DefaultTextToStartNextSession = "Match Begins in ";

    // The device clock of the contest countdown, in seconds (replaceable in tests).
    static std::function<double()>& DeviceClock();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnValueChange(engine::Toggle* toggle, bool isOn) override;
    void OnClick(engine::Button* button) override;

    // Virtual together with fillBatsmanRecords, because the Pavilo screen overrides both; a call
    // through a base pointer lands there.
    virtual void callbackAllBatsman(std::shared_ptr<TeamSessionInfo> info);
    virtual void fillBatsmanRecords(TeamSessionInfo& info);

    void enableContinueButtons(bool isTeamSessionCompleted);
    void EnableNextButton(bool show);
    engine::Routine StartNextSession(int seconds);
    engine::Routine StartNextSessionForContest(int seconds);

    // Template parts, found by name when the screen wakes.
    engine::GameObject* recordsHolder = nullptr;
    engine::GameObject* BatsmanPrefab = nullptr;
    engine::Text *teamName = nullptr, *totalOvers = nullptr, *totalRuns = nullptr;
    engine::Text *noballs = nullptr, *wides = nullptr, *byes = nullptr, *legByes = nullptr,
                 *totalExtras = nullptr, *fallOfWickets = nullptr;
    engine::Image *batsmanSprite = nullptr, *bowlerSprite = nullptr, *allrounderSprite = nullptr,
                  *keeperSprite = nullptr;
    engine::Button* nextBtn = nullptr;
    engine::Button* sessionEndContinueBtn = nullptr;
    engine::Button* WatchVideo = nullptr;
    engine::GameObject* Timer = nullptr;

    // A deque has no bound of its own, so any limit on the number of toggles held must be kept by
    // the code that pushes.
    std::deque<engine::Toggle*> TwoToggleQueue;
    bool isCurrentBatsmanAlreadyAtCrease = false;
    bool creasebatsmenInsertedFirst = false;
    bool AtleastOneBatsmenOut = false;
    // A shared_ptr may be declared on a type known only by name, since its deleter is fixed where
    // the object is created. A unique_ptr here would need the full type wherever the screen is
    // destroyed.
    std::shared_ptr<GameEvents::UI::InGame::BatsmanSelectionScreenEvent> batsmenSelectionEvent;
    std::shared_ptr<GameEvents::UI::InGame::UIInGameEvent> uiFSMEvent;

protected:
    void OnProcessBall(GameEvents::InGameEvents::ProcessBallDataEvent& e);
    void OnAutoDone(GameEvents::InGameEvents::AutoSession::OnAutoSessionCompleted& e);
    void EnterAutoSession();
    void LeaveAutoSession();
    void Answer(bool startNext);

    bool isTeamSessionCompleted = false;
    bool isInAutoSession = false;
    GameMode currentMode = GameMode::None;
    SessionCompleteType sessionCompleteType = SessionCompleteType::NONE;
    // Owns the rows, at indexes 0 to 10. Slots start null, so test one before using it.
    std::array<std::unique_ptr<ToggleItem>, 11> itemsList;
    // Does not own its target: if it points at an entry of itemsList, it dangles once that slot is
    // reset.
    ToggleItem* localvariableItemList = nullptr;
    // Listeners of the computer-played session, only while it runs.
    EventSubscriptions autoSubscriptions_;
    // Callbacks that can outlive the screen should hold its weak form and test it before touching
    // members. Being declared last, it is destroyed before the other members of this class.
    ingame::AliveToken alive_;
};

template <class T>
class BowlerSelection;

template <>
class BowlerSelection<GameScreenID> : public UIScreen<GameScreenID> {
public:
    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnValueChange(engine::Toggle* toggle, bool isOn) override;
    void OnClick(engine::Button* button) override;

    // Both arguments have the same type, so swapping them still compiles; the bowling side goes
    // first.
    void callbackAllBowlers(std::shared_ptr<TeamSessionInfo> bowling,
                            std::shared_ptr<TeamSessionInfo> batting);
    virtual void fillBowlerRecords(TeamSessionInfo& bowling);
    // Static, so it has no screen to search: the caller passes the row whose element is to be
    // filled.
    static void FillRecordData(engine::GameObject* row, const std::string& elementName,
                               const std::string& text);

    bool setDefaultBowlerAsSelected = true;
    engine::GameObject* recordsHolder = nullptr;
    engine::GameObject* BowlerPrefab = nullptr;
    engine::Text* teamName = nullptr;
    engine::Text *totalOvers = nullptr, *totalRuns = nullptr, *noballs = nullptr, *wides = nullptr,
                 *byes = nullptr, *legByes = nullptr, *totalExtras = nullptr,
                 *fallOfWickets = nullptr;

    engine::Button* bowlerSelectionDoneBtn = nullptr;
    engine::Toggle* lastBowlerSelectedToggle = nullptr;
    // Stays at -1 until a bowler's id is stored.
    int SelectedBowlerID = -1;
    std::shared_ptr<GameEvents::UI::InGame::BowlerSelectionScreenEvent> bowlerSelectionEvent;
    std::shared_ptr<GameEvents::UI::InGame::UIInGameEvent> uiFSMEvent;

protected:
    void ValidateDoneButton();
    ingame::AliveToken alive_;
};

namespace Pavilo {

// Each override hides the base work unless it calls the base version explicitly, so check for that
// call before moving set-up or clean-up between the two classes.
class BatsmanSelectionUI : public cricket::BatsmanSelection<GameScreenID> {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick(engine::Button* button) override;
    void OnValueChange(engine::Toggle* toggle, bool isOn) override;
    void callbackAllBatsman(std::shared_ptr<TeamSessionInfo> info) override;
    void fillBatsmanRecords(TeamSessionInfo& info) override;

    void OnFollowOn(GameEvents::InGameEvents::CanShowFollowOnEvent& e);
    void OnBreakType(TestMatchInningsBreakType type);

    engine::Button* FollowOn = nullptr;

private:
    bool IsTestBreak() const;
    void AskBreakType(bool queued);
    engine::Coroutine breakCountdown_;
    // Separate from the base's autoSubscriptions_, so dropping the listeners of a computer-played
    // session leaves these in place.
    EventSubscriptions subscriptions_;
};

// Varies only selection and row filling; callbackAllBowlers is not marked virtual and is inherited
// as it stands.
class BowlerSelectionUI : public cricket::BowlerSelection<GameScreenID> {
public:
    void OnValueChange(engine::Toggle* toggle, bool isOn) override;
    void fillBowlerRecords(TeamSessionInfo& bowling) override;
};

}  // namespace Pavilo
}  // namespace cricket
