#pragma once
// A fresh temporary folder for one test, removed with everything in it.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/base/TemporaryFolder.h"

namespace testsupport {

class ScratchDir {
public:
    // Makes the folder under the system's temporary folder; path() is empty when that fails.
    explicit ScratchDir(const std::string& prefix = "qumfen-test") : m_folder(prefix) {}

    // The folder with a trailing slash; empty when it could not be made.
    std::string path() const { return m_folder.path(); }
    // The full path of `name` inside the folder.
    std::string file(const std::string& name) const { return path() + name; }
    // Writes `bytes` under `name` (making its folders) and returns the full path.
    std::string write(const std::string& name, const std::string& bytes) const
    {
        std::filesystem::create_directories(std::filesystem::path(file(name)).parent_path());
        std::ofstream(file(name), std::ios::binary) << bytes;
        return file(name);
    }
    // The bytes of `name`; empty when it cannot be read.
    std::string read(const std::string& name) const
    {
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Whether `name` exists inside the folder.
    bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

private:
    platform::TemporaryFolder m_folder;
};

}  // namespace testsupport
