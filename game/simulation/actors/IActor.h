#pragma once
// Base of every figure on the field: a scene component on an instantiated character template,
// driven by immediate orders (Command) and by staged per-state commands (Execute).
#include <any>
#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "game/core/StateCommand.h"

namespace cricket {

class IActor : public engine::Component {
public:
    virtual void Initialize() = 0;
    virtual int GetActorType() const = 0;
    virtual void SetPlayerType(int type) = 0;
    virtual void EnableShadows(bool isEnable) = 0;
    virtual std::shared_ptr<engine::Material> GetJersy() const { return nullptr; }
    virtual void SetJersy(std::shared_ptr<engine::Material> material) { (void)material; }
    virtual void Command(int commandType, const std::any& parameter) = 0;
    virtual void Execute(const IGameCommand& command) = 0;

    // First-frame start-up; players replace it with their creation step.
    void Start() override { Initialize(); }
};

}  // namespace cricket
