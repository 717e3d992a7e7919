/*
 * Colours groups of images, texts, buttons and toggles from the theme the user has equipped. The
 * layout lists the groups with their starting colours. On enabling, the manager asks for the
 * equipped ID, loads the matching Theme asset, copies its colours over the groups by index and
 * paints the elements. A later equip event repeats the load and paint with the new ID. Group order
 * in the layout and colour order in the asset therefore form one contract: reordering either
 * changes which elements get which colour.
 */
#include "game/ui/framework/ThemeManager.h"

#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/ProfileEvents.h"

namespace cricket::GameLogic {

using namespace GameEvents;

namespace {
// FieldReader looks values up by key, so a bare array element is wrapped in a one-entry object
// first. White is the fallback handed to the reader.
engine::Color ColorValue(const nlohmann::json& v) {
    nlohmann::json wrap = {{"c", v}};
    return engine::FieldReader(wrap, "ThemeManager", engine::FieldReader::Style::Layout)
        .Get("c", engine::Color::white());
}
engine::ColorBlock BlockValue(const nlohmann::json& v) {
    engine::ColorBlock b;
    // A value that is not an object yields a default ColorBlock instead of being dropped, so the
    // entries after it keep their index.
    if (!v.is_object()) return b;
    engine::FieldReader r(v, "ThemeManager button colours", engine::FieldReader::Style::Layout);
    r("normalColor", b.normalColor)("highlightedColor", b.highlightedColor)(
        "pressedColor", b.pressedColor)("selectedColor", b.selectedColor)(
        "disabledColor", b.disabledColor)("colorMultiplier", b.colorMultiplier)("fadeDuration",
                                                                                b.fadeDuration);
    return b;
}
template <class T>
std::vector<T> List(const nlohmann::json& f, const char* key, T (*read)(const nlohmann::json&)) {
    std::vector<T> out;
    // A missing key or a non-array gives an empty list, and a theme with an empty list leaves that
    // kind of group as it was.
    if (auto it = f.find(key); it != f.end() && it->is_array())
        for (auto& v : *it) out.push_back(read(v));
    return out;
}
template <class T>
void Refs(const nlohmann::json& g, const char* key, std::vector<engine::PathRef<T>>& out) {
    out.clear();
    if (auto it = g.find(key); it != g.end() && it->is_array())
        for (auto& v : *it) {
            engine::PathRef<T> r;
            if (v.is_string()) r.SetPath(v.get<std::string>());
            // An entry that is not a string is still added, as a reference with no path set. Paint
            // passes over references that resolve to null.
            out.push_back(r);
        }
}
}  // namespace

void Theme::ReadFields(const nlohmann::json& f) {
    textColors = List<engine::Color>(f, "textColors", &ColorValue);
    imageColors = List<engine::Color>(f, "imageColors", &ColorValue);
    buttonColors = List<engine::ColorBlock>(f, "buttonColors", &BlockValue);
    toggleColors = List<engine::ColorBlock>(f, "toggleColors", &BlockValue);
}

void ThemeManager::ReadFields(const nlohmann::json& f) {
    auto groups = [&](const char* key, auto fn) {
        if (auto it = f.find(key); it != f.end() && it->is_array())
            for (auto& g : *it)
                if (g.is_object()) fn(g);
    };
    // Groups are appended in layout order, and that position is the index LoadColoursAndPaint uses
    // to pair a group with its theme colour.
    groups("imageThemeGroupList", [&](const nlohmann::json& g) {
        ImageThemeGroup x;
        Refs(g, "imagesToColor", x.imagesToColor);
        engine::FieldReader(g, "ThemeManager group", engine::FieldReader::Style::Layout)(
            "themeColor", x.themeColor);
        imageThemeGroupList.push_back(std::move(x));
    });
    groups("textThemeGroupList", [&](const nlohmann::json& g) {
        TextThemeGroup x;
        Refs(g, "textsToColor", x.textsToColor);
        engine::FieldReader(g, "ThemeManager group", engine::FieldReader::Style::Layout)(
            "themeColor", x.themeColor);
        textThemeGroupList.push_back(std::move(x));
    });
    groups("buttonThemeGroupList", [&](const nlohmann::json& g) {
        ButtonThemeGroup x;
        Refs(g, "buttonsToColor", x.buttonsToColor);
        // Without this key the group keeps a default ColorBlock until a theme supplies one.
        if (auto it = g.find("buttonColorBlock"); it != g.end())
            x.buttonColorBlock = BlockValue(*it);
        buttonThemeGroupList.push_back(std::move(x));
    });
    groups("toggleThemeGroupList", [&](const nlohmann::json& g) {
        ToggleThemeGroup x;
        Refs(g, "togglesToColor", x.togglesToColor);
        if (auto it = g.find("toggleColorBlock"); it != g.end())
            x.toggleColorBlock = BlockValue(*it);
        toggleThemeGroupList.push_back(std::move(x));
    });
}

void ThemeManager::OnEnable() {
    int id = 200;
    // The answer is written into a local captured by reference and read on the next line, so this
    // depends on the handler replying before EventAsync returns. With no reply, id stays 200.
    EventAsync(GetUserEquippedThemeEvent([&id](int answer) { id = answer; }));
    // An answer of -1 also selects theme 200, while an answer of 7 is kept and loads
    // "GameData/Themes/Theme_7".
    currentlyEquippedThemeID = id == -1 ? 200 : id;
    LoadColoursAndPaint();
    subscriptions_.Add(this, &ThemeManager::OnThemeEquipped);
}

// Dropping the subscription here pairs with the Add in OnEnable, so switching the object off and
// on does not leave two listeners behind.
void ThemeManager::OnDisable() { subscriptions_.Clear(); }

void ThemeManager::OnThemeEquipped(SetUserEquippedThemeEvent& e) {
    currentlyEquippedThemeID = e.themeID;
    LoadColoursAndPaint();
}

void ThemeManager::LoadColoursAndPaint() {
    std::shared_ptr<Theme> theme;
    EventAsync(Data::AssetInfo::LoadScriptableObjectEvent(
        kBundle, resourcesThemePath() + themeNameTag + std::to_string(currentlyEquippedThemeID),
        [&theme](std::shared_ptr<engine::DataAsset> a) {
            // An asset of another class casts to null and takes the same error path as an asset
            // that was not found.
            theme = std::dynamic_pointer_cast<Theme>(a);
        }));
    if (!theme) {
        engine::Debug::LogError("ThemeManager - Theme file not loaded");
    } else {
        // A theme with fewer entries than groups leaves the extra groups as they are.
        for (size_t i = 0; i < imageThemeGroupList.size() && i < theme->imageColors.size(); ++i)
            imageThemeGroupList[i].themeColor = theme->imageColors[i];
        for (size_t i = 0; i < textThemeGroupList.size() && i < theme->textColors.size(); ++i)
            textThemeGroupList[i].themeColor = theme->textColors[i];
        for (size_t i = 0; i < buttonThemeGroupList.size() && i < theme->buttonColors.size(); ++i)
            buttonThemeGroupList[i].buttonColorBlock = theme->buttonColors[i];
        for (size_t i = 0; i < toggleThemeGroupList.size() && i < theme->toggleColors.size(); ++i)
            toggleThemeGroupList[i].toggleColorBlock = theme->toggleColors[i];
    }
    // Painting happens even when the load failed, using the colours the groups already hold from
    // the layout or from the last theme that loaded.
    Paint();
}

// References are resolved against this object at each call. An element listed in two groups of the
// same list ends up with the later group's colour.
void ThemeManager::Paint() {
    auto* owner = gameObject();
    for (auto& g : imageThemeGroupList)
        for (auto& r : g.imagesToColor)
            if (auto* e = r.Get(owner)) e->SetColor(g.themeColor);
    for (auto& g : textThemeGroupList)
        for (auto& r : g.textsToColor)
            if (auto* e = r.Get(owner)) e->SetColor(g.themeColor);
    for (auto& g : buttonThemeGroupList)
        for (auto& r : g.buttonsToColor)
            if (auto* e = r.Get(owner)) e->SetColors(g.buttonColorBlock);
    for (auto& g : toggleThemeGroupList)
        for (auto& r : g.togglesToColor)
            if (auto* e = r.Get(owner)) e->SetColors(g.toggleColorBlock);
}

}  // namespace cricket::GameLogic
