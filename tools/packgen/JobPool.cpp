/*
 * Worker threads draw job numbers from a shared counter until none are left, so a failed job does
 * not stop the others.
 */
#include "tools/packgen/JobPool.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace packgen {

std::vector<std::string> JobPool::runAll(const std::vector<Job>& jobs, int threads)
{
    std::vector<std::string> errors;
    std::mutex errorsLock;
    std::atomic<size_t> next{0};
    auto worker = [&]() {
        // The atomic step hands each index to one thread only.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            std::string error;
            if (!jobs[i](error)) {
                std::lock_guard<std::mutex> lock(errorsLock);
                errors.push_back(error);
            }
        }
    };
    const int count = std::max(1, std::min<int>(threads, static_cast<int>(jobs.size())));
    std::vector<std::thread> pool;
    for (int i = 0; i < count; ++i)
        pool.emplace_back(worker);
    for (std::thread& t : pool)
        t.join();
    // Threads finish in varying order; sorting gives the same list each time.
    std::sort(errors.begin(), errors.end());
    return errors;
}

}  // namespace packgen
