#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "CoreFixture.h"
#include "engine/assets/Assets.h"
#include "game/content/AssetDataController.h"
#include "game/content/ContentManager.h"
#include "game/content/ContentReader.h"
#include "game/content/ContentServices.h"
#include "game/core/CoreServices.h"

namespace cricket::testing {

// A data asset that only says which file it came from.
class ProbeAsset : public engine::DataAsset {
public:
    std::string tag;
    void ReadFields(const nlohmann::json& j) override { tag = j.value("tag", ""); }
};

// Built-in resources and bundles in a folder of their own, and the asset-load requests answered
// by an AssetDataController as the game data controller would make it.
class ContentFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        savedResources = engine::Paths::resources;
        root = dir / "content";
        engine::Paths::resources = root.string();
        engine::Assets::Reset();
        RegisterCoreServiceClasses();
        RegisterContentClasses();
        engine::Assets::RegisterDataClass<ProbeAsset>("ProbeAsset");
        ContentReader::SetGraphicsTierProbe([this] { return hd; });
        assets = ContentManager::Instance().Load<AssetDataController>(nullptr);
        assets->RegisterListners();
    }
    void TearDown() override {
        assets.reset();
        ContentReader::SetGraphicsTierProbe(nullptr);
        engine::Assets::Reset();
        engine::Paths::resources = savedResources;
        CoreFixture::TearDown();
    }

    void WriteFile(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // A probe asset among the built-in resources ("Folder/Name") or in a bundle folder.
    void Resource(const std::string& path, const std::string& tag) {
        WriteFile(root / "resources" / (path + ".json"),
                  R"({"_type": "ProbeAsset", "tag": ")" + tag + "\"}");
    }
    void BundleFile(const std::string& bundle, const std::string& file, const std::string& tag) {
        WriteFile(root / "bundles" / bundle / (file + ".json"),
                  R"({"_type": "ProbeAsset", "tag": ")" + tag + "\"}");
    }
    void LoadBundle(const std::string& bundle) {
        std::filesystem::create_directories(root / "bundles" / bundle);
        ASSERT_TRUE(engine::Assets::RegisterBundle(bundle, (root / "bundles" / bundle).string()));
    }
    static std::string Tag(const std::shared_ptr<engine::DataAsset>& a) {
        auto p = std::dynamic_pointer_cast<ProbeAsset>(a);
        return p ? p->tag : "<null>";
    }

    std::string savedResources;
    std::filesystem::path root;
    bool hd = false;
    std::shared_ptr<AssetDataController> assets;
};

}  // namespace cricket::testing
