// Many listeners may wait for one URL while a single transfer runs for it;
// each may withdraw by URL or from everything, and the transfer stops when the
// last one has gone.
#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>

#include "engine/base/Object.h"
#include "support/HttpRequest.h"

namespace KXSupports {

// Told on the transfer's worker thread with the manager's lock held: hand the
// work to the main loop, and never call the manager from here.
class KXDownloadManagerDelegate {
public:
    virtual void downloadDidFail(const std::string& url, int tag) = 0;
    virtual void downloadDidFinish(const std::string& url, const std::string& savePath, int tag) = 0;

protected:
    ~KXDownloadManagerDelegate() = default;
};

class KXDownloadManager : public KXHttpRequestDelegate {
public:
    static KXDownloadManager* shareManager();

    // An empty save path means the URL's file in the cache folder. A URL that is
    // already being fetched keeps the save path and tag of its first listener.
    void addDownloadURL(KXDownloadManagerDelegate* listener, const std::string& url,
                        const std::string& savePath, int tag);
    void cancelDelegateForURL(KXDownloadManagerDelegate* listener, const std::string& url);
    void cancelDelegate(KXDownloadManagerDelegate* listener);

    void requestDidFailed(KXHttpRequest* request) override;
    void requestDidFinished(KXHttpRequest* request) override;

    // For tests and tools: whether a transfer runs for the URL.
    bool isDownloading(const std::string& url);
    // The transfer that runs for the URL, if any.
    engine::Ref<KXHttpRequest> requestForURL(const std::string& url);

    virtual ~KXDownloadManager() = default;

private:
    KXDownloadManager() = default;
    template <class F>
    void tellListeners(KXHttpRequest* request, F&& tell);
    static void stop(engine::Ref<KXHttpRequest>& request);

    std::mutex lock_;
    std::map<std::string, engine::Ref<KXHttpRequest>> requests_;
    std::map<std::string, std::set<KXDownloadManagerDelegate*>> listeners_;
};

}  // namespace KXSupports
