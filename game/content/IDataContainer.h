#pragma once
#include <memory>
#include <string>

#include "game/content/ContentReader.h"

namespace cricket {

class DataController;

// Base of the data containers: filled from their content bundle when it is loaded, else from
// the built-in resources, and answering their queries on the bus while registered.
class IDataContainer {
public:
    explicit IDataContainer(DataController* dataController) : Controller(dataController) {}
    virtual ~IDataContainer() = default;
    IDataContainer(const IDataContainer&) = delete;
    IDataContainer& operator=(const IDataContainer&) = delete;

    // Name of the bundle the container is filled from.
    virtual std::string AssetBundleKey() const = 0;
    virtual void ReadAssetBundle(const std::string& bundleName) = 0;
    virtual void ReadLocal() = 0;
    virtual void RegisterListners() = 0;
    virtual void DeRegisterListners() = 0;

    // An asset of class T from the built-in resources.
    template <class T>
    std::shared_ptr<T> LoadLocalContent(const std::string& path) {
        return ContentReader::LoadAssetType<T>(path);
    }

    int assetBundleVersion = 0;
    DataController* Controller = nullptr;
};

}  // namespace cricket
