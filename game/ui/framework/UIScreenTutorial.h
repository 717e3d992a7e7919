#pragma once
// Walks the player through a screen's controls one step at a time: a darkened panel, a copy of
// the step's control above it at the control's place, an arrow pointing at it and a message box
// beside the arrow. A finished step is stored under a prefix + the control's object name.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
struct ObjectTemplate;
}

namespace cricket {

enum class ShowType : int { InCurrentFlow = 0, OnNextSceneLaunch = 1 };
enum class ArrowPointingSide : int { None = 0, Auto = 1, Left = 2, Right = 3, Top = 4, Bottom = 5 };
enum class TapType : int { OnObject = 0, AnywhereOnScreen = 1 };

struct TutorialButtonInfo {
    engine::PathRef<engine::RectTransform> tutorialButton;
    ShowType showType = ShowType::InCurrentFlow;
    ArrowPointingSide arrowPointingSide = ArrowPointingSide::Auto;
    std::string highlightMessage;
    int delayInFrames = 0;
    TapType tapType = TapType::OnObject;
    std::vector<std::function<void()>> m_OnClick;
    // Asked before the step is shown; answers through the action it is given.
    std::vector<std::function<void(std::function<void(bool)>)>> m_NotifyOnTutorialReady;
    // The same, named in step data (`TutorialActions`), run after the lists above.
    std::vector<std::string> onClickActions;
    std::vector<std::string> onReadyActions;
};

class UIScreenTutorial;

// The actions that step data may name ("Class.method"), a closed list filled by the modules
// whose components carry them. Each is run against the tutorial whose step names it.
class TutorialActions {
public:
    using Click = std::function<void(UIScreenTutorial& tutorial)>;
    using Ready = std::function<void(UIScreenTutorial& tutorial, std::function<void(bool)>)>;
    static void RegisterClick(const std::string& name, Click action);
    static void RegisterReady(const std::string& name, Ready action);
    // Null when no such action is registered.
    static const Click* FindClick(const std::string& name);
    static const Ready* FindReady(const std::string& name);
};

class UIScreenTutorial : public engine::UIBehaviour {
public:
    // {"canvasHolder": "path", "pointingArrowPrefab": "template path", "messageBoxPrefab":
    //  "template path", "playerPrefKeyPrefix": "Tuto_", "tutorialGameObjects": [{"tutorialButton":
    //  "path", "showType", "arrowPointingSide", "highlightMessage", "delayInFrames", "tapType",
    //  "m_OnClick": ["Class.method"], "m_NotifyOnTutorialReady": ["Class.method"]}]}
    void ReadFields(const nlohmann::json& f) override;
    void Start() override;
    void Update() override;

    virtual void startTutorial();
    virtual void setUpTutorial();
    virtual void endTutorial();
    virtual int checkAnyPendingTutorials();

    void ResumeTutorial(bool resumeTutorial);
    void OnClick();

    engine::GameObject* createTutorialPanel();
    engine::GameObject* checkParentsAndCloneThem(TutorialButtonInfo* step);
    engine::Vector2 createPointingArrow(engine::GameObject* copy, TutorialButtonInfo* step);
    void createMessageBox(engine::Vector2 side, engine::RectTransform* arrow,
                          TutorialButtonInfo* step);
    void assignTapCallback(engine::GameObject* copy, TutorialButtonInfo* step);

    engine::PathRef<engine::Canvas> canvasHolder;
    std::shared_ptr<engine::ObjectTemplate> pointingArrowPrefab, messageBoxPrefab;
    std::vector<TutorialButtonInfo> tutorialGameObjects;
    std::string playerPrefKeyPrefix = "Tuto_";
    bool isTutorialStartedInCurrentSession = false;
    bool canCallSetUpTutorial = false;
    int8_t currentActiveTutorialButtonIndex = -1;
    engine::Ref<engine::GameObject> tutorialPanel;
    uint8_t msgBoxAutoAdjustFrameCounter = 0;
    engine::Ref<engine::RectTransform> arrowRectTrans, msgBoxRectTrans;
    engine::Vector2 msgBoxAutoAdjustSidevector{0, 0};

private:
    TutorialButtonInfo* Current();
    // Whether the current step's control is shown with nothing of the screens over it (another
    // screen, a pop-up): the step waits, or stands aside, while it is not.
    bool ControlInView();
    std::string Key(const TutorialButtonInfo& step) const;
    void PlaceMessageBox();
};

}  // namespace cricket
