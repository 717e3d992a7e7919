#pragma once
// A test panel for online matches: a tester composes the other side's delivery, shot and
// batsman movement packets by hand and sends them as the bowling and batting systems send
// theirs. The bowling controls show while the player's side bats, the shot controls while it
// bowls, at the two delivery steps where the other side acts. It is present only where scene or
// template data place it.
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/base/EventSubscriptions.h"
#include "game/base/MatchConsts.h"
#include "game/core/AliveToken.h"
#include "game/events/InMatchEvents.h"
#include "game/events/NetworkEvents.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Toggle;
}  // namespace engine

namespace cricket::Network {

class LocalBot : public engine::Component {
public:
    using BattingInfoPacket = GameEvents::NetworkEvents::BattingInfoPacket;
    using BowlingInfoPacket = GameEvents::NetworkEvents::BowlingInfoPacket;
    using BatsmanMovementPacket = GameEvents::NetworkEvents::BatsmanMovementPacket;

    LocalBot() = default;
    LocalBot(const LocalBot& o) : engine::Component(o), min(o.min), max(o.max) {}
    void ReadFields(const nlohmann::json& f) override;
    void Start() override;
    void OnDestroy() override;

    void OnSessionStartListener(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnGameStatelistener(GameEvents::FSMSubStateEvent& e);
    void OnClick(engine::Button* button);
    void OnValueChange(engine::Toggle* toggle, bool isOn);
    void OnSliderValueListener(engine::Slider* slider, float value);
    // Shot controls while the player bowls, bowling controls while the player bats.
    void EnablePanel(bool userBatting);

    bool isUserBatting = false;
    bool isMultiplayer = false;
    engine::GameObject* batPanel = nullptr;
    engine::GameObject* bowlingPanel = nullptr;
    std::shared_ptr<BattingInfoPacket> battingPack;
    std::shared_ptr<BowlingInfoPacket> bowlingPack;
    std::shared_ptr<BatsmanMovementPacket> batsmanMovePack;
    GamePlayStateType gameSubState = GamePlayStateType::None;
    // Corners of the pitch-marker area (x and z are used).
    engine::Vector3 min{0, 0, 0};
    engine::Vector3 max{0, 0, 0};

private:
    EventSubscriptions subscriptions_;
    AliveToken alive_;
};

}  // namespace cricket::Network
