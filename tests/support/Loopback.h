// A web server on 127.0.0.1 for the transfer tests, with gates that hold an
// answer back until the test opens them, and a log of events that a test can
// wait on (with a bounded time-out, stepping the main loop meanwhile).
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Director.h"

namespace loopback {

// Events from any thread, in order.
class Events {
public:
    // Notifies under the lock: a waiter that wakes may destroy this at once.
    void add(std::string e) {
        std::lock_guard<std::mutex> hold(m_);
        log_.push_back(std::move(e));
        cv_.notify_all();
    }
    std::vector<std::string> all() {
        std::lock_guard<std::mutex> hold(m_);
        return log_;
    }
    int count(const std::string& e) {
        std::lock_guard<std::mutex> hold(m_);
        int n = 0;
        for (auto& x : log_) n += x == e;
        return n;
    }
    // True once the condition holds; the main loop runs a frame between looks.
    bool waitFor(const std::function<bool(const std::vector<std::string>&)>& condition, double seconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            {
                std::unique_lock<std::mutex> hold(m_);
                if (cv_.wait_for(hold, std::chrono::milliseconds(10), [&] { return condition(log_); }))
                    return true;
            }
            engine::Director::get()->mainLoop(false);
        }
        std::unique_lock<std::mutex> hold(m_);
        return condition(log_);
    }
    bool waitForEvent(const std::string& e, int times = 1, double seconds = 10) {
        return waitFor(
            [&](const std::vector<std::string>& log) {
                int n = 0;
                for (auto& x : log) n += x == e;
                return n >= times;
            },
            seconds);
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    std::vector<std::string> log_;
};

// Runs the main loop until the condition holds or the time is up. The
// condition runs with no lock of this file held, so it may take any lock that
// a worker takes before it tells the test something.
inline bool stepUntil(const std::function<bool()>& condition, double seconds = 10) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        engine::Director::get()->mainLoop(false);
    }
    return true;
}

// A latch that answers wait only once opened (or after a bounded time).
class Gate {
public:
    void open() {
        std::lock_guard<std::mutex> hold(m_);
        open_ = true;
        cv_.notify_all();
    }
    bool wait(double seconds = 20) {
        std::unique_lock<std::mutex> hold(m_);
        return cv_.wait_for(hold, std::chrono::duration<double>(seconds), [&] { return open_; });
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool open_ = false;
};

class Server {
public:
    Server() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] {
            server_.listen_after_bind();
            ended_ = true;
        });
        // A stop that comes before the server runs is lost and leaves it running
        // for ever, so nothing may stop it before then.
        while (!server_.is_running() && !ended_) std::this_thread::yield();
    }
    ~Server() {
        for (Gate* g : gates_) g->open();
        server_.stop();
        thread_.join();
    }
    httplib::Server& http() { return server_; }
    // "/status/N" answers with the status N and the page "error page N".
    void serveStatusPages() {
        server_.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("error page " + std::string(req.matches[1]), "text/plain");
        });
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Gates opened before the server stops.
    void own(Gate& g) { gates_.push_back(&g); }
    int hits(const std::string& path) {
        std::lock_guard<std::mutex> hold(m_);
        int n = 0;
        for (auto& p : hits_) n += p == path;
        return n;
    }
    void hit(const std::string& path) {
        std::lock_guard<std::mutex> hold(m_);
        hits_.push_back(path);
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> ended_{false};
    std::vector<Gate*> gates_;
    std::mutex m_;
    std::vector<std::string> hits_;
};

}  // namespace loopback
