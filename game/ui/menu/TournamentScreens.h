#pragma once
// The tournament's group stage: every group of the running tournament with its teams, shown
// before the player goes on to the fixtures ("Next").
#include <memory>
#include <vector>

#include "game/ui/framework/UIScreen.h"

namespace engine {
class GameObject;
}

namespace cricket {

class GroupInfo;

template <class T>
class GroupSelection : public UIScreen<T> {};

class GroupSelectionUI : public GroupSelection<MenuScreenID> {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // One block per group, one entry per team, in the tournament's order.
    void Build(const std::vector<std::shared_ptr<GroupInfo>>* groups);

    engine::GameObject* prefabGroup = nullptr;
    engine::GameObject* prefabSeries = nullptr;
    engine::GameObject* parent = nullptr;

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace cricket
