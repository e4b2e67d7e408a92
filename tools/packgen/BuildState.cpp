/*
 * Keeps one line per pack file, hash first and name after it, so a later run can compare recipes
 * by hash alone. load() replaces the whole map, and save() writes it in name order.
 */
#include "tools/packgen/BuildState.h"

#include <cstdint>
#include <cstdio>
#include <fstream>

#include "tools/packgen/AtomicFile.h"

namespace packgen {

std::string BuildState::hash(const std::string& text)
{
    std::uint64_t h = 1469598103934665603ull;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    // Sixteen zero-padded digits and the terminator fit; load() relies on this width when it
    // expects the space at index 16.
    char buffer[20];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(h));
    return buffer;
}

void BuildState::load(const std::string& path)
{
    m_hashes.clear();
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const size_t space = line.find(' ');
        if (space != 16 || space + 1 >= line.size())
            continue;
        m_hashes[line.substr(space + 1)] = line.substr(0, space);
    }
}

bool BuildState::save(const std::string& path) const
{
    AtomicFile file(path);
    {
        // The inner scope closes the stream before commit() renames the file.
        std::ofstream out(file.temporaryPath());
        for (const auto& [name, recipeHash] : m_hashes)
            out << recipeHash << ' ' << name << '\n';
        if (!out.flush())
            return false;
    }
    return file.commit();
}

bool BuildState::isCurrent(const std::string& name, const std::string& recipeHash) const
{
    const auto found = m_hashes.find(name);
    return found != m_hashes.end() && found->second == recipeHash;
}

}  // namespace packgen
