/*
 * Fetches zip bundles, unpacks them and keeps the result in root/name/version. Load queues a
 * request that is either cached already or downloading, and Update, run by the frame hook that
 * Install adds, hands it to Complete when it is ready. Complete starts Unpack on a worker thread,
 * which posts its result back to the main thread, where Finish moves the temporary folder into
 * place. The pending list and the requests' state are changed without a lock, so they belong to
 * the main thread; the mutex here guards just the worker counts.
 */
#include "engine/net/BundleCache.h"

#include <zip.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/MainThreadQueue.h"
#include "engine/scene/JsonParse.h"
#include "engine/scene/ObjectBuilder.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// Names become folder names: keep them to a plain safe alphabet.
bool IsSafeComponent(const std::string& s) {
    // "." and ".." pass the alphabet test below, yet as folder names they would point at the cache
    // folder itself or its parent.
    if (s.empty() || s == "." || s == ".." || s.size() > 128) return false;
    return std::all_of(s.begin(), s.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == ' ';
    });
}

const char* kDataExtensions[] = {".json", ".png", ".jpg",   ".jpeg",
                                 ".txt",  ".wav", ".bytes", ".csv"};

bool IsDataFile(const std::string& name) {
    // Lower case first, so "A.PNG" matches ".png". A name without an extension gives "" and is no
    // data file.
    std::string ext = fs::path(name).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return std::any_of(std::begin(kDataExtensions), std::end(kDataExtensions),
                       [&](const char* e) { return ext == e; });
}

}  // namespace

float BundleRequest::progress() const {
    if (done_) return 1.0f;
    // The download fills at most 0.99, because unpacking still follows: half a download shows
    // 0.495, and 1 appears only once done_ is set.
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
    // With an error code, a missing or unreadable folder gives false instead of an exception.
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
    // Checked before the two strings become part of a path. The request comes back already done
    // and is never queued, so the caller finds the error in it and not in a null pointer.
    if (!IsSafeComponent(name) || !IsSafeComponent(version)) {
        r->error_ = "Bundle name or version is not a plain name: '" + name + "' '" + version + "'";
        Debug::LogError(r->error_);
        r->done_ = true;
        return r;
    }
    // A cached request still goes through pending_, so it is not done when Load returns; Update
    // completes it.
    if (IsCached(name, version)) {
        r->fromCache_ = true;
        r->folder_ = FolderOf(name, version);
    } else {
        std::error_code ec;
        // Send opens the download file at once, so its folder has to exist by then.
        fs::create_directories(root() + "/" + name, ec);
        r->http_ = HttpRequest::Get(url);
        r->http_->SetTimeout(timeoutSeconds);
        // The leading dot marks a temporary name, which the clean-up of old versions in Finish
        // passes over.
        r->http_->SetDownloadFile(root() + "/" + name + "/." + version + ".download");
        r->http_->SetMaxBytes(limits_.maxDownloadBytes);
        r->http_->Send();
    }
    pending_.push_back(r);
    return r;
}

void BundleCache::Install() {
    auto& c = Instance();
    auto& eng = Engine::Instance();
    // The listener is added once and kept over repeated calls, while the frame hook below is
    // removed and added again.
    if (!c.discardId_)
        c.discardId_ = Assets::AddDiscardListener(
            [](const std::string&, const std::string& folder) { Instance().Discard(folder); });
    if (c.hookId_) eng.RemoveHook(c.hookId_);
    c.pending_.clear();
    c.limits_ = BundleLimits::FromResources();
    c.hookId_ = eng.AddHook(
        FramePhase::Input, [] { BundleCache::Instance().Update(); }, -50);
}

void BundleCache::Update() {
    if (pending_.empty()) return;
    // Load appends to pending_. Looping over a copy keeps the iterators valid should a call made
    // from Complete lead there.
    auto pending = pending_;
    for (auto& r : pending) {
        // The download of an unpacking request stays done, so without this test each frame would
        // start another worker for it.
        if (r->unpacking_ || r->done_) continue;
        if (r->fromCache_ || (r->http_ && r->http_->isDone())) Complete(r);
    }
    // Requests being unpacked stay in the list until Finish or Fail has set done_.
    pending_.erase(
        std::remove_if(pending_.begin(), pending_.end(), [](auto& r) { return r->done_; }),
        pending_.end());
}

namespace {

// Unpacks running on worker threads, so waiting tools and tests can wait for them.
struct Workers {
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0;
    // Only ever grows, so a waiter notices a finished unpack even if another starts at once:
    // running may go 1, 0, 1 while this goes from 4 to 5.
    int finished = 0;
};
Workers& W() {
    static Workers* w = new Workers();
    return *w;
}

}  // namespace

int BundleCache::Unpacking() {
    std::lock_guard lock(W().mutex);
    return W().running;
}

// Returns false at once when no worker runs, and also on timeout. True means that a worker has
// posted its result; the request is done only after the main thread has run that posted step.
bool BundleCache::WaitForUnpack(int maxMs) {
    auto& w = W();
    std::unique_lock lock(w.mutex);
    if (w.running == 0) return false;
    int seen = w.finished;
    return w.changed.wait_for(lock, std::chrono::milliseconds(maxMs),
                              [&] { return w.finished != seen; });
}

void BundleCache::Fail(BundleRequest& r, const std::string& error) {
    r.error_ = error;
    Debug::LogError(r.error_);
    r.done_ = true;
}

void BundleCache::Complete(const std::shared_ptr<BundleRequest>& req) {
    BundleRequest& r = *req;
    // Load has already filled in the folder, so there is nothing to download or unpack.
    if (r.fromCache_) {
        r.done_ = true;
        return;
    }
    auto& http = *r.http_;
    const std::string tmpZip = http.downloadFile();
    std::error_code ec;
    if (!http.succeeded()) {
        // A failed transfer can leave part of the body on disk.
        fs::remove(tmpZip, ec);
        return Fail(r, "Bundle '" + r.name_ + "' download failed: " + http.error());
    }
    const std::string tmpDir = root() + "/" + r.name_ + "/." + r.version_ + ".unpack";
    // Leftovers of an interrupted unpack would otherwise end up in the new bundle.
    fs::remove_all(tmpDir, ec);
    // Unpacking can take long: a worker does it, and the main thread finishes the request
    // (cache folder, log lines) when the worker hands the result back.
    r.unpacking_ = true;
    {
        // Counted before the worker starts, so WaitForUnpack cannot see zero between the launch
        // and the worker's first step.
        std::lock_guard lock(W().mutex);
        W().running++;
    }
    // The worker gets its own copy, since SetLimits may change the member meanwhile.
    BundleLimits limits = limits_;
    // Capturing req by value keeps the request alive even if the caller and pending_ let go of it.
    // The future is stored because the destructor of one returned by std::async blocks until the
    // work ends.
    r.unpack_ = std::async(std::launch::async, [req, tmpZip, tmpDir, limits] {
        std::string why = Unpack(tmpZip, tmpDir, limits);
        std::error_code ec;
        fs::remove(tmpZip, ec);
        // Posted before the counts change, so whoever WaitForUnpack wakes finds the result already
        // queued.
        MainThreadQueue::Post([req, why, tmpDir] {
            req->unpacking_ = false;
            // The worker's state holds this request: let it go (waits the moment the worker
            // needs to return).
            { auto done = std::move(req->unpack_); }
            BundleCache::Instance().Finish(*req, why, tmpDir);
        });
        auto& w = W();
        {
            std::lock_guard lock(w.mutex);
            w.running--;
            w.finished++;
        }
        w.changed.notify_all();
    });
}

// Runs on the main thread; an empty why means that tmpDir holds the complete bundle.
void BundleCache::Finish(BundleRequest& r, const std::string& why, const std::string& tmpDir) {
    std::error_code ec;
    if (!why.empty()) {
        fs::remove_all(tmpDir, ec);
        return Fail(r, "Bundle '" + r.name_ + "' rejected: " + why);
    }
    std::string final = FolderOf(r.name_, r.version_);
    // A rename onto a folder with content fails, so an earlier copy goes first. Both paths lie in
    // the same bundle folder, and the final name appears only after unpacking has ended, so
    // IsCached does not report a half-written bundle.
    fs::remove_all(final, ec);
    fs::rename(tmpDir, final, ec);
    if (ec) {
        std::string msg = ec.message();
        fs::remove_all(tmpDir, ec);
        return Fail(r, "Bundle '" + r.name_ + "' cannot be stored: " + msg);
    }
    // Older versions of this bundle are no longer needed.
    for (auto& entry : fs::directory_iterator(root() + "/" + r.name_, ec)) {
        auto n = entry.path().filename().string();
        // Dot names are spared because another version may be in progress: storing "2" deletes "1"
        // but leaves ".3.download".
        if (n != r.version_ && n.rfind('.', 0) != 0) fs::remove_all(entry.path(), ec);
    }
    r.folder_ = final;
    r.done_ = true;
}

BundleLimits BundleLimits::FromResources() {
    BundleLimits l;
    std::string path = Paths::resources + "/resources/Engine/BundleLimits.json";
    std::ifstream in(path);
    // A missing file is normal and gives the defaults without a log line.
    if (!in) return l;
    std::stringstream ss;
    ss << in.rdbuf();
    std::string why = "not an object";
    auto j = ParseJson(ss.str(), &why);
    if (!j.is_object()) {
        Debug::LogError("Bundle limits '" + path + "' are not usable (" + why +
                        "): the defaults are used");
        return l;
    }
    auto whole = [&](const char* key, uint64_t& field) {
        auto it = j.find(key);
        if (it == j.end()) return;
        // Negative numbers, fractions and 0 are refused. A 0 matters for the download limit,
        // because HttpRequest skips its size checks when its limit is 0.
        if (it->is_number_unsigned() && it->get<uint64_t>() > 0)
            field = it->get<uint64_t>();
        else
            Debug::LogError("Bundle limit '" + std::string(key) + "' in '" + path +
                            "' is not a positive whole number: the default is used");
    };
    whole("maxDownloadBytes", l.maxDownloadBytes);
    whole("maxUnpackedBytes", l.maxUnpackedBytes);
    whole("maxEntries", l.maxEntries);
    if (auto it = j.find("maxCompressionRatio"); it != j.end()) {
        if (it->is_number() && it->get<double>() >= 1)
            l.maxCompressionRatio = it->get<double>();
        else
            Debug::LogError("Bundle limit 'maxCompressionRatio' in '" + path +
                            "' is not a number of 1 or more: the default is used");
    }
    return l;
}

void BundleCache::Discard(const std::string& folder) {
    // Only a folder of this cache is removed; bundles registered from elsewhere are left.
    std::error_code ec;
    // Resolves links and ".." in both paths first, so the comparison below works on real
    // locations.
    fs::path r = fs::weakly_canonical(root(), ec);
    if (ec) return;
    fs::path f = fs::weakly_canonical(folder, ec);
    if (ec) return;
    auto rel = f.lexically_relative(r);
    // With root /d/bundles, /d/bundles/a/1 gives "a/1" and is removed. /d/other gives "../other"
    // and the root itself gives ".", and both are left alone.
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
    // Compares whole path parts, so "a..b" is accepted and "a/../b" is not.
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}

std::string BundleCache::Unpack(const std::string& zipPath, const std::string& dest,
                                const BundleLimits& limits) {
    int err = 0;
    // ZIP_CHECKCONS adds stricter consistency checks on opening, so a malformed archive can be
    // refused here.
    zip_t* za = zip_open(zipPath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!za) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, err);
        std::string msg = std::string("not a valid archive: ") + zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return msg;
    }
    std::error_code ec;
    zip_int64_t n = zip_get_num_entries(za, 0);
    // Stays empty while all is well; both loops stop as soon as it is set.
    std::string failure;
    // The whole archive is checked against the limits before anything is written; the sizes
    // it declares are checked again while writing.
    if (n < 0 || static_cast<uint64_t>(n) > limits.maxEntries)
        failure = "it has " + std::to_string(n) + " entries, more than the limit of " +
                  std::to_string(limits.maxEntries);
    uint64_t declared = 0;
    for (zip_int64_t i = 0; i < n && failure.empty(); ++i) {
        zip_stat_t st;
        // An entry that declares no size is passed over here; the count of bytes written limits it
        // in the second loop.
        if (zip_stat_index(za, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) continue;
        declared += st.size;
        // Declared sizes add up over the entries. The ratio test compares one entry: at a limit of
        // 100, 200 MiB packed into 1 MiB is refused. A packed size of 0 counts as 1.
        if (declared > limits.maxUnpackedBytes)
            failure =
                "it unpacks to more than " + std::to_string(limits.maxUnpackedBytes) + " bytes";
        else if (st.size > (1u << 20) && (st.valid & ZIP_STAT_COMP_SIZE) &&
                 static_cast<double>(st.size) >
                     limits.maxCompressionRatio *
                         static_cast<double>(std::max<uint64_t>(1, st.comp_size)))
            failure = std::string("entry '") + (st.name ? st.name : "?") +
                      "' is compressed beyond the ratio limit of " +
                      std::to_string(static_cast<int>(limits.maxCompressionRatio));
    }
    if (!failure.empty()) {
        zip_discard(za);
        return failure;
    }
    fs::create_directories(dest, ec);
    uint64_t written = 0;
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
        // For Unix entries the upper 16 bits hold the file mode. Masking leaves the file type, so
        // 0120777 becomes 0120000, a symbolic link, which could lead later writes out of dest.
        if (zip_file_get_external_attributes(za, i, 0, &opsys, &attr) == 0 &&
            opsys == ZIP_OPSYS_UNIX) {
            unsigned mode = (attr >> 16) & 0170000;
            if (mode == 0120000) {
                failure = "entry '" + name + "' is a link";
                break;
            }
        }
        // A trailing slash marks a folder. back() is valid because IsSafeEntryName has refused
        // empty names.
        if (name.back() == '/') {
            fs::create_directories(fs::path(dest) / name, ec);
            continue;
        }
        // A foreign file type is left out with a warning and does not fail the bundle.
        if (!IsDataFile(name)) {
            Debug::LogWarning("Bundle entry '" + name + "' is not a data file: skipped");
            continue;
        }
        fs::path out = fs::path(dest) / name;
        // Archives need not list their folders, so the parents are made here too.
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
            written += static_cast<uint64_t>(got);
            // Tested after each block, so an entry that lies about its size overshoots by at most
            // one buffer.
            if (written > limits.maxUnpackedBytes ||
                ((st.valid & ZIP_STAT_SIZE) && total > st.size))
                break;
        }
        zip_fclose(zf);
        // zip_fread gives 0 at the end and a negative value on a read error. After the early break
        // got is still positive, and the byte limit or the size mismatch then reports the failure.
        if (written > limits.maxUnpackedBytes)
            failure =
                "it unpacks to more than " + std::to_string(limits.maxUnpackedBytes) + " bytes";
        else if (got < 0 || ((st.valid & ZIP_STAT_SIZE) && total != st.size) || !o)
            failure = "entry '" + name + "' is damaged";
    }
    zip_discard(za);
    // Files written before the failure go too, so no partial bundle remains.
    if (!failure.empty()) fs::remove_all(dest, ec);
    return failure;
}

}  // namespace engine
