/*
 * Keeps the one loaded catalogue and connects it to the store queries, which are answered between
 * RegisterListners and DeRegisterListners.
 */
#pragma once
// The store catalogue asset, handed out through the data queries of the store.
#include <memory>
#include <string>

#include "game/base/EventSubscriptions.h"
#include "game/content/IDataContainer.h"
#include "game/content/StoreData.h"
#include "game/events/DataQueryEvents.h"

namespace cricket {

class StoreDataContainer : public IDataContainer {
public:
    explicit StoreDataContainer(DataController* dataController = nullptr)
        : IDataContainer(dataController) {}

    std::string AssetBundleKey() const override { return StoreData::kBundle; }
    void ReadAssetBundle(const std::string& bundleName) override;
    void ReadLocal() override;
    void RegisterListners() override;
    void DeRegisterListners() override;

    void onGetCompleteStoreData(GameEvents::Data::StoreInfo::GetCompleteStoreData& e);
    void onGetItemImage(GameEvents::Data::StoreInfo::GetItemImage& e);

    // Null until a load succeeds. It is shared with whoever asks for the catalogue, so changes to
    // its rows would be seen by all of them.
    std::shared_ptr<StoreData> storeData;

private:
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
