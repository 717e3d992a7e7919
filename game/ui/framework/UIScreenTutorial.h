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
};

class UIScreenTutorial : public engine::UIBehaviour {
public:
    // {"canvasHolder": "path", "pointingArrowPrefab": "template path", "messageBoxPrefab":
    //  "template path", "playerPrefKeyPrefix": "Tuto_", "tutorialGameObjects": [{"tutorialButton":
    //  "path", "showType", "arrowPointingSide", "highlightMessage", "delayInFrames", "tapType"}]}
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
    std::string Key(const TutorialButtonInfo& step) const;
    void PlaceMessageBox();
};

}  // namespace cricket
