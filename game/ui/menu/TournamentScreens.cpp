#include "game/ui/menu/TournamentScreens.h"

#include "engine/assets/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "game/content/TeamData.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/events/DataQueryEvents.h"

namespace cricket {

using namespace GameEvents;
using Data::TeamInfo::GetTeamName;
using Data::TournamantInfo::GetTeamsByGroupEvent;

namespace {
engine::GameObject* Find(engine::GameObject* root, const std::string& name) {
    return root ? Utils::FindChildGameObject(root->transform(), name, true) : nullptr;
}
engine::Text* TextBelow(engine::GameObject* go) {
    return go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
}
}  // namespace

void GroupSelectionUI::Awake() {
    GroupSelection<MenuScreenID>::Awake();
    auto* go = gameObject();
    prefabGroup = Find(go, "GroupTemplate");
    prefabSeries = Find(go, "TeamEntryTemplate");
    parent = Find(go, "Groups");
    for (auto* t : {prefabGroup, prefabSeries})
        if (t) t->SetActive(false);
}

void GroupSelectionUI::OnEnable() {
    GroupSelection<MenuScreenID>::OnEnable();
    std::weak_ptr<int> alive = alive_;
    EventSync(std::make_shared<GetTeamsByGroupEvent>(
        [this, alive](std::vector<std::shared_ptr<GroupInfo>>* groups) {
            if (!alive.expired()) Build(groups);
        }));
}

void GroupSelectionUI::Build(const std::vector<std::shared_ptr<GroupInfo>>* groups) {
    if (!groups || !parent || !prefabGroup || !prefabSeries) return;
    for (const auto& g : *groups) {
        if (!g) continue;
        auto* block = engine::Instantiate(prefabGroup, parent->transform());
        if (!block) continue;
        block->name = g->name;
        block->SetActive(true);
        if (auto* t = TextBelow(Find(block, "GroupName"))) t->SetText(g->name);
        for (int16_t team : g->teamIndices) {
            auto* entry = engine::Instantiate(prefabSeries, block->transform());
            if (!entry) continue;
            entry->name = std::to_string(team);
            entry->SetActive(true);
            EventAsync(GetTeamName(team, [entry](const std::string& n) {
                if (auto* t = TextBelow(entry)) t->SetText(n);
            }));
        }
    }
}

void GroupSelectionUI::OnDisable() {
    if (parent) {
        auto* t = parent->transform();
        for (int i = t->childCount() - 1; i >= 0; --i)
            engine::DestroyImmediate(t->GetChild(i)->gameObject());
    }
    GroupSelection<MenuScreenID>::OnDisable();
}

}  // namespace cricket
