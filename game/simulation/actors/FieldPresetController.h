#pragma once
// Field placings: ten fixed presets from a data asset and one manual field the user drags
// together in the field editor. Remembers the chosen placing and the manual field, places the
// fielders whenever the player manager asks and names the placing for the screens.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/base/EventSubscriptions.h"
#include "game/core/DataAssetBase.h"
#include "game/core/IController.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/FieldEvents.h"

namespace engine {
class GameObject;
class MeshRenderer;
class LineRenderer;
}  // namespace engine

namespace cricket {

class IActor;
class FieldPresetController;

// Nine ground points as fractions of the boundary radius: x across the pitch, y along it.
class FieldPreset {
public:
    std::array<engine::Vector2, 9> fielderPosition{};
};

// "CommonResources/FieldPresetsConfig": {"_type": "FieldPresetConfig",
//  "presets": [{"fielderPosition": [[x, y] x 9]}]}
class FieldPresetConfig : public DataAssetBase {
public:
    static constexpr const char* kPath = "CommonResources/FieldPresetsConfig";
    static constexpr const char* kTypeName = "FieldPresetConfig";
    std::vector<FieldPreset> presets;

protected:
    bool ReadJson(const nlohmann::json& j, std::string& error) override;
};

struct FieldPreset_CONSTANTS {
    static constexpr const char* CURRENT_SELECTED_PRESET_INDEX_PP = "CurrentSelectedPresetIndex";
    static constexpr const char* MANUAL_FIELD_PRESET_DATA = "ManualPreset_Data";
};

// The draggable marker under one fielder in the field editor.
class FieldMarker : public engine::Component {
public:
    static constexpr float MAX_BOUNDARY_DISTANCE_DIVIDER = 25.0f;
    static constexpr float CENTER_NON_PLACEBLE_REGION_SIZE = 2.0f;
    void Start() override;
    void Update() override;
    void OnPointerDown();
    void OnPointerUp();
    void ValidatePosition();

    FieldPresetController* controller = nullptr;
    IActor* fielder = nullptr;
    bool dragging = false;
    engine::Vector3 rayHit{0, 0, 0};

private:
    // The pointer's ray onto the ground plane layer.
    bool GroundHit(engine::Vector3& point) const;
    engine::MeshRenderer* _renderer = nullptr;
};

class FieldPresetController : public IController {
public:
    static constexpr int kManualIndex = 10;
    // Reads the boundary and inner-circle radii of the match engine's ground record; installed
    // by the match module.
    using GroundReader = std::function<void(const GroundData&, float& four, float& doubleRadius)>;
    static GroundReader& groundReader() {
        static GroundReader reader;
        return reader;
    }

    FieldPresetController();
    ~FieldPresetController() override;
    void Initialize() override;
    void Update() override;
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    bool IsManual() const { return currentSelectedPreset == kManualIndex; }
    void SaveAndApplyCurrentPreset();
    void ChangeFieldPresetToIndex(int index);
    void OnInGamePresetBtnClick();
    void SaveCurrentManualField();
    void SaveCurrentPositionsToThisIndex(int index);
    std::string GetCurrentSelectedPreset_STRING() const;
    void SetNonPlacebleVisibility(bool value);
    void SetMousePosObjectVisibility(bool value);
    void SetMouseObjStartPos(const engine::Vector3& start);
    void SetMouseObjEndPos(const engine::Vector3& end);
    // The two radii of the ground (boundary and inner circle).
    void SetGroundRadii(float fourRadius, float doubleRadius);
    // The nine points of a text "x0,y0,...,x8,y8"; missing numbers stay zero.
    static FieldPreset ParsePreset(const std::string& text);
    static std::string PresetText(const FieldPreset& preset);

    static constexpr const char* kMarkerTemplate = "UI Prefabs/PlayerMarker";
    // The editor screen's map: one dot per player on the given rectangle, moved every frame.
    void InitializeInStateMinimap();
    void UnloadInstateMinimap();

    std::vector<IActor*> fielders;
    std::vector<IActor*> players;
    engine::Ref<engine::RectTransform> minimapRect;
    std::vector<engine::Ref<engine::RectTransform>> minimapDots;
    bool isMinimapVisible = false;
    std::vector<FieldMarker*> fieldMarkers;
    engine::GameObject *bannerPanel = nullptr, *groundPlane = nullptr, *nonPlaceble = nullptr,
                       *mousePosObject = nullptr;
    engine::LineRenderer* mouseObjLine = nullptr;
    float miniMapScale = 10.0f;
    float fourRadius = 0.0f;
    std::array<FieldPreset, 11> presets{};
    int currentSelectedPreset = 0;
    bool manualFieldEnabled = false;
    int currentSelectedEditorIndex = 0;
    float boundaryLength = 40.0f;
    float yardLength = 20.0f;

private:
    void OnPlayersLoaded(GameEvents::PlayersLoaded& e);
    void OnGroundData(GameEvents::GroundDataEvent& e);
    void OnFieldPresetState(GameEvents::FieldPresetStateEvent& e);
    void OnPresetUI(GameEvents::FieldingPresetUIEvent& e);
    void OnEditorUI(GameEvents::FieldingEditorUIEvent& e);
    void OnMiniMap(GameEvents::MiniMapEvent& e);
    void OnRequestPositions(GameEvents::RequestFielderPositions& e);
    void OnFieldStateUI(GameEvents::FieldStateUIEvent& e);
    void OnPresetChange(GameEvents::FieldPresetChangeEvent& e);
    void OnGetIndex(GameEvents::GetCurrentPresetIndexEvent& e);
    void EditorOn();
    void EditorOff();
    void Select(int index);
    // -1 when the striker is left-handed (the field is mirrored), else 1.
    float Mirror() const;
    engine::GameObject* Spawn(const std::string& path);
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
