#include "engine/net/BundleCache.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ObjectBuilder.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// Names become folder names: keep them to a plain safe alphabet.
bool IsSafeComponent(const std::string& s) {
    if (s.empty() || s == "." || s == ".." || s.size() > 128) return false;
    return std::all_of(s.begin(), s.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == ' ';
    });
}

const char* kDataExtensions[] = {".json", ".png", ".jpg",   ".jpeg",
                                 ".txt",  ".wav", ".bytes", ".csv"};

bool IsDataFile(const std::string& name) {
    std::string ext = fs::path(name).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return std::any_of(std::begin(kDataExtensions), std::end(kDataExtensions),
                       [&](const char* e) { return ext == e; });
}

}  // namespace

float BundleRequest::progress() const {
    if (done_) return 1.0f;
    return http_ ? http_->progress() * 0.99f : 0.0f;
}

BundleCache& BundleCache::Instance() {
    static BundleCache* c = new BundleCache();
    return *c;
}

void BundleCache::SetRoot(const std::string& root) { root_ = root; }

std::string BundleCache::root() const {
    return root_.empty() ? Paths::dataDir + "/bundles" : root_;
}

std::string BundleCache::FolderOf(const std::string& name, const std::string& version) const {
    return root() + "/" + name + "/" + version;
}

bool BundleCache::IsCached(const std::string& name, const std::string& version) const {
    if (!IsSafeComponent(name) || !IsSafeComponent(version)) return false;
    std::error_code ec;
    return fs::is_directory(FolderOf(name, version), ec);
}

void BundleCache::ClearAll() {
    std::error_code ec;
    fs::remove_all(root(), ec);
}

std::shared_ptr<BundleRequest> BundleCache::Load(const std::string& name, const std::string& url,
                                                 const std::string& version, float timeoutSeconds) {
    auto r = std::make_shared<BundleRequest>();
    r->name_ = name;
    r->url_ = url;
    r->version_ = version;
    if (!IsSafeComponent(name) || !IsSafeComponent(version)) {
        r->error_ = "Bundle name or version is not a plain name: '" + name + "' '" + version + "'";
        Debug::LogError(r->error_);
        r->done_ = true;
        return r;
    }
    if (IsCached(name, version)) {
        r->fromCache_ = true;
        r->folder_ = FolderOf(name, version);
    } else {
        r->http_ = HttpRequest::Get(url);
        r->http_->SetTimeout(timeoutSeconds);
        r->http_->Send();
    }
    pending_.push_back(r);
    return r;
}

void BundleCache::Install() {
    auto& c = Instance();
    auto& eng = Engine::Instance();
    if (!c.discardId_)
        c.discardId_ = Assets::AddDiscardListener(
            [](const std::string&, const std::string& folder) { Instance().Discard(folder); });
    if (c.hookId_) eng.RemoveHook(c.hookId_);
    c.pending_.clear();
    c.hookId_ = eng.AddHook(
        FramePhase::Input, [] { BundleCache::Instance().Update(); }, -50);
}

void BundleCache::Update() {
    if (pending_.empty()) return;
    auto pending = pending_;
    for (auto& r : pending) {
        if (r->fromCache_ || (r->http_ && r->http_->isDone())) Complete(*r);
    }
    pending_.erase(
        std::remove_if(pending_.begin(), pending_.end(), [](auto& r) { return r->done_; }),
        pending_.end());
}

void BundleCache::Complete(BundleRequest& r) {
    if (r.fromCache_) {
        r.done_ = true;
        return;
    }
    auto& http = *r.http_;
    if (!http.succeeded()) {
        r.error_ = "Bundle '" + r.name_ + "' download failed: " + http.error();
        Debug::LogError(r.error_);
        r.done_ = true;
        return;
    }
    std::error_code ec;
    fs::create_directories(root() + "/" + r.name_, ec);
    std::string tmpZip = root() + "/" + r.name_ + "/." + r.version_ + ".download";
    std::string tmpDir = root() + "/" + r.name_ + "/." + r.version_ + ".unpack";
    {
        std::ofstream out(tmpZip, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(http.data().data()),
                  static_cast<std::streamsize>(http.data().size()));
        if (!out) {
            r.error_ = "Bundle '" + r.name_ + "' cannot be written to the cache";
            Debug::LogError(r.error_);
            fs::remove(tmpZip, ec);
            r.done_ = true;
            return;
        }
    }
    fs::remove_all(tmpDir, ec);
    std::string why = Unpack(tmpZip, tmpDir);
    fs::remove(tmpZip, ec);
    if (!why.empty()) {
        r.error_ = "Bundle '" + r.name_ + "' rejected: " + why;
        Debug::LogError(r.error_);
        fs::remove_all(tmpDir, ec);
        r.done_ = true;
        return;
    }
    std::string final = FolderOf(r.name_, r.version_);
    fs::remove_all(final, ec);
    fs::rename(tmpDir, final, ec);
    if (ec) {
        r.error_ = "Bundle '" + r.name_ + "' cannot be stored: " + ec.message();
        Debug::LogError(r.error_);
        fs::remove_all(tmpDir, ec);
        r.done_ = true;
        return;
    }
    // Older versions of this bundle are no longer needed.
    for (auto& entry : fs::directory_iterator(root() + "/" + r.name_, ec)) {
        if (entry.path().filename() != r.version_) fs::remove_all(entry.path(), ec);
    }
    r.folder_ = final;
    r.done_ = true;
}

void BundleCache::Discard(const std::string& folder) {
    // Only a folder of this cache is removed; bundles registered from elsewhere are left.
    std::error_code ec;
    fs::path r = fs::weakly_canonical(root(), ec);
    if (ec) return;
    fs::path f = fs::weakly_canonical(folder, ec);
    if (ec) return;
    auto rel = f.lexically_relative(r);
    if (rel.empty() || *rel.begin() == ".." || rel == ".") return;
    fs::remove_all(f, ec);
    if (ec)
        Debug::LogError("Cached bundle '" + f.string() + "' cannot be removed: " + ec.message());
}

bool BundleCache::IsSafeEntryName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos || name.find(':') != std::string::npos)
        return false;
    fs::path p(name);
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}

std::string BundleCache::Unpack(const std::string& zipPath, const std::string& dest) {
    int err = 0;
    zip_t* za = zip_open(zipPath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!za) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, err);
        std::string msg = std::string("not a valid archive: ") + zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return msg;
    }
    std::error_code ec;
    fs::create_directories(dest, ec);
    zip_int64_t n = zip_get_num_entries(za, 0);
    std::string failure;
    for (zip_int64_t i = 0; i < n && failure.empty(); ++i) {
        zip_stat_t st;
        if (zip_stat_index(za, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            failure = "unreadable entry";
            break;
        }
        std::string name = st.name;
        if (!IsSafeEntryName(name)) {
            failure = "entry '" + name + "' leaves the bundle folder";
            break;
        }
        zip_uint8_t opsys = 0;
        zip_uint32_t attr = 0;
        if (zip_file_get_external_attributes(za, i, 0, &opsys, &attr) == 0 &&
            opsys == ZIP_OPSYS_UNIX) {
            unsigned mode = (attr >> 16) & 0170000;
            if (mode == 0120000) {
                failure = "entry '" + name + "' is a link";
                break;
            }
        }
        if (name.back() == '/') {
            fs::create_directories(fs::path(dest) / name, ec);
            continue;
        }
        if (!IsDataFile(name)) {
            Debug::LogWarning("Bundle entry '" + name + "' is not a data file: skipped");
            continue;
        }
        fs::path out = fs::path(dest) / name;
        fs::create_directories(out.parent_path(), ec);
        zip_file_t* zf = zip_fopen_index(za, i, 0);
        if (!zf) {
            failure = "entry '" + name + "' cannot be read";
            break;
        }
        std::ofstream o(out, std::ios::binary);
        char buf[65536];
        zip_int64_t got;
        zip_uint64_t total = 0;
        while ((got = zip_fread(zf, buf, sizeof buf)) > 0) {
            o.write(buf, got);
            total += static_cast<zip_uint64_t>(got);
        }
        zip_fclose(zf);
        if (got < 0 || ((st.valid & ZIP_STAT_SIZE) && total != st.size) || !o)
            failure = "entry '" + name + "' is damaged";
    }
    zip_discard(za);
    if (!failure.empty()) fs::remove_all(dest, ec);
    return failure;
}

}  // namespace engine
