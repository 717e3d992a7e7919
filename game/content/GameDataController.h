#pragma once
// Second application controller: creates the data containers and announces that game data
// is ready, at start-up and after every scene load.
#include <memory>
#include <typeinfo>
#include <vector>

#include "game/content/DataController.h"
#include "game/content/IDataContainer.h"

namespace cricket {

class GameDataController : public DataController {
public:
    std::unique_ptr<std::vector<std::shared_ptr<IDataContainer>>> dataContainers;

    void Initialize() override;
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    void addIDataController(const std::shared_ptr<IDataContainer>& container);
    void removeIDataController(const std::shared_ptr<IDataContainer>& container);
    IDataContainer* FindIDataContainer(const std::type_info& type) override;
};

void RegisterGameDataController();

}  // namespace cricket
