/*
 * Declares a data container that holds no asset data of its own: both read methods do nothing, and
 * its work is done by one handler per event type, bound and released through the subscription
 * list.
 */
#pragma once
// Answers the asset-load requests for the whole game through the content reader.
#include <string>

#include "game/base/EventSubscriptions.h"
#include "game/content/IDataContainer.h"
#include "game/events/AssetInfoEvents.h"

namespace cricket {

class AssetDataController : public IDataContainer {
public:
    using IDataContainer::IDataContainer;
    ~AssetDataController() override;

    std::string AssetBundleKey() const override { return std::string(); }
    void ReadAssetBundle(const std::string&) override {}
    void ReadLocal() override {}
    void RegisterListners() override;
    void DeRegisterListners() override;

    void LoadPrefabEventListner(GameEvents::Data::AssetInfo::LoadPrefabEvent& e);
    void LoadSpriteEventListner(GameEvents::Data::AssetInfo::LoadSpriteEvent& e);
    void LoadAnimatorControllerEventListner(
        GameEvents::Data::AssetInfo::LoadAnimatorControllerEvent& e);
    // Overloads told apart by the event type alone, so binding one needs a cast to the exact
    // signature.
    void LoadTextureEventListner(GameEvents::Data::AssetInfo::LoadTextureEvent& e);
    void LoadTextureEventListner(GameEvents::Data::AssetInfo::LoadTextAssetEvent& e);
    void LoadScriptableObjectEventListner(
        GameEvents::Data::AssetInfo::LoadScriptableObjectEvent& e);

private:
    // Filled by RegisterListners and emptied by DeRegisterListners, which the destructor also
    // calls.
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
