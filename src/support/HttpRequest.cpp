// Transfers on detached worker threads. The worker keeps the request alive
// through a reference that it hands back to the main loop when it ends; a
// file is written under a name of its own and only moved into place when the
// transfer is whole and the server answered with success (200 to 299), so
// that a cut, cancelled or refused transfer never looks complete and a stale
// worker cannot touch a later transfer's file.
#include "support/HttpRequest.h"

#include <curl/curl.h>

#include <cstdio>
#include <filesystem>

#include "engine/platform/FileUtils.h"
#include "support/Digests.h"
#include "support/MainLoopRelease.h"

namespace KXSupports {

const std::string KXHttpRequest::preFixLocalURL = "bundle://";
std::mutex KXHttpRequest::m_mutexSync;

namespace {

std::atomic<unsigned long> partCounter{0};

// Offer-wall links are web pages: nothing else is fetched, not even by a redirect.
constexpr const char* kProtocols = "http,https";
// A chain of moved pages longer than this is a loop, and fails.
constexpr long kMostRedirects = 10;

// Pieces that earlier transfers into the file left behind when the program
// ended in mid-transfer: nothing else will ever finish or remove them.
void removeLeftParts(const std::string& savePath) {
    const std::filesystem::path target(savePath);
    const std::string prefix = target.filename().string() + ".part";
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
            name.find_first_not_of("0123456789", prefix.size()) == std::string::npos) {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

}  // namespace

// The transfer library's write and progress callbacks.
struct HttpTransfer {
    static size_t write_data_memory(char* data, size_t size, size_t count, void* user) {
        auto* r = static_cast<KXHttpRequest*>(user);
        if (r->cancelled_.load()) return 0;
        r->response_.append(data, size * count);
        return size * count;
    }

    // A short write stops the transfer, which then fails.
    static size_t write_data_file(char* data, size_t size, size_t count, void* user) {
        auto* r = static_cast<KXHttpRequest*>(user);
        if (r->cancelled_.load()) return 0;
        const size_t written = std::fwrite(data, 1, size * count, r->saveFile_);
        if (written != size * count) r->saveFileFailed_ = true;
        return written;
    }

    static int progress(void* user, curl_off_t downTotal, curl_off_t downDone, curl_off_t upTotal,
                        curl_off_t upDone) {
        auto* r = static_cast<KXHttpRequest*>(user);
        std::lock_guard<std::mutex> hold(r->lock_);
        if (r->cancelled_.load()) return 1;
        KXHttpRequestDelegate* d = r->delegate_.load();
        if (!d) return 0;
        if (downTotal != 0)
            r->setCurrentProgress(double(downDone) / double(downTotal));
        else if (upTotal != 0)
            r->setCurrentProgress(double(upDone) / double(upTotal));
        d->progressDidChanged(r);
        return 0;
    }
};

KXHttpRequest* KXHttpRequest::requestWithURL(const char* url, KXHttpRequestDelegate* delegate) {
    KXHttpRequest* r = engine::create<KXHttpRequest>();
    if (r && !r->initWithURL(url, delegate)) return nullptr;
    return r;
}

bool KXHttpRequest::initWithURL(const char* url, KXHttpRequestDelegate* delegate) {
    url_ = url ? url : "";
    delegate_.store(delegate);
    return true;
}

KXHttpRequest::~KXHttpRequest() = default;

bool KXHttpRequest::isLocalNetworkUrl(const std::string& url) {
    return url.size() >= preFixLocalURL.size() && url.compare(0, preFixLocalURL.size(), preFixLocalURL) == 0;
}

std::string KXHttpRequest::localNetworkFile(const std::string& url) {
    return url.size() >= preFixLocalURL.size() ? url.substr(preFixLocalURL.size()) : "";
}

std::string KXHttpRequest::localAssetName(const std::string& url) {
    std::string name = localNetworkFile(url);
    if (name.empty() || name.front() == '/') return "";
    for (const auto& part : std::filesystem::path(name))
        if (part == "..") return "";
    return name;
}

void KXHttpRequest::setDelegate(KXHttpRequestDelegate* delegate) {
    std::lock_guard<std::mutex> hold(lock_);
    delegate_.store(delegate);
}

void KXHttpRequest::cancelRequest() {
    std::lock_guard<std::mutex> hold(lock_);
    cancelled_.store(true);
}

void KXHttpRequest::putPostField(const std::string& name, const std::string& value) {
    if (!postData_.empty()) postData_ += "&";
    postData_ += name + "=" + KXUrlEncoding::encoding(value);
}

template <class F>
void KXHttpRequest::report(F&& call) {
    std::lock_guard<std::mutex> hold(lock_);
    KXHttpRequestDelegate* d = delegate_.load();
    if (!cancelled_.load() && d) call(d);
}

void KXHttpRequest::sendRequest() {
    if (worker_.load()) return;
    {
        std::lock_guard<std::mutex> hold(lock_);
        cancelled_.store(false);
    }
    response_.clear();
    if (isLocalNetworkUrl(url_)) {
        readLocalFile();
        return;
    }
    if (!delegate_.load()) return;

    retain();  // the worker's reference
    worker_.store(true);
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    const int started = pthread_create(&thread, &attr, &KXHttpRequest::threadExcute, this);
    pthread_attr_destroy(&attr);
    if (started != 0) {
        worker_.store(false);
        release();
        if (KXHttpRequestDelegate* d = delegate_.load()) d->requestDidFailed(this);
    }
}

void KXHttpRequest::readLocalFile() {
    const std::string name = localAssetName(url_);
    const std::string path = name.empty() ? "" : engine::FileUtils::get()->fullPathForFilename(name);
    std::vector<unsigned char> bytes;
    if (!path.empty()) bytes = engine::FileUtils::get()->getDataFromFile(path);
    const bool ok = !bytes.empty();
    if (ok) response_.append(bytes.begin(), bytes.end());
    if (KXHttpRequestDelegate* d = delegate_.load()) {
        if (ok)
            d->requestDidFinished(this);
        else
            d->requestDidFailed(this);
    }
}

void* KXHttpRequest::threadExcute(void* arg) {
    // The reference that sendRequest took is this thread's; counts only change
    // on the main loop, so it goes back there.
    auto* self = static_cast<KXHttpRequest*>(arg);
    self->runTransfer();
    self->worker_.store(false);
    releaseOnMainLoop(static_cast<engine::Object*>(self));
    return nullptr;
}

void KXHttpRequest::runTransfer() {
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (cancelled_.load()) return;
        if (KXHttpRequestDelegate* d = delegate_.load()) d->requestDidStarted(this);
    }
    response_.clear();

    std::string partPath;
    saveFileFailed_ = false;
    if (!savePath_.empty()) {
        removeLeftParts(savePath_);
        partPath = savePath_ + ".part" + std::to_string(++partCounter);
        saveFile_ = std::fopen(partPath.c_str(), "wb");
        if (!saveFile_) {
            report([this](KXHttpRequestDelegate* d) { d->requestDidFailed(this); });
            return;
        }
    }

    {
        std::lock_guard<std::mutex> hold(m_mutexSync);
        curl_global_init(CURL_GLOBAL_ALL);
    }
    CURL* curl = curl_easy_init();
    CURLcode result = CURLE_FAILED_INIT;
    if (curl) {
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(getTimeout()));
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(getConnectTimeout()));
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION,
                         saveFile_ ? &HttpTransfer::write_data_file : &HttpTransfer::write_data_memory);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::progress);
        if (getIsPostMethod() && !postData_.empty())
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, postData_.c_str());
        result = curl_easy_perform(curl);
    }

    bool whole = result == CURLE_OK;
    // A file is only what was asked for: an error page, however whole, is not
    // it. Into memory the answer's body is handed over whatever the status.
    if (whole && saveFile_) {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        whole = status >= 200 && status <= 299;
    }
    if (saveFile_) {
        if (std::fclose(saveFile_) != 0 || saveFileFailed_) whole = false;
        saveFile_ = nullptr;
    }
    {
        std::lock_guard<std::mutex> hold(lock_);
        std::error_code ec;
        if (!partPath.empty()) {
            if (whole && !cancelled_.load()) {
                std::filesystem::rename(partPath, savePath_, ec);
                if (ec) whole = false;
            }
            std::filesystem::remove(partPath, ec);
        }
        KXHttpRequestDelegate* d = delegate_.load();
        if (!cancelled_.load() && d) {
            if (whole)
                d->requestDidFinished(this);
            else
                d->requestDidFailed(this);
        }
    }
    if (curl) curl_easy_cleanup(curl);
}

}  // namespace KXSupports
