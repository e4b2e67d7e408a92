#pragma once
// Runs independent generation jobs on a few threads.

#include <functional>
#include <string>
#include <vector>

namespace packgen {

class JobPool {
public:
    // One job: true when done, else false with the error set.
    using Job = std::function<bool(std::string& error)>;

    // Runs every job, `threads` at a time (at least one), and returns the
    // errors of the failed ones (empty when all succeeded).
    static std::vector<std::string> runAll(const std::vector<Job>& jobs, int threads);
};

}  // namespace packgen
