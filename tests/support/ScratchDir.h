#pragma once
// A fresh temporary folder for one test, removed with everything in it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testsupport {

class ScratchDir {
public:
    // Makes the folder under the system's temporary folder; path() is empty when that fails.
    explicit ScratchDir(const std::string& prefix = "qumfen-test")
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        m_path = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~ScratchDir()
    {
        if (m_path.empty())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    // The folder with a trailing slash; empty when it could not be made.
    std::string path() const { return m_path.empty() ? std::string() : m_path + "/"; }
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
    std::string m_path;
};

}  // namespace testsupport
