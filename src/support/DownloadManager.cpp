// Lock order: a request's lock, then the manager's. So nothing here waits for
// a request (sending, detaching, cancelling) while holding the manager's lock.
#include "support/DownloadManager.h"

#include <vector>

#include "support/CacheManager.h"
#include "support/MainLoopRelease.h"

namespace KXSupports {

namespace {
// A download never holds its worker for ever: a server that does not answer,
// or stalls in mid-file, fails the download after these many seconds.
constexpr unsigned kConnectSeconds = 10;
constexpr unsigned kTransferSeconds = 60;
}  // namespace

KXDownloadManager* KXDownloadManager::shareManager() {
    static KXDownloadManager* manager = new KXDownloadManager();
    return manager;
}

void KXDownloadManager::addDownloadURL(KXDownloadManagerDelegate* listener, const std::string& url,
                                       const std::string& savePath, int tag) {
    engine::Ref<KXHttpRequest> fresh;
    {
        std::lock_guard<std::mutex> hold(lock_);
        listeners_[url].insert(listener);
        if (!requests_.count(url)) {
            fresh = KXHttpRequest::requestWithURL(url.c_str(), this);
            if (!fresh) {
                listeners_.erase(url);
                return;
            }
            fresh->setTag(tag);
            fresh->setConnectTimeout(kConnectSeconds);
            fresh->setTimeout(kTransferSeconds);
            fresh->setFileSavePath(savePath.empty() ? KXCacheManager::shareManager()->fullFilePathForURL(url)
                                                    : savePath);
            requests_[url] = fresh;
        }
    }
    if (fresh) fresh->sendRequest();
}

void KXDownloadManager::stop(engine::Ref<KXHttpRequest>& request) {
    if (!request) return;
    request->setDelegate(nullptr);
    request->cancelRequest();
}

void KXDownloadManager::cancelDelegateForURL(KXDownloadManagerDelegate* listener, const std::string& url) {
    engine::Ref<KXHttpRequest> taken;
    {
        std::lock_guard<std::mutex> hold(lock_);
        auto entry = listeners_.find(url);
        if (entry == listeners_.end() || !entry->second.erase(listener)) return;
        if (!entry->second.empty()) return;
        listeners_.erase(entry);
        if (auto r = requests_.find(url); r != requests_.end()) {
            taken = std::move(r->second);
            requests_.erase(r);
        }
    }
    stop(taken);
}

void KXDownloadManager::cancelDelegate(KXDownloadManagerDelegate* listener) {
    std::vector<engine::Ref<KXHttpRequest>> taken;
    {
        std::lock_guard<std::mutex> hold(lock_);
        for (auto entry = listeners_.begin(); entry != listeners_.end();) {
            if (entry->second.erase(listener) && entry->second.empty()) {
                if (auto r = requests_.find(entry->first); r != requests_.end()) {
                    taken.push_back(std::move(r->second));
                    requests_.erase(r);
                }
                entry = listeners_.erase(entry);
            } else {
                ++entry;
            }
        }
    }
    for (auto& r : taken) stop(r);
}

bool KXDownloadManager::isDownloading(const std::string& url) {
    std::lock_guard<std::mutex> hold(lock_);
    return requests_.count(url) != 0;
}

engine::Ref<KXHttpRequest> KXDownloadManager::requestForURL(const std::string& url) {
    std::lock_guard<std::mutex> hold(lock_);
    auto r = requests_.find(url);
    return r == requests_.end() ? engine::Ref<KXHttpRequest>() : r->second;
}

template <class F>
void KXDownloadManager::tellListeners(KXHttpRequest* request, F&& tell) {
    const std::string url = request->getRequestURL();
    std::lock_guard<std::mutex> hold(lock_);
    auto entry = listeners_.find(url);
    auto r = requests_.find(url);
    // A transfer that was withdrawn from has no say over a later one for the URL.
    if (entry == listeners_.end() || r == requests_.end() || r->second.get() != request) return;
    for (KXDownloadManagerDelegate* listener : entry->second) tell(listener, url);
    listeners_.erase(entry);
    // Perhaps on a worker thread: the dictionary's reference goes back to the main loop.
    releaseOnMainLoop(std::move(r->second));
    requests_.erase(r);
}

void KXDownloadManager::requestDidFinished(KXHttpRequest* request) {
    const std::string path = request->getFileSavePath();
    const int tag = request->getTag();
    tellListeners(request, [&](KXDownloadManagerDelegate* l, const std::string& url) {
        l->downloadDidFinish(url, path, tag);
    });
}

void KXDownloadManager::requestDidFailed(KXHttpRequest* request) {
    const int tag = request->getTag();
    tellListeners(
        request, [&](KXDownloadManagerDelegate* l, const std::string& url) { l->downloadDidFail(url, tag); });
}

}  // namespace KXSupports
