#pragma once
// Joins a base address and a path into one address.

#include <string>

// base + path with exactly one slash between them (none added when either side is empty).
std::string joinUrl(const std::string& base, const std::string& path);
