#pragma once
// Colour themes: a theme asset of colours and a manager painting groups of a layout's images,
// texts, buttons and toggles with the equipped theme.
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/ui/Selectable.h"
#include "game/base/EventSubscriptions.h"

namespace cricket {

namespace GameEvents {
class SetUserEquippedThemeEvent;
}

namespace GameLogic {

class Theme : public engine::DataAsset {
public:
    void ReadFields(const nlohmann::json& f) override;
    std::vector<engine::Color> textColors, imageColors;
    std::vector<engine::ColorBlock> buttonColors, toggleColors;
};

struct ImageThemeGroup {
    std::vector<engine::PathRef<engine::Image>> imagesToColor;
    engine::Color themeColor = engine::Color::white();
};
struct TextThemeGroup {
    std::vector<engine::PathRef<engine::Text>> textsToColor;
    engine::Color themeColor = engine::Color::white();
};
struct ButtonThemeGroup {
    std::vector<engine::PathRef<engine::Button>> buttonsToColor;
    engine::ColorBlock buttonColorBlock;
};
struct ToggleThemeGroup {
    std::vector<engine::PathRef<engine::Toggle>> togglesToColor;
    engine::ColorBlock toggleColorBlock;
};

class ThemeManager : public engine::UIBehaviour {
public:
    // Made in code, never registered: its name comes from here.
    std::string GetTypeName() const override { return "ThemeManager"; }
    // {"imageThemeGroupList": [{"imagesToColor": ["Path", ...], "themeColor": [r, g, b, a]}],
    //  "textThemeGroupList": [...], "buttonThemeGroupList": [{"buttonsToColor": [...]}], ...}
    void ReadFields(const nlohmann::json& f) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnThemeEquipped(GameEvents::SetUserEquippedThemeEvent& e);
    void LoadColoursAndPaint();
    void Paint();

    static std::string resourcesThemePath() { return "GameData/Themes/"; }
    static constexpr const char* themeNameTag = "Theme_";
    static constexpr const char* kBundle = "GameContent";

    std::vector<ImageThemeGroup> imageThemeGroupList;
    std::vector<TextThemeGroup> textThemeGroupList;
    std::vector<ButtonThemeGroup> buttonThemeGroupList;
    std::vector<ToggleThemeGroup> toggleThemeGroupList;
    int currentlyEquippedThemeID = 200;

private:
    // Heard only while enabled.
    EventSubscriptions subscriptions_;
};

}  // namespace GameLogic
}  // namespace cricket
