#pragma once
// A fresh folder under the system's temporary folder, removed with everything
// in it when the holder goes.

#include <string>

namespace platform {

class TemporaryFolder {
public:
    // Makes "<tmp>/<prefix>-XXXXXX"; path() is empty when that fails.
    explicit TemporaryFolder(const std::string& prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // The folder with a trailing separator; empty when it could not be made.
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

}  // namespace platform
