/*
 * Turns the buttons, toggles and sliders of a test panel into the packets that the other side of
 * an online match would send. Start builds one packet of each kind and hooks the controls found
 * below this object. From then on the control handlers edit those packets in place, and the Play
 * button or the Move slider posts them as events. The session event tells who bats, which decides
 * both the half of the panel that shows and the packet that Play sends. Packets are kept between
 * sends, so a value set for one ball still holds for the next.
 */
#include "game/online/LocalBot.h"

#include <map>

#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"

namespace cricket::Network {

using namespace GameEvents::NetworkEvents;

namespace {

// What a toggle turned on sets, by the toggle's name.
struct ToggleEffect {
    // Preset and Side are written to the bowling packet, Direction and Timing to the batting
    // packet.
    enum Field { Preset, Side, Direction, Timing } field;
    int value;
};

// Built on the first call. The keys must equal the toggles' object names letter for letter, spaces
// included; OnValueChange ignores a name that is not listed.
const std::map<std::string, ToggleEffect>& ToggleTable() {
    static const std::map<std::string, ToggleEffect> table = {
        {"P1", {ToggleEffect::Preset, 1}},
        {"P2", {ToggleEffect::Preset, 2}},
        {"P3", {ToggleEffect::Preset, 3}},
        {"P4", {ToggleEffect::Preset, 4}},
        {"P5", {ToggleEffect::Preset, 5}},
        {"Right", {ToggleEffect::Side, 1}},
        {"Left", {ToggleEffect::Side, 0}},
        {"U", {ToggleEffect::Direction, ToInt(SwipeDirection::Up)}},
        {"R", {ToggleEffect::Direction, ToInt(SwipeDirection::Right)}},
        {"D", {ToggleEffect::Direction, ToInt(SwipeDirection::Down)}},
        {"L", {ToggleEffect::Direction, ToInt(SwipeDirection::Left)}},
        {"UR", {ToggleEffect::Direction, ToInt(SwipeDirection::UpRight)}},
        {"UL", {ToggleEffect::Direction, ToInt(SwipeDirection::Upleft)}},
        {"DR", {ToggleEffect::Direction, ToInt(SwipeDirection::DownRight)}},
        {"DL", {ToggleEffect::Direction, ToInt(SwipeDirection::DownLeft)}},
        {"N", {ToggleEffect::Direction, ToInt(SwipeDirection::None)}},
        {"Early", {ToggleEffect::Timing, ToInt(ShotTiming::EARLY)}},
        {"Good", {ToggleEffect::Timing, ToInt(ShotTiming::GOOD)}},
        {"Perfect", {ToggleEffect::Timing, ToInt(ShotTiming::PERFECT)}},
        {"Late but good", {ToggleEffect::Timing, ToInt(ShotTiming::LATE_BUT_GOOD)}},
        {"Late", {ToggleEffect::Timing, ToInt(ShotTiming::LATE)}},
    };
    return table;
}

// Start may find no such child, so a null panel is skipped.
void Show(engine::GameObject* panel, bool on) {
    if (panel) panel->SetActive(on);
}

}  // namespace

void LocalBot::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "LocalBot", engine::FieldReader::Style::Layout);
    r("min", min)("max", max);
}

void LocalBot::Start() {
    subscriptions_.Add(this, &LocalBot::OnSessionStartListener);
    subscriptions_.Add(this, &LocalBot::OnGameStatelistener);
    battingPack = std::make_shared<BattingInfoPacket>();
    // Lies within the reach of the Move slider: it is what a slider value of 0.75 gives (0.75 *
    // 0.4 - 0.2).
    battingPack->pos_x = 0.1f;
    bowlingPack = std::make_shared<BowlingInfoPacket>();
    batsmanMovePack = std::make_shared<BatsmanMovementPacket>();
    batPanel = Utils::FindChildGameObject(transform(), "BattingPanel", true);
    bowlingPanel = Utils::FindChildGameObject(transform(), "BowlingPanel", true);
    Show(batPanel, false);
    Show(bowlingPanel, false);
    // The listeners hold a raw this, so they test this token first; a control that outlives the
    // component then does nothing.
    std::weak_ptr<int> alive = alive_.weak();
    for (auto* b : gameObject()->GetComponentsInChildren<engine::Button>(true))
        b->onClick.AddListener([this, alive, b] {
            if (!alive.expired()) OnClick(b);
        });
    for (auto* t : gameObject()->GetComponentsInChildren<engine::Toggle>(true))
        t->onValueChanged.AddListener([this, alive, t](bool on) {
            if (!alive.expired()) OnValueChange(t, on);
        });
    for (auto* s : gameObject()->GetComponentsInChildren<engine::Slider>(true))
        s->onValueChanged.AddListener([this, alive, s](float v) {
            if (!alive.expired()) OnSliderValueListener(s, v);
        });
}

void LocalBot::OnDestroy() { subscriptions_.Clear(); }

// Until this event arrives isUserBatting is false, which means the shot panel shows and Play sends
// the batting packet.
void LocalBot::OnSessionStartListener(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
    isUserBatting = e.isUserTeamBatting;
    isMultiplayer = e.isMultiplayer;
}

void LocalBot::OnGameStatelistener(GameEvents::FSMSubStateEvent& e) {
    // Sub-state numbers are read as GamePlayStateType under the GamePlay main state alone, so in
    // other main states the number is not cast.
    if (e.mainState != ToInt(InGameStateType::GamePlay)) {
        gameSubState = GamePlayStateType::None;
        return;
    }
    gameSubState = static_cast<GamePlayStateType>(e.subState);
    if (gameSubState == GamePlayStateType::MarkerPlacement ||
        gameSubState == GamePlayStateType::TapToContinue) {
        Show(batPanel, !isUserBatting);
        Show(bowlingPanel, isUserBatting);
    } else {
        // The shot panel is left as it was, so a shot can still be composed after the marker step.
        Show(bowlingPanel, false);
    }
}

void LocalBot::EnablePanel(bool userBatting) {
    Show(batPanel, !userBatting);
    Show(bowlingPanel, userBatting);
}

void LocalBot::OnSliderValueListener(engine::Slider* slider, float value) {
    if (!slider || !bowlingPack) return;
    const std::string& name = slider->gameObject()->name;
    // A linear map: value 0 gives min.x and 1 gives max.x. With corners -1 and 1, a value of 0.75
    // gives 0.5. Nothing is clamped here.
    if (name == "marker_x") {
        bowlingPack->marker_x = min.x + (max.x - min.x) * value;
    } else if (name == "marker_z") {
        bowlingPack->marker_z = min.z + (max.z - min.z) * value;
    } else if (name == "speed") {
        // The cast drops the fraction: 0.756 becomes 75.
        bowlingPack->speed = static_cast<int>(value * 100);
    } else if (name == "spin") {
        bowlingPack->spin = static_cast<int>(value * 100);
    } else if (name == "Move") {
        // Maps 0, 0.5 and 1 to -0.2, 0 and 0.2. The movement goes out at once, without Play, and
        // the batting packet takes the same position so that the next shot agrees with it.
        battingPack->pos_x = batsmanMovePack->pos_x = value * 0.4f - 0.2f;
        EventAsync(SendNetworkPacketEvent(batsmanMovePack));
    }
}

void LocalBot::OnValueChange(engine::Toggle* toggle, bool isOn) {
    if (!toggle || !battingPack) return;
    // A toggle going off writes nothing, so the last one turned on decides the field.
    if (isOn) {
        auto it = ToggleTable().find(toggle->gameObject()->name);
        if (it != ToggleTable().end()) {
            const int v = it->second.value;
            switch (it->second.field) {
                case ToggleEffect::Preset:
                    bowlingPack->preset = v;
                    break;
                case ToggleEffect::Side:
                    bowlingPack->side = v;
                    break;
                case ToggleEffect::Direction:
                    battingPack->swipeDirection = v;
                    break;
                case ToggleEffect::Timing:
                    battingPack->timing = v;
                    break;
            }
        }
    }
    engine::Debug::Log("Timing: " + std::to_string(battingPack->timing) +
                       ", Direction : " + std::to_string(battingPack->swipeDirection));
}

void LocalBot::OnClick(engine::Button* button) {
    if (!button || !bowlingPack || button->gameObject()->name != "Play") return;
    // While the user bats the other side bowls, so the packet to imitate is the delivery;
    // otherwise it is the shot.
    if (isUserBatting)
        EventAsync(SendNetworkPacketEvent(bowlingPack));
    else
        EventAsync(SendNetworkPacketEvent(battingPack));
}

}  // namespace cricket::Network
