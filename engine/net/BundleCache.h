#pragma once
// Versioned cache of content bundles: zip archives downloaded by link, checked, and unpacked
// under the data folder by (name, version). Bundles hold data only; nothing in them runs.
#include <cstdint>
#include <future>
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
    std::future<void> unpack_;  // the worker unpacking the download
    bool unpacking_ = false;
    bool done_ = false;
    bool fromCache_ = false;
};

// What a bundle may weigh; a bundle over any of them is refused whole.
struct BundleLimits {
    uint64_t maxDownloadBytes = 64ull << 20;
    uint64_t maxUnpackedBytes = 256ull << 20;
    uint64_t maxEntries = 10000;
    // Largest ratio of unpacked to packed size of one entry (entries above 1 MiB unpacked).
    double maxCompressionRatio = 100.0;

    // The limits of "Engine/BundleLimits" among the built-in resources, the defaults for any
    // it does not give (logged when the file is there but unusable).
    static BundleLimits FromResources();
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

    // Limits applied to downloads and unpacking (read from the resources by Install).
    void SetLimits(const BundleLimits& limits) { limits_ = limits; }
    const BundleLimits& limits() const { return limits_; }

    // Downloads are unpacked on a worker thread and completed on the main thread.
    static int Unpacking();
    // Blocks up to maxMs until an unpack finishes (tests and tools that wait for loads).
    static bool WaitForUnpack(int maxMs);

    // Unpacks a zip file into dest; refuses absolute paths, ".." and links, and archives over
    // the limits. Returns "" or the reason it failed (dest is then left absent).
    static std::string Unpack(const std::string& zipPath, const std::string& dest,
                              const BundleLimits& limits = BundleLimits());
    static bool IsSafeEntryName(const std::string& name);
    // Removes a cached bundle folder (a folder outside the cache is left alone).
    void Discard(const std::string& folder);

private:
    BundleCache() = default;
    void Complete(const std::shared_ptr<BundleRequest>& r);
    void Fail(BundleRequest& r, const std::string& error);
    void Finish(BundleRequest& r, const std::string& failure, const std::string& tmpDir);

    std::string root_;
    std::vector<std::shared_ptr<BundleRequest>> pending_;
    int hookId_ = 0;
    int discardId_ = 0;
    BundleLimits limits_;
};

}  // namespace engine
