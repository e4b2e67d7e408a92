/*
 * Joins two address parts by looking only at the characters that meet; slashes elsewhere stay.
 */
#include "shell/UrlJoin.h"

std::string joinUrl(const std::string& base, const std::string& path)
{
    // Also keeps back() and front() off an empty string.
    if (base.empty() || path.empty()) {
        return base + path;
    }
    const bool baseSlash = base.back() == '/';
    const bool pathSlash = path.front() == '/';
    if (baseSlash && pathSlash) {
        return base + path.substr(1);
    }
    if (!baseSlash && !pathSlash) {
        return base + "/" + path;
    }
    return base + path;
}
