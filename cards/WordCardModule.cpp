/*
 * Builds the names under which a module's pictures, voices and texts are found, all starting with
 * the module number.
 */
#include "cards/WordCardModule.h"

#include <cstdio>

#include "platform/services/ConfigTable.h"

std::string WordCardModule::name(const std::string& rest) const
{
    return "game" + std::to_string(number) + "_" + rest;
}

std::string WordCardModule::numbered(const std::string& middle, int n, const std::string& suffix) const
{
    // A longer result is cut to 254 characters. For module 617, numbered("obj_", 3, ".png") gives
    // "game617_obj_3.png".
    char buffer[255] = {};
    std::snprintf(buffer, sizeof buffer, "%s%d%s", name(middle).c_str(), n, suffix.c_str());
    return buffer;
}

std::string WordCardModule::text(const std::string& middle, int n) const
{
    return platform::ConfigTable::getInstance()->getValue(numbered(middle, n, ""), platform::Value("")).asString();
}

std::string WordCardModule::modelText(int n) const
{
    return text(singleCharacter ? "cn_" : "objcn_", n);
}
