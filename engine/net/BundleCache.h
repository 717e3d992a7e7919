#pragma once
// Versioned cache of content bundles: zip archives downloaded by link, checked, and unpacked
// under the data folder by (name, version). Bundles hold data only; nothing in them runs.
#include <memory>
#include <string>
#include <vector>

#include "engine/net/Http.h"
#include "engine/routine/Routine.h"

namespace engine {

class BundleRequest : public AsyncOperation {
public:
    bool isDone() const override { return done_; }
    float progress() const override;
    const std::string& error() const { return error_; }
    bool succeeded() const { return done_ && error_.empty(); }
    // Folder holding the unpacked bundle once done.
    const std::string& folder() const { return folder_; }
    const std::string& name() const { return name_; }
    const std::string& version() const { return version_; }
    bool fromCache() const { return fromCache_; }

private:
    friend class BundleCache;
    std::string name_, url_, version_, folder_, error_;
    std::shared_ptr<HttpRequest> http_;
    bool done_ = false;
    bool fromCache_ = false;
};

class BundleCache {
public:
    static BundleCache& Instance();

    // Root folder of the cache (default: <data dir>/bundles).
    void SetRoot(const std::string& root);
    std::string root() const;

    // A cached (name, version) completes on the next frame without a download.
    std::shared_ptr<BundleRequest> Load(const std::string& name, const std::string& url,
                                        const std::string& version, float timeoutSeconds = 0);
    bool IsCached(const std::string& name, const std::string& version) const;
    std::string FolderOf(const std::string& name, const std::string& version) const;
    void ClearAll();

    // Installs the per-frame step (idempotent; again after Engine::Reset).
    static void Install();
    void Update();

    // Unpacks a zip file into dest; refuses absolute paths, ".." and links. Returns "" or
    // the reason it failed (dest is then left absent).
    static std::string Unpack(const std::string& zipPath, const std::string& dest);
    static bool IsSafeEntryName(const std::string& name);
    // Removes a cached bundle folder (a folder outside the cache is left alone).
    void Discard(const std::string& folder);

private:
    BundleCache() = default;
    void Complete(BundleRequest& r);

    std::string root_;
    std::vector<std::shared_ptr<BundleRequest>> pending_;
    int hookId_ = 0;
    int discardId_ = 0;
};

}  // namespace engine
