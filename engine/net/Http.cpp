/*
 * Runs HTTP transfers without blocking, on one curl multi handle shared by all requests. Send
 * configures an easy handle and adds it to that handle, and Pump, called from a frame hook or from
 * PumpFor, moves the data along and passes ended transfers to Finish. Finish sets the status and
 * error, closes the body file and drops the request from the running list. Nothing here takes a
 * lock, so sending, pumping and aborting belong on one thread.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/log/Debug.h"
#include "engine/net/BundleCache.h"
#include "engine/runtime/Engine.h"

namespace engine {

struct HttpRequest::Impl {
    CURL* easy = nullptr;
    std::FILE* out = nullptr;  // body file, when the body goes to disk
    curl_slist* headers = nullptr;
    char errbuf[CURL_ERROR_SIZE] = {0};
    // A deliberate cycle, set when the transfer has been added and broken by Finish, so a caller
    // may drop its pointer while curl still uses the request.
    std::shared_ptr<HttpRequest> self;  // keeps the request alive while it runs
};

namespace {

struct Pump {
    CURLM* multi = nullptr;
    std::vector<std::shared_ptr<HttpRequest>> running;
    int hookId = 0;
    // A negative value means no override.
    int reachOverride = -1;
    Pump() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        if (const char* r = std::getenv("CRICKET_REACHABILITY"); r && *r)
            reachOverride = std::atoi(r);
    }
};

Pump& P() {
    static Pump* p = new Pump();
    return *p;
}

}  // namespace

size_t HttpRequest::OnBody(char* ptr, size_t size, size_t n, void* user) {
    auto* req = static_cast<HttpRequest*>(user);
    size_t bytes = size * n;
    // Counts received bytes, so the limit holds even if the server declares no length. With a
    // limit of 100 and 90 received, a block of 20 is refused whole.
    if (req->maxBytes_ && req->received_ + bytes > req->maxBytes_) {
        req->tooLarge_ = true;
        // Any count other than bytes makes curl fail with a write error; tooLarge_ lets Finish
        // give the real reason.
        return 0;  // stops the transfer
    }
    req->received_ += bytes;
    if (req->impl_->out) return std::fwrite(ptr, 1, bytes, req->impl_->out);
    req->body_.insert(req->body_.end(), ptr, ptr + bytes);
    return bytes;
}

namespace {

size_t OnHeader(char* ptr, size_t size, size_t n, void* user) {
    auto* headers = static_cast<std::map<std::string, std::string>*>(user);
    // curl passes one header line per call, without a terminating null.
    std::string line(ptr, size * n);
    // The status line and the blank last line have no colon and are ignored. Only the first colon
    // splits, so values may contain more; a repeated header keeps its last value.
    auto colon = line.find(':');
    if (colon != std::string::npos) {
        std::string key = line.substr(0, colon);
        std::transform(key.begin(), key.end(), key.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        std::string value = line.substr(colon + 1);
        auto b = value.find_first_not_of(" \t");
        auto e = value.find_last_not_of(" \t\r\n");
        (*headers)[key] = b == std::string::npos ? "" : value.substr(b, e - b + 1);
    }
    return size * n;
}

}  // namespace

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url) {
    std::shared_ptr<HttpRequest> r(new HttpRequest());
    r->url_ = url;
    return r;
}

std::shared_ptr<HttpRequest> HttpRequest::Post(const std::string& url, const std::string& body,
                                               const std::string& contentType) {
    std::shared_ptr<HttpRequest> r(new HttpRequest());
    r->url_ = url;
    r->method_ = Method::Post;
    r->requestBody_ = body;
    if (!contentType.empty()) r->requestHeaders_["Content-Type"] = contentType;
    return r;
}

// impl_ is null if the request was never sent. The easy handle goes before the header list,
// because it refers to that list.
HttpRequest::~HttpRequest() {
    if (impl_) {
        if (impl_->out) std::fclose(impl_->out);
        if (impl_->easy) curl_easy_cleanup(impl_->easy);
        if (impl_->headers) curl_slist_free_all(impl_->headers);
        delete impl_;
    }
}

void HttpRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    requestHeaders_[name] = value;
}

std::shared_ptr<HttpRequest> HttpRequest::Send() {
    // Needs an owning shared_ptr, which Get and Post provide. Failures below throw nothing: they
    // end the request through Finish, so callers check it after Send as well.
    auto self = shared_from_this();
    if (started_) return self;
    started_ = true;
    impl_ = new Impl();
    CURL* e = curl_easy_init();
    impl_->easy = e;
    if (!e) {
        Finish(CURLE_FAILED_INIT, "cannot create a transfer");
        return self;
    }
    curl_easy_setopt(e, CURLOPT_URL, url_.c_str());
    // Only web schemes: a downloaded link must not reach files or other protocols.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects have a protocol list of their own, so the restriction is set twice.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    // Keeps curl from using signals for timeouts, which is unsuitable in a program with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    if (!downloadFile_.empty()) {
        impl_->out = std::fopen(downloadFile_.c_str(), "wb");
        if (!impl_->out) {
            Finish(CURLE_WRITE_ERROR, ("cannot write " + downloadFile_).c_str());
            return self;
        }
    }
    // Lets curl refuse a file whose declared size is too large before the body arrives; OnBody
    // covers the rest.
    if (maxBytes_)
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes_));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpRequest::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &responseHeaders_);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, impl_->errbuf);
    // Pump gets from the curl handle back to the request through this pointer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, this);
    // 1.5 seconds become 1500 ms; 0 leaves the whole transfer without a time limit.
    if (timeout_ > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_ * 1000));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
    if (method_ == Method::Post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // curl does not copy this data, so requestBody_ must stay unchanged until the transfer
        // ends. The explicit size allows null bytes in it.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, requestBody_.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(requestBody_.size()));
    }
    for (auto& [k, v] : requestHeaders_)
        impl_->headers = curl_slist_append(impl_->headers, (k + ": " + v).c_str());
    if (impl_->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, impl_->headers);
    CURLMcode mc = curl_multi_add_handle(P().multi, e);
    if (mc != CURLM_OK) {
        Finish(CURLE_FAILED_INIT, curl_multi_strerror(mc));
        return self;
    }
    // Set only after the handle was accepted: the early exits above never create the cycle.
    impl_->self = self;
    P().running.push_back(self);
    return self;
}

void HttpRequest::Abort() {
    if (done_) return;
    // Taken off the multi handle first, so curl makes no more callbacks for a finished request.
    if (impl_ && impl_->easy) curl_multi_remove_handle(P().multi, impl_->easy);
    Finish(CURLE_ABORTED_BY_CALLBACK, "Request aborted");
}

void HttpRequest::Finish(int code, const char* curlError) {
    if (done_) return;
    done_ = true;
    if (impl_ && impl_->easy) {
        curl_easy_getinfo(impl_->easy, CURLINFO_RESPONSE_CODE, &status_);
        curl_off_t v = 0;
        if (curl_easy_getinfo(impl_->easy, CURLINFO_SIZE_DOWNLOAD_T, &v) == CURLE_OK)
            dlNow_ = double(v);
    }
    if (impl_ && impl_->out) {
        // Closing flushes the last bytes, so a full disk may show up only here and turns success
        // into an error. It also completes the file before anyone told of the end reads it.
        if (std::fclose(impl_->out) != 0 && code == CURLE_OK) code = CURLE_WRITE_ERROR;
        impl_->out = nullptr;
    }
    // Comes first because curl reports a transfer stopped by OnBody as a plain write error.
    if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
        error_ = "download larger than " + std::to_string(maxBytes_) + " bytes: refused";
    } else if (code != CURLE_OK) {
        error_ =
            (curlError && *curlError) ? curlError : curl_easy_strerror(static_cast<CURLcode>(code));
    } else if (status_ >= 400) {
        // For curl a 404 is a successful transfer, so statuses from 400 up are made errors here.
        error_ = "HTTP/1.1 " + std::to_string(status_);
    }
    auto& run = P().running;
    run.erase(std::remove_if(run.begin(), run.end(), [&](auto& r) { return r.get() == this; }),
              run.end());
    // Must stay the last step: this may drop the final reference and destroy the request.
    if (impl_) impl_->self.reset();
}

float HttpRequest::progress() const {
    if (done_) return 1.0f;
    if (!impl_ || !impl_->easy) return 0.0f;
    curl_off_t now = 0, total = 0;
    curl_easy_getinfo(impl_->easy, CURLINFO_SIZE_DOWNLOAD_T, &now);
    curl_easy_getinfo(impl_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // The total is unknown until the server declares a length, and progress stays 0 without one.
    if (total <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(now) / static_cast<float>(total));
}

float HttpRequest::uploadProgress() const {
    if (done_) return 1.0f;
    if (!impl_ || !impl_->easy || requestBody_.empty()) return 0.0f;
    curl_off_t now = 0;
    curl_easy_getinfo(impl_->easy, CURLINFO_SIZE_UPLOAD_T, &now);
    return std::min(1.0f, static_cast<float>(now) / static_cast<float>(requestBody_.size()));
}

std::string HttpRequest::GetResponseHeader(const std::string& name) const {
    // OnHeader stores keys in lower case, so "Content-Type" and "content-type" find the same
    // value. A missing header and an empty one both give "".
    std::string key = name;
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    auto it = responseHeaders_.find(key);
    return it == responseHeaders_.end() ? std::string() : it->second;
}

void Http::Install() {
    auto& p = P();
    auto& eng = Engine::Instance();
    if (p.hookId) eng.RemoveHook(p.hookId);
    p.hookId = eng.AddHook(
        FramePhase::Input, [] { Http::Pump(); }, -100);
}

void Http::Pump() {
    auto& p = P();
    if (p.running.empty()) return;
    int still = 0;
    curl_multi_perform(p.multi, &still);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(p.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        HttpRequest* req = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &req);
        // Copied out first, because msg is no longer valid once its handle is removed.
        CURLcode code = msg->data.result;
        curl_multi_remove_handle(p.multi, msg->easy_handle);
        if (req) {
            // Finish resets the request's reference to itself; this one keeps it alive until the
            // call has returned.
            auto keep = req->impl_ ? req->impl_->self : nullptr;
            req->Finish(code, req->impl_ ? req->impl_->errbuf : nullptr);
        }
    }
}

int Http::Running() { return static_cast<int>(P().running.size()); }

// Waits up to maxMs for network activity and then pumps once, so callers waiting for a whole
// request have to repeat it.
void Http::PumpFor(int maxMs) {
    auto& p = P();
    if (p.running.empty()) {
        // Nothing on the wire: a bundle may still be unpacking on its worker.
        BundleCache::WaitForUnpack(maxMs);
        return;
    }
    int fds = 0;
    curl_multi_poll(p.multi, nullptr, 0, maxMs, &fds);
    Pump();
}

Http::Reachability Http::internetReachability() {
    int o = P().reachOverride;
    // Values above 2 count as 2. A negative one falls through to the interface list.
    if (o >= 0) return static_cast<Reachability>(std::clamp(o, 0, 2));
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return Reachability::NotReachable;
    bool up = false;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        // An interface may have no address at all, so that is tested before the family is read.
        // Only one that is up, running and not loopback counts; no packet is sent to test the
        // connection.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) ||
            !(a->ifa_flags & IFF_RUNNING))
            continue;
        int fam = a->ifa_addr->sa_family;
        if (fam == AF_INET || fam == AF_INET6) {
            up = true;
            break;
        }
    }
    freeifaddrs(list);
    return up ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable;
}

void Http::SetReachabilityOverride(int value) { P().reachOverride = value; }

}  // namespace engine
