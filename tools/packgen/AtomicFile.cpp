/*
 * Keeps output away from its real name until commit() renames the finished temporary over it, so
 * writers must flush first; an object destroyed uncommitted deletes its temporary.
 */
#include "tools/packgen/AtomicFile.h"

#include <atomic>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace packgen {

namespace {
std::atomic<unsigned> g_counter{0};
}

// Process id and counter keep writers of one path apart, and the shared folder lets a plain rename
// suffice.
AtomicFile::AtomicFile(const std::string& path)
    : m_path(path), m_temporary(path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(g_counter++))
{
    std::error_code ignored;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, ignored);
}

AtomicFile::~AtomicFile()
{
    if (!m_committed) {
        std::error_code ignored;
        std::filesystem::remove(m_temporary, ignored);
    }
}

bool AtomicFile::commit()
{
    std::error_code error;
    std::filesystem::rename(m_temporary, m_path, error);
    m_committed = !error;
    return m_committed;
}

}  // namespace packgen
