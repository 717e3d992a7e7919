#pragma once
// Navigation requests, button presses, pop-ups, values pushed to screens by integer key, and
// the requests between the match screens and the match engine that go through screens.
#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/base/EventManager.h"
#include "game/base/GameConsts.h"
#include "game/base/UIDataPair.h"
#include "game/events/SettingsEvent.h"

namespace engine {
struct Sprite;
}

namespace cricket {

// Defined by the screen manager: None 0, Switch 1, Add 2, Back 3, Menu 4.
enum class UIScreenEventType : int;
// Defined by the pop-up controller: Info 0, Prompt 1, Timed 2, Static 3.
enum class UIPopupType : int;

class TeamSessionInfo;
class UIOversInfo;
class UIStadiumInfo;

namespace GameEvents {

using GameEvent = EventManager::GameEvent;

// ---- Navigation and data pairs --------------------------------------------------------------

// Sizes the screen manager's table of key handlers to the members of the scene's key
// enumeration.
class UIControllerDataPairsEnumCountEvent : public GameEvent {
public:
    int enumsCount = 0;
    UIControllerDataPairsEnumCountEvent() = default;
    template <NamedEnum E>
    explicit UIControllerDataPairsEnumCountEvent(E)
        : enumsCount(static_cast<int>(EnumCount<E>())) {}
};

// Pushes one value to every screen registered for the key.
class UIScreenUpdateInfoEvent : public GameEvent {
public:
    int dataPairKey = 0;
    std::any dataPairValue;
};

// The screen of an in-match state step with its values. The pair list is shared with the
// state's sub-state event, so emptying it here also clears the state's parameters.
class UISubScreenEvent : public GameEvent {
public:
    using DataPairs = std::shared_ptr<std::vector<UIDataPair>>;
    int screenID = 0;
    DataPairs dataPairs;
    int mainState = 0;
    int subState = 0;

    UISubScreenEvent() = default;
    UISubScreenEvent(int screenID_, int mainState_, int subState_, DataPairs dataPairs_)
        : screenID(screenID_),
          dataPairs(std::move(dataPairs_)),
          mainState(mainState_),
          subState(subState_) {}

    void SetScreenID(int id) { screenID = id; }
    void SetEventData(int mainState_, int subState_, DataPairs dataPairs_) {
        mainState = mainState_;
        subState = subState_;
        dataPairs = std::move(dataPairs_);
    }
    void ResetDataPairs() {
        if (dataPairs) dataPairs->clear();
    }
};

// Navigation request. (Built without arguments it requests nothing, like the form that takes
// an arbitrary object.)
class UIScreenEvent : public GameEvent {
public:
    using OnScreenChanged = std::function<void(int, bool)>;
    int screenID = 0;
    UIScreenEventType operationType{};
    OnScreenChanged onScreenChanged;
    UIScreenEvent() = default;
    explicit UIScreenEvent(OnScreenChanged onScreenChanged_)
        : onScreenChanged(std::move(onScreenChanged_)) {}
    UIScreenEvent(int screenID_, UIScreenEventType operationType_)
        : screenID(screenID_), operationType(operationType_) {}
};

class RemovePreviousScreen : public GameEvent {};

// A button was clicked or a toggle changed.
class UIEvent : public GameEvent {
public:
    int screenID = 0;
    std::string buttonName;
    bool isOn = false;
    UIEvent() = default;
    UIEvent(int screenID_, std::string buttonName_, bool isOn_)
        : screenID(screenID_), buttonName(std::move(buttonName_)), isOn(isOn_) {}
};

class UIDeviceBackButton : public GameEvent {
public:
    bool considerDeviceBackBtn = false;
};

// ---- Pop-ups --------------------------------------------------------------------------------
namespace UIPopUP {

class UIPopUPEvent : public GameEvent {
public:
    using Action = std::function<void()>;
    std::string title;
    std::string message;
    Action cancelEvent;
    Action yesEvent;
    Action noEvent;
    std::shared_ptr<engine::Sprite> icon;
    UIPopupType type{};
    float timeToClose = 0.0f;
    bool stopUIScreenManagerOnEscape = true;

    UIPopUPEvent() = default;
    // An information pop-up (the flag is a real bool, so a callable never lands in it).
    template <class B = bool>
    requires std::same_as<B, bool> UIPopUPEvent(std::string title_, std::string message_,
                                                Action cancelEvent_, B stopOnEscape = true)
        : title(std::move(title_)),
          message(std::move(message_)),
          cancelEvent(std::move(cancelEvent_)),
          type(static_cast<UIPopupType>(0)),
          stopUIScreenManagerOnEscape(stopOnEscape) {}
    // A yes/no prompt.
    UIPopUPEvent(std::string title_, std::string message_, Action yesEvent_, Action noEvent_,
                 bool stopOnEscape = true)
        : title(std::move(title_)),
          message(std::move(message_)),
          yesEvent(std::move(yesEvent_)),
          noEvent(std::move(noEvent_)),
          type(static_cast<UIPopupType>(1)),
          stopUIScreenManagerOnEscape(stopOnEscape) {}
    UIPopUPEvent(std::string title_, std::shared_ptr<engine::Sprite> icon_, std::string message_,
                 Action yesEvent_, Action noEvent_, bool stopOnEscape = true)
        : title(std::move(title_)),
          message(std::move(message_)),
          yesEvent(std::move(yesEvent_)),
          noEvent(std::move(noEvent_)),
          icon(std::move(icon_)),
          type(static_cast<UIPopupType>(1)),
          stopUIScreenManagerOnEscape(stopOnEscape) {}
};

class UIPopUPDeviceBackButton : public GameEvent {
public:
    bool considerUIPopUpDeviceBackBtn = false;
};

}  // namespace UIPopUP

// ---- Set-up and online requests -------------------------------------------------------------
namespace UI {

class TeamSelectionEvent : public GameEvent {
public:
    int teamA = 0;
    int teamB = 0;
    TeamSelectionEvent() = default;
    TeamSelectionEvent(int teamA_, int teamB_) : teamA(teamA_), teamB(teamB_) {}
};

// Answered through a settings read of the two teams with this callback.
class GetSelectedTeamsEvent : public GameEvent {
public:
    SettingsEvent<GameSettingType>::CallbackType callBack;
    GetSelectedTeamsEvent() = default;
    explicit GetSelectedTeamsEvent(SettingsEvent<GameSettingType>::CallbackType callBack_)
        : callBack(std::move(callBack_)) {}
};

class StadiumSelectionEvent : public GameEvent {
public:
    int stadiumIndex = 0;
    ClimateType climateType{};
    GroundType groundType{};
    std::function<void(StadiumSelectionEvent&)> callBack;
    StadiumSelectionEvent() = default;
    StadiumSelectionEvent(int stadiumIndex_, ClimateType climateType_, GroundType groundType_,
                          std::function<void(StadiumSelectionEvent&)> callBack_)
        : stadiumIndex(stadiumIndex_),
          climateType(climateType_),
          groundType(groundType_),
          callBack(std::move(callBack_)) {}
    bool isGet() const { return !callBack; }
};

class FetchOvers : public GameEvent {
public:
    GameMode mode = GameMode::None;
    std::function<void(FetchOvers&)> callBack;
    std::vector<std::shared_ptr<UIOversInfo>> overs;
    FetchOvers() = default;
    FetchOvers(GameMode mode_, std::function<void(FetchOvers&)> callBack_)
        : mode(mode_), callBack(std::move(callBack_)) {}
};

class FetchStadiums : public GameEvent {
public:
    GameMode mode = GameMode::None;
    std::function<void(FetchStadiums&)> callBack;
    std::vector<std::shared_ptr<UIStadiumInfo>> stadiums;
    FetchStadiums() = default;
    FetchStadiums(GameMode mode_, std::function<void(FetchStadiums&)> callBack_)
        : mode(mode_), callBack(std::move(callBack_)) {}
};

class UIChallengeEvent : public GameEvent {
public:
    int challengeId = 0;
    UIChallengeEvent() = default;
    explicit UIChallengeEvent(int challengeId_) : challengeId(challengeId_) {}
};

class GetOpponentAvailableEvent : public GameEvent {
public:
    std::function<void(bool)> callback;
    GetOpponentAvailableEvent() = default;
    explicit GetOpponentAvailableEvent(std::function<void(bool)> callback_)
        : callback(std::move(callback_)) {}
};

class WaitingForPacketEvent : public GameEvent {
public:
    std::string message;
    bool showPanel = false;
    WaitingForPacketEvent() = default;
    WaitingForPacketEvent(std::string message_, bool showPanel_)
        : message(std::move(message_)), showPanel(showPanel_) {}
};

class MultiplayerMessageInfoEvent : public GameEvent {
public:
    std::string message;
    MultiplayerMessageInfoEvent() = default;
    explicit MultiplayerMessageInfoEvent(std::string message_) : message(std::move(message_)) {}
};

// ---- Match screens and the match engine -----------------------------------------------------
namespace InGame {

// A match screen (or the player manager) finished its step, with named values such as
// "IsBattingChoosen" and "Revive".
class UIInGameEvent : public GameEvent {
public:
    using KeyPairs = std::map<std::string, std::any>;
    const KeyPairs& parmaters() const { return keyPairs_; }

    // Adds a named value; a name already added since the last reset is refused (false) and
    // keeps its first value.
    bool AddParamter(const std::string& key, std::any value);
    bool IsKeyExits(const std::string& key) const { return keyPairs_.count(key) > 0; }
    // The value, or an empty value when the name was never added.
    std::any GetKeyPairValue(const std::string& key) const {
        auto it = keyPairs_.find(key);
        return it == keyPairs_.end() ? std::any() : it->second;
    }
    void ResetKeyPairs() { keyPairs_.clear(); }

private:
    KeyPairs keyPairs_;
};

class BatsmanSelectionScreenEvent : public GameEvent {
public:
    using Callback = std::function<void(std::shared_ptr<TeamSessionInfo>)>;
    Callback callback;
    BatsmanSelectionScreenEvent() = default;
    explicit BatsmanSelectionScreenEvent(Callback callback_) : callback(std::move(callback_)) {}
};

using BothInningsCallback =
    std::function<void(std::shared_ptr<TeamSessionInfo>, std::shared_ptr<TeamSessionInfo>)>;

class BowlerSelectionScreenEvent : public GameEvent {
public:
    BothInningsCallback callback;
    BowlerSelectionScreenEvent() = default;
    explicit BowlerSelectionScreenEvent(BothInningsCallback callback_)
        : callback(std::move(callback_)) {}
};

class SessionCompletedScreenEvent : public GameEvent {
public:
    BothInningsCallback callback;
    SessionCompletedScreenEvent() = default;
    explicit SessionCompletedScreenEvent(BothInningsCallback callback_)
        : callback(std::move(callback_)) {}
};

class JoyStickUIEvent : public GameEvent {
public:
    SwipeDirection direction = SwipeDirection::None;
    JoyStickUIEvent() = default;
    explicit JoyStickUIEvent(SwipeDirection direction_) : direction(direction_) {}
};

}  // namespace InGame
}  // namespace UI
}  // namespace GameEvents
}  // namespace cricket
