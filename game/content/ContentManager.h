#pragma once
#include <memory>
#include <type_traits>

#include "engine/assets/Assets.h"
#include "game/content/IDataContainer.h"

namespace cricket {

class DataController;

// Creates data containers and fills each from its bundle when that bundle is loaded, else from
// the built-in resources.
class ContentManager {
public:
    static ContentManager& Instance() {
        static ContentManager instance;
        return instance;
    }

    template <class T>
    std::shared_ptr<T> Load(DataController* dataController) {
        static_assert(std::is_base_of_v<IDataContainer, T>);
        auto container = std::make_shared<T>(dataController);
        const std::string bundle = container->AssetBundleKey();
        if (!bundle.empty() && engine::Assets::IsBundleRegistered(bundle))
            container->ReadAssetBundle(bundle);
        else
            container->ReadLocal();
        return container;
    }

private:
    ContentManager() = default;
};

}  // namespace cricket
