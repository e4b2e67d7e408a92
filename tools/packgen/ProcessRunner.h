#pragma once
// Runs an external tool with an argument vector (never through a shell), so
// texts and names from the manifests cannot turn into commands.

#include <string>
#include <vector>

namespace packgen {

class ProcessRunner {
public:
    // Runs argv[0] (looked up on PATH when it has no '/') with its arguments,
    // standard input and output on /dev/null, and waits; true when it exits
    // with status 0, else false with `error` naming the tool and the cause.
    static bool run(const std::vector<std::string>& argv, std::string& error);
};

}  // namespace packgen
