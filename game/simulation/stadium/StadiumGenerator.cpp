/*
 * Turns a stadium preset into a tree of game objects. LoadRandomStadium and LoadStadiumByIndex
 * both go through LoadPresets, which requests the preset list as text and picks an entry in the
 * callback. Each piece code of that entry is resolved to a template path, instantiated and hung
 * under a new root. A missing or unreadable list, or an index outside it, builds nothing and
 * leaves lastStadium and lastSet as they were.
 */
#include "game/simulation/stadium/StadiumGenerator.h"

#include <utility>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonParse.h"
#include "engine/scene/Transform.h"
#include "game/core/EventUtils.h"
#include "game/core/Globals.h"
#include "game/events/AssetInfoEvents.h"

namespace cricket {

using namespace GameEvents::Data::AssetInfo;

const std::string StadiumGenerator::allStadiumPresetsPath =
    "StadiumData/StadiumPresets/AllStadiumPresets";
const std::string StadiumGenerator::prefabRoot = "StadiumData/StadiumPrefabs/";
// TemplatePathForCode takes the first entry whose text before the underscore equals the wanted
// prefix, so one entry per prefix is enough. All six stands share the RST entry when they ask for
// the default.
const std::vector<std::string> StadiumGenerator::defaultPieces = {
    "CMS_Torvale", "ENV_Torvale", "FEN_Torvale", "GRO_Torvale",
    "LIG_Torvale", "PIT_Dry",     "SKY_Day",     "RST_Torvale_Low"};

bool StadiumGenerator::StadiumPresets::Parse(const std::string& text) {
    // Cleared first, so a failed parse leaves an empty list and not the presets of an earlier
    // call.
    Presets.clear();
    const nlohmann::json j = engine::ParseJson(text);
    if (!j.is_object()) return false;
    auto it = j.find("Presets");
    if (it == j.end() || !it->is_array()) return false;
    for (size_t i = 0; i < it->size(); ++i) {
        const auto& e = (*it)[i];
        StadiumPreset p;
        if (e.is_object()) {
            engine::FieldReader f(e);
            std::vector<std::string> stands;
            f("Stands", stands);
            // Names past the sixth are dropped. A shorter list leaves the remaining strings empty,
            // which later means no stand in those slots.
            for (size_t k = 0; k < stands.size() && k < p.Stands.size(); ++k)
                p.Stands[k] = stands[k];
            f("Ground", p.Ground)("Light", p.Light)("Sky", p.Sky)("Fence", p.Fence);
            f("CameraManSet", p.CameraManSet)("Environment", p.Environment)("Pitch", p.Pitch);
            if (!f.ok())
                engine::Debug::LogWarning(
                    engine::FieldsNotRead("StadiumPreset " + std::to_string(i), f.Errors()));
        }
        // An entry that is not an object is still added, as a blank preset, so positions here
        // match those in the file and currentIndex picks the intended entry.
        Presets.push_back(std::move(p));
    }
    return true;
}

std::string StadiumGenerator::ReturnFolderPathForPresetCode(const std::string& prefix) {
    static const std::pair<const char*, const char*> kFolders[] = {
        {CAMERAMAN_SET_PRESETCODE, "CameraManSets_0_CMS"},
        {ENVIRONMENT_PRESETCODE, "Environments_1_ENV"},
        {FENCE_PRESETCODE, "Fences_1_FEN"},
        {GROUND_PRESETCODE, "Grounds_1_GRO"},
        {LIGHT_PRESETCODE, "LightSets_0_LIG"},
        {SKY_BOX_PRESETCODE, "SkyBoxes_1_SKY"},
        {PITCH_PRESETCODE, "Pitches_1_PIT"},
        {REGULAR_STAND_PRESETCODE, "Stands_1_RST"}};
    for (const auto& [p, folder] : kFolders)
        if (prefix == p) return prefabRoot + folder;
    return "";
}

std::string StadiumGenerator::TemplatePathForCode(const std::string& code) {
    if (code.empty()) return "";
    const size_t cut = code.find('_');
    if (cut == std::string::npos) return "";
    const std::string prefix = code.substr(0, cut);
    // The part after the first "_" up to the next one decides the special cases.
    const std::string rest = code.substr(cut + 1);
    // For "RST_Torvale_Low" this is "Torvale". With a single underscore in the code, find returns
    // npos and the whole rest is taken, as in "PIT_NONE", which leaves its slot empty.
    const std::string second = rest.substr(0, rest.find('_'));
    if (second == NONE_PRESETCODE) return "";
    std::string name = code;
    if (second == DEFAULT_PRESETCODE) {
        name.clear();
        for (const auto& d : defaultPieces)
            if (d.substr(0, d.find('_')) == prefix) {
                // "PIT_DEFAULT" becomes "PIT_Dry" here, and the result is the prefab root followed
                // by "Pitches_1_PIT/PIT_Dry".
                name = d;
                break;
            }
        if (name.empty()) {
            engine::Debug::LogError("Default stadium piece is not set");
            return "";
        }
    }
    return ReturnFolderPathForPresetCode(prefix) + "/" + name;
}

void StadiumGenerator::LoadRandomStadium() { LoadPresets(true); }

void StadiumGenerator::LoadStadiumByIndex(int index) {
    // Stored before the request because the callback reads the member, not a captured copy: the
    // value at the time the text arrives decides which stadium is built.
    currentIndex = index;
    LoadPresets(false);
}

void StadiumGenerator::LoadPresets(bool random) {
    EventAsync(LoadTextAssetEvent(
        kBundle, allStadiumPresetsPath, [this, random](std::shared_ptr<engine::TextAsset> t) {
            if (!t) return;
            StadiumPresets presets;
            if (!presets.Parse(t->text)) return;
            const int count = static_cast<int>(presets.Presets.size());
            if (random) {
                if (count > 0)
                    GenerateStadiumWithPreset(presets.Presets[engine::Random::Range(0, count)]);
            } else if (currentIndex >= 0 && currentIndex < count) {
                GenerateStadiumWithPreset(presets.Presets[currentIndex]);
            }
        }));
}

void StadiumGenerator::GenerateStadiumWithPreset(const StadiumPreset& preset) {
    auto* root = engine::GameObject::Create("Stadium");
    lastSet = std::make_unique<StadiumSet>(this);
    lastSet->SetUpStadium(preset, root);
    if (worldRoot) {
        root->transform()->SetParent(worldRoot, false);
        // Only the root is scaled, so all the pieces grow together. Without a worldRoot the
        // stadium keeps the root's own scale.
        const float s = Globals::Instance()->stadiumScale;
        root->transform()->SetLocalScale({s, s, s});
    }
    lastStadium = root;
}

void StadiumGenerator::StadiumSet::SetUpStadium(const StadiumPreset& preset,
                                                engine::GameObject* root) {
    // Slots in build order: the seven pieces, then the six stands.
    engine::GameObject** pieces[] = {&cameraManSet, &environment, &fence, &ground,
                                     &lights,       &sky,         &pitch};
    // The arrays pieces, codes, parents and kGroupNames are parallel: index k means the same slot
    // in all four. Reorder or extend them together, along with the 7 in both loops.
    const std::string* codes[] = {&preset.CameraManSet, &preset.Environment, &preset.Fence,
                                  &preset.Ground,       &preset.Light,       &preset.Sky,
                                  &preset.Pitch};
    engine::GameObject** parents[] = {&cameraManSetParent, &environmentParent, &fenceParent,
                                      &groundParent,       &lightsParent,      &skyParent,
                                      &pitchParent};
    static const char* kGroupNames[] = {"CMS_Parent", "ENV_Parent", "FEN_Parent", "GRO_Parent",
                                        "LIG_Parent", "SKY_Parent", "PIT_Parent"};

    auto build = [this](const std::string& code) -> engine::GameObject* {
        const std::string path = TemplatePathForCode(code);
        if (path.empty()) return nullptr;
        // Emptied before each request, so a failed load cannot hand back the template of the
        // previous slot. The result is read straight after EventAsync, so the callback must have
        // run by then for the slot to be filled.
        loaded.reset();
        EventAsync(LoadPrefabEvent(
            kBundle, path,
            [this](std::shared_ptr<engine::ObjectTemplate> t) { loaded = std::move(t); }));
        auto t = std::move(loaded);
        return t ? engine::Instantiate(*t) : nullptr;
    };

    for (size_t k = 0; k < 7; ++k) *pieces[k] = build(*codes[k]);
    for (size_t i = 0; i < stands.size(); ++i) stands[i] = build(preset.Stands[i]);

    for (size_t k = 0; k < 7; ++k) {
        engine::GameObject* piece = *pieces[k];
        // An empty slot gets no group object, and its parent pointer stays null; standsParent, by
        // contrast, is created even when there are no stands.
        if (!piece) continue;
        auto* group = engine::GameObject::Create(kGroupNames[k]);
        piece->transform()->SetParent(group->transform(), false);
        group->transform()->SetParent(root->transform(), false);
        group->transform()->SetLocalScale({1, 1, 1});
        *parents[k] = group;
    }
    standsParent = engine::GameObject::Create("STANDS_Parent");
    for (size_t i = 0; i < stands.size(); ++i) {
        if (!stands[i]) continue;
        auto* t = stands[i]->transform();
        t->SetParent(standsParent->transform(), false);
        // The slot index sets the angle, not the number of stands built: slot 2 stands at 120
        // degrees even when slot 1 is empty, which leaves a gap in the ring.
        t->SetLocalEulerAngles({0, 60.0f * static_cast<float>(i), 0});
    }
    standsParent->transform()->SetParent(root->transform(), false);
    standsParent->transform()->SetLocalScale({1, 1, 1});
}

}  // namespace cricket
