#pragma once
// What the last run wrote into the pack: each file's name with the hash of
// the recipe it was made from. A file whose recipe is unchanged is not made
// again; a file no recipe names any more is removed.

#include <map>
#include <string>

namespace packgen {

class BuildState {
public:
    // A short hexadecimal hash of a recipe text (FNV-1a, 64 bits).
    static std::string hash(const std::string& text);

    // Reads the state file; a missing or damaged file gives an empty state.
    void load(const std::string& path);
    // Writes the state atomically; false when it cannot be written.
    bool save(const std::string& path) const;
    // True when `name` was last made from a recipe with this hash.
    bool isCurrent(const std::string& name, const std::string& recipeHash) const;
    void set(const std::string& name, const std::string& recipeHash) { m_hashes[name] = recipeHash; }
    const std::map<std::string, std::string>& entries() const { return m_hashes; }

private:
    std::map<std::string, std::string> m_hashes;
};

}  // namespace packgen
