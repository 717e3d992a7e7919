#pragma once
// The exhibition set-up screens after team selection: overs (with difficulty and bat) and
// stadium (with ground and climate). Each keeps its choice while shown and hands it on when
// hidden.
#include <memory>
#include <vector>

#include "game/base/GameConsts.h"
#include "game/events/SettingsEvent.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/menu/SetupWidgets.h"

namespace engine {
class GameObject;
class ToggleGroup;
}  // namespace engine

namespace cricket {

// Children every list screen names: the content holder, a hidden entry template inside the
// screen, and the toggle group on the content holder.
struct ListParts {
    engine::GameObject* content = nullptr;
    engine::GameObject* entryTemplate = nullptr;
    engine::ToggleGroup* group = nullptr;
    void Find(engine::Transform* screen, const std::string& contentName,
              const std::string& templateName);
};

// Toggle names shared by the overs choices: true when the name set a field.
bool ApplyBatOrDifficulty(const std::string& name, Bats& bat, Difficulty& difficulty);

namespace Presentation {

template <class T>
class OversSelection : public UIScreen<T> {};

template <class T>
class StadiumSelection : public UIScreen<T> {};

}  // namespace Presentation

namespace Pavilo {

class OverSelectionUI : public Presentation::OversSelection<MenuScreenID> {
public:
    static const std::vector<int>& OversOffered();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnValueChange(engine::Toggle* toggle, bool isOn) override;

    void GetPreviouslySelectedSettings();
    void OnPreviousSelectedSettings(GameEvents::GameSettingsEvent::Pairs& pairs);
    void GetOversDetailsToDisplay();
    void InitScrollViewContent();
    void SaveOverSelectionData();
    void ClearOversObjects();

    std::vector<std::shared_ptr<UIOversInfo>> oversDetailsToDisplay;
    ListParts list;
    GameMode gameMode = GameMode::None;
    int numberOfOvers = 0;
    Difficulty gameDifficulty = Difficulty::Easy;
    Bats currentSelectedBat = Bats::DefaultBat;

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class StadiumSelectionUI : public Presentation::StadiumSelection<MenuScreenID> {
public:
    static const std::vector<std::string>& StadiumsOffered();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnValueChange(engine::Toggle* toggle, bool isOn) override;

    void UpdateScrollViewContent();
    void SaveStadiumSelectionData();

    std::vector<std::shared_ptr<UIStadiumInfo>> stadiumsToDisplay;
    ListParts list;
    int selectedStadium = 0;
    GroundType groundType = GroundType::Green;
    ClimateType climateType = ClimateType::Day;
    // Last values sent; re-sent on every show.
    int sentStadium = 0;
    ClimateType sentClimate = ClimateType::Cloudy;
    GroundType sentGround = GroundType::Dead;

private:
    bool started_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Pavilo
}  // namespace cricket
