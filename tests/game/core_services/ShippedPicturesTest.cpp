// Every picture that the shipped layouts, templates and store catalogue name is in the built-in
// resources and decodes: a missing one is drawn as a blank box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/Assets.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/content/ContentReader.h"

namespace cricket {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Pictures named in a document: image sprites and material textures of layouts and templates,
// item and category pictures of the store catalogue.
void Collect(const json& j, std::set<std::string>& names) {
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            const bool picture = key == "sprite" || key == "texture" || key == "ImageURL" ||
                                 key == "CategoryImageURL" || key == "boardTextures";
            if (picture && value.is_string() && !value.get<std::string>().empty())
                names.insert(value.get<std::string>());
            else if (picture && value.is_array())
                for (const auto& v : value)
                    if (v.is_string()) names.insert(v.get<std::string>());
            Collect(value, names);
        }
    } else if (j.is_array()) {
        for (const auto& v : j) Collect(v, names);
    }
}

TEST(ShippedPictures, EveryPictureTheLayoutsAndTheCatalogueNameLoads) {
    const char* shipped = std::getenv("CRICKET_RESOURCES");
    ASSERT_NE(shipped, nullptr);
    const fs::path resources = fs::path(shipped) / "resources";
    std::set<std::string> names;
    int documents = 0;
    for (const char* folder : {"UI Prefabs", "StadiumData", "CommonResources", "StoreData"})
        for (const auto& e : fs::recursive_directory_iterator(resources / folder)) {
            if (e.path().extension() != ".json") continue;
            std::ifstream in(e.path());
            const json j = json::parse(in, nullptr, false);
            ASSERT_FALSE(j.is_discarded()) << e.path();
            Collect(j, names);
            ++documents;
        }
    // The stadium screen's tiles are named by their place in its list of seven.
    for (int i = 1; i <= 7; ++i) names.insert("UI Prefabs/Stadiums/Stadium_" + std::to_string(i));
    ASSERT_GT(documents, 10);
    ASSERT_GT(names.size(), 60u) << "the store catalogue's pictures were not found";

    const std::string saved = engine::Paths::resources;
    engine::Paths::resources = shipped;
    engine::Assets::Reset();
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        auto image = ContentReader::LoadAssetType<engine::ImageData>(name);
        ASSERT_NE(image, nullptr) << "missing or unreadable";
        EXPECT_GT(image->width, 0);
        EXPECT_GT(image->height, 0);
    }
    engine::Assets::Reset();
    engine::Paths::resources = saved;
}

}  // namespace
}  // namespace cricket
