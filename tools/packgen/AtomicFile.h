#pragma once
// Writes a pack file through a temporary name beside it and renames it into
// place, so an interrupted build never leaves a half-written file under the
// real name.

#include <string>

namespace packgen {

class AtomicFile {
public:
    // Creates the folders of `path`; the temporary file is not created yet.
    explicit AtomicFile(const std::string& path);
    // Removes the temporary file if it was not committed.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // The name to write to (unique per thread and file).
    const std::string& temporaryPath() const { return m_temporary; }
    // Renames the temporary file to the real name; false when it does not
    // exist or the rename fails.
    bool commit();

private:
    std::string m_path;
    std::string m_temporary;
    bool m_committed = false;
};

}  // namespace packgen
