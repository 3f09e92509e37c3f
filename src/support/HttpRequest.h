// One HTTP transfer (a GET, or a POST of form fields) into memory or into a
// file, on a worker thread of its own, reported to a delegate. A "bundle://"
// name is read from the assets at once, on the caller's thread.
//
// A transfer into a file fails unless the server's last answer is a success
// (200 to 299), and the file there before stays as it was. A transfer into
// memory finishes whenever the answer arrives whole, whatever its status: the
// delegate is told it finished and the body (an error page too) is the
// response data; the status itself is not kept.
#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

#include "engine/base/Object.h"

namespace KXSupports {

class KXThread : public engine::Object {
public:
    ~KXThread() override = default;
};

class KXHttpRequest;

// Network transfers call back on the worker thread; started, finished and
// failed run while the request's lock is held.
class KXHttpRequestDelegate {
public:
    virtual void requestDidFailed(KXHttpRequest* request) = 0;
    virtual void requestDidFinished(KXHttpRequest* request) = 0;
    virtual void requestDidStarted(KXHttpRequest* request) { (void)request; }
    virtual void progressDidChanged(KXHttpRequest* request) { (void)request; }

protected:
    ~KXHttpRequestDelegate() = default;
};

class KXHttpRequest : public KXThread {
public:
    static const std::string preFixLocalURL;

    static std::mutex m_mutexSync;  // the transfer library's global set-up

    static KXHttpRequest* requestWithURL(const char* url, KXHttpRequestDelegate* delegate);
    bool init() { return true; }
    bool initWithURL(const char* url, KXHttpRequestDelegate* delegate);
    ~KXHttpRequest() override;

    // Does nothing while a worker of this request still runs, even a cancelled
    // one: a request never has two workers.
    void sendRequest();
    // From now on the delegate hears nothing and the transfer stops.
    void cancelRequest();
    // "&name=value", the value percent-encoded; the first field without "&".
    void putPostField(const std::string& name, const std::string& value);
    // Valid once the request has finished; the worker owns it until then.
    const std::string& getResponseData() const { return response_; }
    bool isWorking() const { return worker_.load(); }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    virtual bool getIsPostMethod() const { return isPost_; }
    virtual void setIsPostMethod(bool on) { isPost_ = on; }
    virtual double getCurrentProgress() const { return progress_.load(); }
    virtual void setCurrentProgress(double p) { progress_.store(p); }
    virtual unsigned getTimeout() const { return timeout_; }
    virtual void setTimeout(unsigned seconds) { timeout_ = seconds; }
    virtual unsigned getConnectTimeout() const { return connectTimeout_; }
    virtual void setConnectTimeout(unsigned seconds) { connectTimeout_ = seconds; }
    virtual std::string getRequestURL() const { return url_; }
    virtual void setRequestURL(const std::string& url) { url_ = url; }
    virtual std::string getPostData() const { return postData_; }
    virtual void setPostData(const std::string& data) { postData_ = data; }
    virtual std::string getFileSavePath() const { return savePath_; }
    virtual void setFileSavePath(const std::string& path) { savePath_ = path; }
    virtual KXHttpRequestDelegate* getDelegate() const { return delegate_.load(); }
    // Waits for a started, finished or failed call under way to end.
    virtual void setDelegate(KXHttpRequestDelegate* delegate);

    static bool isLocalNetworkUrl(const std::string& url);
    static std::string localNetworkFile(const std::string& url);
    // The asset named by a "bundle://" URL, or "" when the name would reach a
    // file outside the asset folder (an absolute path, a ".." part). A URL from
    // outside is read only through this.
    static std::string localAssetName(const std::string& url);

private:
    friend struct HttpTransfer;
    static void* threadExcute(void* request);
    void readLocalFile();
    void runTransfer();
    // Calls the delegate under the lock unless cancelled.
    template <class F>
    void report(F&& call);

    std::atomic<bool> worker_{false};  // set from the send until the worker has ended
    int tag_ = 0;
    std::string response_;
    std::atomic<bool> cancelled_{false};
    std::mutex lock_;
    bool isPost_ = false;
    std::atomic<double> progress_{0};
    unsigned timeout_ = 0;
    unsigned connectTimeout_ = 0;
    std::string url_;
    std::string postData_;
    std::string savePath_;
    std::atomic<KXHttpRequestDelegate*> delegate_{nullptr};
    std::FILE* saveFile_ = nullptr;  // open only while the worker writes
    bool saveFileFailed_ = false;
};

}  // namespace KXSupports
