// Runs a list of independent tasks on a fixed number of threads.
#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace bake {

inline void runParallel(const std::vector<std::function<void()>>& tasks, unsigned threads) {
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i; (i = next.fetch_add(1)) < tasks.size();) tasks[i]();
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
}

}  // namespace bake
