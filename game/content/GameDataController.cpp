/*
 * Builds the data containers, keeps them in one list and switches their event listeners on and off
 * together. Initialize fills the list, links the team container to the player container and then
 * sends the data-ready event; RegisterEvents and UnRegisterEvents walk the same list later. Adding
 * a container also registers its listeners, and removing it deregisters them.
 */
#include "game/content/GameDataController.h"

#include <algorithm>
#include <type_traits>
#include <typeindex>

#include "engine/log/Debug.h"
#include "game/base/TypeName.h"
#include "game/content/AssetDataController.h"
#include "game/content/ContentManager.h"
#include "game/content/PlayerDataContainer.h"
#include "game/content/StoreDataContainer.h"
#include "game/content/TeamDataContainer.h"
#include "game/core/ControllerRegistry.h"
#include "game/core/EventUtils.h"
#include "game/events/ApplicationEvents.h"

namespace cricket {

namespace {
// A type that does not derive from IDataContainer leaves the body empty at compile time, so
// nothing is loaded or added for it.
template <class T>
void AddContainer(GameDataController& c) {
    if constexpr (std::is_base_of_v<IDataContainer, T>)
        c.addIDataController(ContentManager::Instance().Load<T>(&c));
}
}  // namespace

void GameDataController::Initialize() {
    // While there is no container list yet this returns at once and sends no event, so the first
    // announcement is the one at the end.
    RegisterEvents();
    // Team data, player data, assets, store data, in this order.
    AddContainer<TeamDataContainer>(*this);
    AddContainer<PlayerDataContainer>(*this);
    AddContainer<AssetDataController>(*this);
    AddContainer<StoreDataContainer>(*this);
    // Team queries answer with the squads' player records.
    if (auto* teams = GetIDataContainers<TeamDataContainer>())
        teams->SetPlayerContainer(GetIDataContainers<PlayerDataContainer>());
    // Sent last, so a listener that queries from its handler finds the containers added and the
    // team container already linked.
    EventSync(GameEvents::DataInitializationDoneEvent(true));
}

void GameDataController::addIDataController(const std::shared_ptr<IDataContainer>& c) {
    if (!c) return;
    if (!dataContainers)
        dataContainers = std::make_unique<std::vector<std::shared_ptr<IDataContainer>>>();
    // Compares pointers, not classes: the same object is refused, but a second object of the same
    // class would be added.
    if (std::find(dataContainers->begin(), dataContainers->end(), c) != dataContainers->end()) {
        engine::Debug::Log("DataContainer, " + FullTypeName(typeid(*c)) + " already added !!");
        return;
    }
    dataContainers->push_back(c);
    c->RegisterListners();
}

void GameDataController::removeIDataController(const std::shared_ptr<IDataContainer>& c) {
    // Without a list the iterator is only a placeholder; the test below checks `dataContainers`
    // first and so never compares it.
    auto it = dataContainers ? std::find(dataContainers->begin(), dataContainers->end(), c)
                             : std::vector<std::shared_ptr<IDataContainer>>::iterator{};
    if (!dataContainers || !c || it == dataContainers->end()) {
        engine::Debug::Log("GameDataController - DataContainer, " +
                           (c ? FullTypeName(typeid(*c)) : std::string("null")) +
                           " is not present to remove !!");
        return;
    }
    dataContainers->erase(it);
    c->DeRegisterListners();
}

// Matches the exact dynamic class, so asking for a base class does not find a derived container.
// The first match in order of adding wins, and the raw pointer returned stays owned by the list.
IDataContainer* GameDataController::FindIDataContainer(const std::type_info& type) {
    if (dataContainers)
        for (auto& c : *dataContainers)
            if (std::type_index(typeid(*c)) == std::type_index(type)) return c.get();
    engine::Debug::Log("GameDataController - DataContainer, " + FullTypeName(type) +
                       " is not avilable. Returning null !!");
    return nullptr;
}

void GameDataController::RegisterEvents() {
    if (!dataContainers) return;
    for (auto& c : *dataContainers) c->RegisterListners();
    EventSync(GameEvents::DataInitializationDoneEvent(true));
}

void GameDataController::UnRegisterEvents() {
    if (!dataContainers) return;
    for (auto& c : *dataContainers) c->DeRegisterListners();
}

void RegisterGameDataController() { RegisterController<GameDataController>("GameDataController"); }

}  // namespace cricket
