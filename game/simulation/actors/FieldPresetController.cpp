/*
 * Keeps a set of configured field placings and one manual placing, and sends the chosen one out as
 * an event together with the boundary length. Positions are stored as fractions of that length, so
 * one placing fits grounds of different size. UI and game events end in Select or
 * SaveAndApplyCurrentPreset, which save the chosen index and publish the placing and its label. In
 * the editor state a marker hangs on every fielder; dragging one moves the fielder's own
 * transform, and the Done click reads those transforms back into the manual placing. A minimap
 * drawn from the same player list is refreshed every frame while it is visible.
 */
#include "game/simulation/actors/FieldPresetController.h"

#include <charconv>
#include <cmath>

#include "engine/assets/Templates.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "game/core/EventUtils.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/SaveManagerBaseEvent.h"
#include "game/simulation/actors/Batsman.h"
#include "game/simulation/actors/IActor.h"

namespace cricket {

using namespace GameEvents;

// ---- Config ---------------------------------------------------------------------------------

bool FieldPresetConfig::ReadJson(const nlohmann::json& j, std::string& error) {
    // A repeated read replaces the earlier presets instead of adding to them.
    presets.clear();
    engine::FieldReader r(j);
    const auto* list = r.Find("presets");
    if (!list || !list->is_array()) {
        error = "presets";
        return false;
    }
    for (const auto& p : *list) {
        engine::FieldReader f(p);
        const auto* field = f.Find("fielderPosition");
        if (!field || !field->is_array()) {
            error = "presets";
            continue;
        }
        // A preset whose positions do not read keeps its place, so later indices stay.
        std::vector<engine::Vector2> positions;
        if (!f("fielderPosition", positions).ok()) error = "presets";
        FieldPreset preset;
        // The shorter of the two lists sets the end: surplus positions are dropped, and slots
        // without a position keep what a new FieldPreset holds.
        for (size_t i = 0; i < preset.fielderPosition.size() && i < positions.size(); ++i)
            preset.fielderPosition[i] = positions[i];
        presets.push_back(preset);
    }
    // The result only says whether error is still empty, so the caller must pass it in empty.
    // After a false result the presets that did read are still in the list.
    return error.empty();
}

// ---- Marker ---------------------------------------------------------------------------------

void FieldMarker::Start() {
    // The marker's own renderer wins over one found on a child. Without either, dragging still
    // works and only the colouring is skipped.
    _renderer = GetComponent<engine::MeshRenderer>();
    if (!_renderer) _renderer = gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
    if (!_renderer) engine::Debug::LogError("Renderer Componenet not foun din FielderMarker");
    ValidatePosition();
}

// Finds where the pointer meets the ground. point is written only when the result is true, so
// callers must test the result before using it.
bool FieldMarker::GroundHit(engine::Vector3& point) const {
    engine::Camera* cam = engine::Camera::main();
    const int layer = engine::LayerMask::NameToLayer("GroundPlane");
    // A negative layer has to be turned away here, because it is used as a shift count below.
    if (!cam || layer < 0) return false;
    engine::RaycastHit hit;
    // The mask leaves just the ground layer, so players and markers under the pointer do not stop
    // the ray.
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition()), &hit,
                                  1000.0f, 1 << layer))
        return false;
    point = hit.point;
    return true;
}

// Handles press, release and drag in that order, so a press and release seen in the same frame
// leave the marker at rest. The drag itself moves the fielder, and the marker follows as its
// child.
void FieldMarker::Update() {
    // Pointer down on this marker starts a drag.
    if (!dragging && engine::Input::GetMouseButtonDown(0))
        if (engine::Camera* cam = engine::Camera::main()) {
            engine::RaycastHit hit;
            // No layer mask is passed here, unlike in GroundHit, since the marker itself has to be
            // hit. A hit on a part below the marker in the hierarchy counts as a hit on it.
            if (engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition()),
                                         &hit, 1000.0f) &&
                hit.gameObject() && hit.transform()->IsChildOf(transform()))
                OnPointerDown();
        }
    if (dragging && engine::Input::GetMouseButtonUp(0)) OnPointerUp();
    if (!dragging) {
        transform()->SetLocalScale({15, 15, 0});
        return;
    }
    // While dragged, the marker turns 360 degrees per second of game time and its size swings
    // between 13 and 17 around the resting 15.
    const float t = engine::Time::time;
    transform()->Rotate({0, 0, 360.0f * engine::Time::deltaTime});
    const float s = 15.0f + 2.0f * std::sin(5.0f * t);
    transform()->SetLocalScale({s, s, 2});
    engine::Vector3 p;
    // With the pointer off the ground, the fielder stays at the last point that was found.
    if (!GroundHit(p)) return;
    rayHit = p;
    // The line ends at the raw pointer position, while ValidatePosition may still move the
    // fielder, so the two can part near the boundary. The height of 0.001 lifts the line just off
    // the ground.
    if (controller) controller->SetMouseObjEndPos({p.x, 0.001f, p.z});
    if (fielder) fielder->transform()->SetPosition({p.x, 0, p.z});
    ValidatePosition();
}

void FieldMarker::OnPointerDown() {
    // Only the manual placing can be dragged; under a configured preset the press is ignored.
    if (!controller || !controller->IsManual()) return;
    dragging = true;
    controller->SetMousePosObjectVisibility(true);
    engine::Vector3 p;
    if (GroundHit(p)) controller->SetMouseObjStartPos({p.x, 0.001f, p.z});
}

void FieldMarker::OnPointerUp() {
    // Cleared before the controller is tested, so a drag ends even without one. Nothing is stored
    // here: the new place is saved when Done is clicked.
    dragging = false;
    if (!controller) return;
    controller->SetNonPlacebleVisibility(false);
    controller->SetMousePosObjectVisibility(false);
}

// Corrects a position the fielder already has: first the colour is chosen from the distance to the
// centre, then the fielder is pulled inside the boundary, then pushed out of the strip around x =
// 0. Callers therefore set the raw position first and call this afterwards.
void FieldMarker::ValidatePosition() {
    if (!fielder || !controller) return;
    engine::Transform* f = fielder->transform();
    engine::Vector3 p = f->position();
    const float fromCentre = engine::Vec3::Magnitude({p.x, 0, p.z});
    if (_renderer)
        _renderer->material()->color =
            fromCentre > controller->yardLength ? engine::Color::red() : engine::Color::yellow();
    // The limit lies a fraction of the boundary length inside the boundary. A length of 70 and a
    // divider of 10, for example, would give 70 - 7 = 63.
    const float limit =
        controller->boundaryLength - controller->boundaryLength / MAX_BOUNDARY_DISTANCE_DIVIDER;
    if (fromCentre > limit) {
        // Pulling back along the line to the centre keeps the fielder's direction. With a limit of
        // 63, (80, 0, 60) is 100 away, has the direction (0.8, 0, 0.6) and ends at (50.4, 0,
        // 37.8).
        const engine::Vector3 d = engine::Vec3::Normalize({p.x, 0, p.z});
        // p is updated along with the transform because the strip test below must see the
        // corrected x.
        p = {d.x * limit, 0, d.z * limit};
        f->SetPosition(p);
    }
    // The fielder leaves the strip on the side he is on and keeps his z. The comparisons are
    // strict, so a fielder standing exactly on the edge counts as outside and the next call hides
    // the strip again.
    if (p.x > 0 && p.x < CENTER_NON_PLACEBLE_REGION_SIZE) {
        f->SetPosition({CENTER_NON_PLACEBLE_REGION_SIZE, 0, p.z});
        controller->SetNonPlacebleVisibility(true);
    } else if (p.x < 0 && p.x > -CENTER_NON_PLACEBLE_REGION_SIZE) {
        f->SetPosition({-CENTER_NON_PLACEBLE_REGION_SIZE, 0, p.z});
        controller->SetNonPlacebleVisibility(true);
    } else {
        controller->SetNonPlacebleVisibility(false);
    }
}

// ---- Controller -----------------------------------------------------------------------------

FieldPresetController::FieldPresetController() {
    fielders.reserve(9);
    fieldMarkers.reserve(9);
}

// The subscriptions are bound to this object, so they must be gone before it is.
FieldPresetController::~FieldPresetController() { UnRegisterEvents(); }

void FieldPresetController::RegisterEvents() {
    subscriptions_.Add(this, &FieldPresetController::OnPlayersLoaded);
    subscriptions_.Add(this, &FieldPresetController::OnFieldPresetState);
    subscriptions_.Add(this, &FieldPresetController::OnGroundData);
    subscriptions_.Add(this, &FieldPresetController::OnPresetUI);
    subscriptions_.Add(this, &FieldPresetController::OnEditorUI);
    subscriptions_.Add(this, &FieldPresetController::OnMiniMap);
    subscriptions_.Add(this, &FieldPresetController::OnRequestPositions);
    subscriptions_.Add(this, &FieldPresetController::OnFieldStateUI);
    subscriptions_.Add(this, &FieldPresetController::OnPresetChange);
    subscriptions_.Add(this, &FieldPresetController::OnGetIndex);
}

void FieldPresetController::UnRegisterEvents() { subscriptions_.Clear(); }

// Writes x and y of each position as one flat comma-separated list, the form ParsePreset reads.
// to_chars ignores the locale, so the decimal sign is a point and cannot be confused with the
// separator, and its shortest form reads back as the same float.
std::string FieldPresetController::PresetText(const FieldPreset& preset) {
    std::string out;
    for (const auto& p : preset.fielderPosition)
        for (float v : {p.x, p.y}) {
            char buf[32];
            auto r = std::to_chars(buf, buf + sizeof buf, v);
            if (!out.empty()) out += ",";
            out.append(buf, r.ptr);
        }
    return out;
}

// Reads up to 18 numbers, two for each of nine positions. "0.5,-0.25,1" gives (0.5, -0.25) for the
// first position and x = 1 for the second; the rest keep their initial values. A field that is
// empty or not a number logs a warning and becomes 0, but still takes its place, so the later
// values do not shift.
FieldPreset FieldPresetController::ParsePreset(const std::string& text) {
    FieldPreset preset;
    size_t start = 0, n = 0;
    while (n < 18 && start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        float v = 0.0f;
        const char* b = text.data() + start;
        const char* e = text.data() + end;
        while (b < e && *b == ' ') ++b;
        // from_chars does not skip leading spaces, hence the loop above. It also accepts "inf" and
        // "nan", which is why the value is tested for being finite as well.
        auto r = std::from_chars(b, e, v);
        if (r.ec != std::errc() || !std::isfinite(v)) {
            engine::Debug::LogWarning("FieldPresetController : stored manual field value \"" +
                                      text.substr(start, end - start) + "\" is not a number");
            v = 0.0f;
        }
        // Even n is an x and odd n a y: n = 4 and n = 5 both fall on position 2.
        auto& p = preset.fielderPosition[n / 2];
        (n % 2 == 0 ? p.x : p.y) = v;
        ++n;
        if (end == text.size()) break;
        start = end + 1;
    }
    return preset;
}

void FieldPresetController::Initialize() {
    RegisterEvents();
    std::shared_ptr<FieldPresetConfig> config;
    // The callback fills a local by reference and the result is read on the next statement, so the
    // event must call back before EventAsync returns. The other loads and save requests here rely
    // on the same.
    EventAsync(Data::AssetInfo::LoadScriptableObjectEvent(
        "CommonResources", FieldPresetConfig::kPath, [&](std::shared_ptr<engine::DataAsset> a) {
            config = std::dynamic_pointer_cast<FieldPresetConfig>(a);
        }));
    if (!config) {
        engine::Debug::LogError("FieldData Config not found....");
    } else {
        // Only ten configured presets are taken, which keeps a longer list from running into the
        // manual slot.
        for (size_t i = 0; i < 10 && i < config->presets.size(); ++i)
            presets[i] = config->presets[i];
        std::string stored;
        EventAsync(SaveManagerEventString([&](std::string v) { stored = std::move(v); },
                                          FieldPreset_CONSTANTS::MANUAL_FIELD_PRESET_DATA, ""));
        // With no manual field stored yet, the first preset serves as its starting point and is
        // stored at once.
        if (stored.empty()) {
            presets[kManualIndex] = presets[0];
            EventAsync(SaveManagerEventString(FieldPreset_CONSTANTS::MANUAL_FIELD_PRESET_DATA,
                                              PresetText(presets[0])));
        } else {
            presets[kManualIndex] = ParsePreset(stored);
        }
    }
    // 0 serves both when no choice was stored and when the stored index is out of range.
    int index = 0;
    EventAsync(SaveManagerEventInt([&](int v) { index = v; },
                                   FieldPreset_CONSTANTS::CURRENT_SELECTED_PRESET_INDEX_PP, 0));
    // The manual field is a placing of its own: a stored choice of it stays chosen.
    currentSelectedPreset = index >= 0 && index <= kManualIndex ? index : 0;
}

// Does not check the index, which is then used to address presets. Callers must pass 0 to
// kManualIndex.
void FieldPresetController::Select(int index) {
    currentSelectedPreset = index;
    SaveAndApplyCurrentPreset();
}

// Labels count from 1: index 0 is "Preset 1", index 9 is "Preset 10", and anything above is the
// manual field.
std::string FieldPresetController::GetCurrentSelectedPreset_STRING() const {
    return currentSelectedPreset <= 9 ? "Preset " + std::to_string(currentSelectedPreset + 1)
                                      : "Manual";
}

void FieldPresetController::SaveAndApplyCurrentPreset() {
    EventAsync(SaveManagerEventInt(FieldPreset_CONSTANTS::CURRENT_SELECTED_PRESET_INDEX_PP,
                                   currentSelectedPreset));
    // The event gets its own copy of the placing, so later edits to presets do not reach its
    // receivers. The length goes along because the positions are fractions of it.
    ApplyFielderPositionsEvent apply(
        std::make_shared<FieldPreset>(presets[static_cast<size_t>(currentSelectedPreset)]),
        boundaryLength);
    EventAsync(apply);
    EventAsync(UpdateCurrentPresetString(GetCurrentSelectedPreset_STRING()));
}

void FieldPresetController::OnInGamePresetBtnClick() {
    int next = currentSelectedPreset + 1;
    // Past the last choice the cycle starts again at 0. With the manual field enabled, it comes
    // after index 9; otherwise 9 goes straight to 0, and so does a manual field still selected.
    if (next > (manualFieldEnabled ? kManualIndex : 9)) next = 0;
    Select(next);
}

// An index that cannot be chosen becomes 0, and preset 0 is then saved and applied like a regular
// choice. The manual index passes only while the manual field is enabled.
void FieldPresetController::ChangeFieldPresetToIndex(int index) {
    if (index < 0) index = 0;
    if (index > 9 && !(index == kManualIndex && manualFieldEnabled)) index = 0;
    Select(index);
}

// Gives the sign for x: -1 for a left-hander, 1 for others. The first Batsman in players decides,
// and 1 is used when there is none.
float FieldPresetController::Mirror() const {
    for (IActor* a : players)
        if (auto* b = dynamic_cast<Batsman*>(a))
            return b->Style() == BattingStyle::LeftHand ? -1.0f : 1.0f;
    return 1.0f;
}

void FieldPresetController::SaveCurrentManualField() {
    // Placings are stored for a right-hander: a field dragged while a left-hander is on strike
    // is mirrored back, since it is mirrored again whenever it is applied for one.
    const float m = Mirror();
    // Slot i takes fielder i, so the order of fielders matters. With a left-hander and a boundary
    // of 70, a fielder at x = 35, z = -14 is stored as (-0.5, -0.2).
    FieldPreset preset;
    for (size_t i = 0; i < fielders.size() && i < 9; ++i) {
        const engine::Vector3 p = fielders[i]->transform()->position();
        preset.fielderPosition[i] = {m * p.x / boundaryLength, p.z / boundaryLength};
    }
    presets[kManualIndex] = preset;
    EventAsync(SaveManagerEventString(FieldPreset_CONSTANTS::MANUAL_FIELD_PRESET_DATA,
                                      PresetText(preset)));
}

// Writes the current placing to a preference key of its own, such as "FieldSlot3" for index 3.
// Neither presets nor the current selection changes.
void FieldPresetController::SaveCurrentPositionsToThisIndex(int index) {
    engine::Prefs::SetInt("FieldPresetSlotDirty", 1);
    FieldPreset preset;
    for (size_t i = 0; i < fielders.size() && i < 9; ++i) {
        const engine::Vector3 p = fielders[i]->transform()->position();
        preset.fielderPosition[i] = {p.x / boundaryLength, p.z / boundaryLength};
    }
    const std::string text = PresetText(preset);
    engine::Prefs::SetString("FieldSlot" + std::to_string(index), text);
    engine::Debug::Log("Index :" + std::to_string(index));
    engine::Debug::Log("Converted string :" + text);
    engine::Prefs::Save();
}

// fourRadius and boundaryLength take the same value, but Update also uses fourRadius to tell
// whether the ground is known. Setting the radii does not send the placing again; the new length
// goes out with the next apply.
void FieldPresetController::SetGroundRadii(float four, float doubleRadius) {
    fourRadius = boundaryLength = four;
    yardLength = doubleRadius;
}

void FieldPresetController::OnPlayersLoaded(PlayersLoaded& e) {
    for (IActor* a : e.players) {
        if (!a) continue;
        // Relies on the order of CricketerType: whatever is numbered above Runner is treated as a
        // fielder. Every player that is not null goes into players, which the minimap and Mirror
        // use.
        if (a->GetActorType() > ToInt(CricketerType::Runner)) fielders.push_back(a);
        players.push_back(a);
    }
}

void FieldPresetController::OnGroundData(GroundDataEvent& e) {
    if (!e.data || !groundReader()) return;
    // The reader starts from the current radii, so one that it leaves untouched keeps its value.
    float four = fourRadius, dbl = yardLength;
    groundReader()(*e.data, four, dbl);
    SetGroundRadii(four, dbl);
}

void FieldPresetController::OnFieldPresetState(FieldPresetStateEvent& e) {
    if (e.eventType == FieldPresetEventType::OnSateEnter) EditorOn();
    if (e.eventType == FieldPresetEventType::OnStateExit) EditorOff();
}

void FieldPresetController::OnPresetUI(FieldingPresetUIEvent& e) {
    if (e.doneClicked_FS) {
        // The manual field must be read from the transforms before applying, because applying
        // sends what presets holds and would otherwise bring back the placing from before the
        // drag.
        if (IsManual()) SaveCurrentManualField();
        SaveAndApplyCurrentPreset();
        return;
    }
    if (e.miniMapClicked_GS) return;
    if (e.presetBeingUsed_Btn_GS) OnInGamePresetBtnClick();
    if (e.manualClicked_FS) Select(kManualIndex);
    if (e.presetClicked_FS) Select(0);
    if (e.nextClicked_FS) OnInGamePresetBtnClick();
    if (e.prevClicked_FS) {
        // Mirrors the forward cycle: stepping back from 0 leads to the manual field when it is
        // enabled, otherwise to 9.
        int prev = currentSelectedPreset - 1;
        if (prev < 0) prev = manualFieldEnabled ? kManualIndex : 9;
        Select(prev);
    }
}

void FieldPresetController::OnEditorUI(FieldingEditorUIEvent& e) {
    // A negative index means no new choice. The index is taken over before the save flag is
    // tested, so an event that carries both saves to the new slot.
    if (e.currentSelectedPresetIndex >= 0)
        currentSelectedEditorIndex = e.currentSelectedPresetIndex;
    if (e.savePresetClicked) SaveCurrentPositionsToThisIndex(currentSelectedEditorIndex);
}

void FieldPresetController::OnMiniMap(MiniMapEvent& e) {
    if (e.eventType == MinimapEventType::Initialize || e.eventType == MinimapEventType::OnEnable)
        SaveAndApplyCurrentPreset();
}

void FieldPresetController::OnRequestPositions(RequestFielderPositions&) {
    SaveAndApplyCurrentPreset();
}

void FieldPresetController::OnFieldStateUI(FieldStateUIEvent& e) {
    switch (e.eventType) {
        case FieldStateEventType::OnInitialze:
            Select(0);
            break;
        case FieldStateEventType::OnEnalbe:
            Select(0);
            // Must be set before the map is built, which takes its parent and its scale from this
            // rectangle.
            minimapRect = e.minimapRectTrans;
            InitializeInStateMinimap();
            break;
        case FieldStateEventType::OnDisable:
            UnloadInstateMinimap();
            return;
        default:
            return;
    }
    EventAsync(UpdateCurrentPresetString(GetCurrentSelectedPreset_STRING()));
}

void FieldPresetController::InitializeInStateMinimap() {
    // A map shown again replaces its dots rather than piling new ones over them.
    UnloadInstateMinimap();
    isMinimapVisible = true;
    std::shared_ptr<engine::ObjectTemplate> tpl;
    EventAsync(Data::AssetInfo::LoadPrefabEvent(
        "uiprefabs", kMarkerTemplate, [&](std::shared_ptr<engine::ObjectTemplate> t) { tpl = t; }));
    engine::RectTransform* map = minimapRect.get();
    if (!tpl) {
        engine::Debug::LogError("Marker Prefab for minimap not found... this should never happen");
    } else if (map) {
        // Dots are added in the order of players, since Update pairs them by index.
        for (IActor* a : players) {
            engine::GameObject* dot = engine::Instantiate(*tpl, map);
            if (!dot) continue;
            engine::Color colour{1, 1, 1, 0.8f};
            // A null player is treated as an umpire only to reach the default colour, a
            // translucent white.
            switch (a ? static_cast<CricketerType>(a->GetActorType()) : CricketerType::Umpire) {
                case CricketerType::Bowler:
                    colour = {1, 0, 0, 1};
                    break;
                case CricketerType::Batsman:
                case CricketerType::Runner:
                    colour = {0, 1, 0, 1};
                    break;
                case CricketerType::Keeper:
                    colour = {0, 0, 1, 1};
                    break;
                default:
                    break;
            }
            if (auto* image = dot->GetComponent<engine::Image>()) image->SetColor(colour);
            // The cast gives null when the dot has no RectTransform. The entry is still added,
            // which keeps the indices in step, and Update passes over it.
            minimapDots.emplace_back(dynamic_cast<engine::RectTransform*>(dot->transform()));
        }
    }
    // Dividing by 2.1 rather than 2 keeps a player on the boundary just inside the map: a width of
    // 210 gives 100, while the edge lies at 105.
    if (map) miniMapScale = map->rect().width / 2.1f;
}

void FieldPresetController::UnloadInstateMinimap() {
    // Stops Update from placing dots; the flag is set again when a map is built.
    isMinimapVisible = false;
    for (auto& dot : minimapDots)
        if (auto* d = dot.get()) engine::Destroy(d->gameObject());
    minimapDots.clear();
}

void FieldPresetController::OnPresetChange(FieldPresetChangeEvent& e) {
    ChangeFieldPresetToIndex(e.selectedFieldPreset);
}

void FieldPresetController::OnGetIndex(GetCurrentPresetIndexEvent& e) {
    if (e.callback) e.callback(currentSelectedPreset);
}

// Gives null when the template does not load, so callers test the result. The new object has no
// parent.
engine::GameObject* FieldPresetController::Spawn(const std::string& path) {
    std::shared_ptr<engine::ObjectTemplate> tpl;
    EventAsync(Data::AssetInfo::LoadPrefabEvent(
        "CommonResources", path, [&](std::shared_ptr<engine::ObjectTemplate> t) { tpl = t; }));
    return tpl ? engine::Instantiate(*tpl) : nullptr;
}

// Builds the editor's objects when the state is entered. EditorOff has to run before the next
// call, because the object pointers are simply overwritten here.
void FieldPresetController::EditorOn() {
    // The panel is remembered so that EditorOff can show it again.
    if (!bannerPanel)
        if (auto* b = engine::GameObject::Find("BannerPanel")) bannerPanel = b;
    if (bannerPanel) bannerPanel->SetActive(false);
    groundPlane = Spawn("CommonResources/Player/pfGroundPlane");
    nonPlaceble = Spawn("CommonResources/Player/NonPlaceble");
    if (!nonPlaceble) {
        engine::Debug::LogError("Fielder Preset Non placable Object not found");
    } else {
        nonPlaceble->transform()->SetPosition({0, 0.001f, 0});
        if (auto* r = nonPlaceble->GetComponentInChildren<engine::MeshRenderer>(true))
            r->material()->color = {1, 0, 0, 0.3f};
        // Starts hidden; ValidatePosition shows it while a fielder is being pushed out of the
        // strip.
        nonPlaceble->SetActive(false);
    }
    mousePosObject = Spawn("CommonResources/Player/MousePos");
    if (mousePosObject) {
        mouseObjLine = mousePosObject->GetComponentInChildren<engine::LineRenderer>(true);
        if (mouseObjLine) mouseObjLine->startColor = mouseObjLine->endColor = {0, 1, 0, 0.5f};
        mousePosObject->SetActive(false);
    }
    for (IActor* f : fielders) {
        auto* m = Spawn("CommonResources/Player/pfFieldMarker");
        if (!m) continue;
        // As a child of the fielder, the marker follows each correction of his position. It sits
        // 0.1 above him and is turned 90 degrees about x to lie flat.
        m->transform()->SetParent(f->transform(), false);
        m->transform()->SetLocalPosition({0, 0.1f, 0});
        m->transform()->SetLocalEulerAngles({90, 0, 0});
        auto* marker = m->GetOrAddComponent<FieldMarker>();
        // Both links are needed before the marker can do anything: without them it neither starts
        // a drag nor corrects a position.
        marker->fielder = f;
        marker->controller = this;
        fieldMarkers.push_back(marker);
    }
}

// Undoes EditorOn without saving: a dragged position not confirmed with Done does not reach the
// manual preset.
void FieldPresetController::EditorOff() {
    if (bannerPanel) bannerPanel->SetActive(true);
    for (engine::GameObject** go : {&groundPlane, &nonPlaceble, &mousePosObject})
        if (*go) {
            engine::Destroy(*go);
            *go = nullptr;
        }
    // The line belongs to the object destroyed above. Clearing the pointer turns the two line
    // setters into no-ops until the editor opens again.
    mouseObjLine = nullptr;
    for (FieldMarker* m : fieldMarkers) engine::Destroy(m->gameObject());
    fieldMarkers.clear();
}

void FieldPresetController::SetNonPlacebleVisibility(bool value) {
    if (nonPlaceble) nonPlaceble->SetActive(value);
}

void FieldPresetController::SetMousePosObjectVisibility(bool value) {
    if (mousePosObject) mousePosObject->SetActive(value);
}

void FieldPresetController::SetMouseObjStartPos(const engine::Vector3& start) {
    if (!mouseObjLine) return;
    // The line needs two points before either index can be set, and either setter may be the first
    // to run.
    if (mouseObjLine->positionCount() < 2) mouseObjLine->SetPositionCount(2);
    mouseObjLine->SetPosition(0, start);
}

void FieldPresetController::SetMouseObjEndPos(const engine::Vector3& end) {
    if (!mouseObjLine) return;
    if (mouseObjLine->positionCount() < 2) mouseObjLine->SetPositionCount(2);
    mouseObjLine->SetPosition(1, end);
}

void FieldPresetController::Update() {
    if (!isMinimapVisible) return;
    // Until the ground is known, the field editor's own boundary scales the map.
    const float radius = fourRadius > 0.0f ? fourRadius : boundaryLength;
    // Stops at the shorter list, as players may have been added after the dots were made.
    for (size_t i = 0; i < minimapDots.size() && i < players.size(); ++i) {
        engine::RectTransform* dot = minimapDots[i].get();
        if (!dot || !players[i]) continue;
        const engine::Vector3 p = players[i]->transform()->position();
        // World x and z become map x and y. With a radius of 70 and a scale of 100, a player at x
        // = 35, z = -14 appears at (50, -20) from the dot's anchor.
        dot->SetAnchoredPosition(engine::Vector2(p.x, p.z) / radius * miniMapScale);
    }
}

}  // namespace cricket
