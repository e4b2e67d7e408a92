/*
 * Holds one set of deployment values, filled first with compiled-in defaults and then overridden,
 * key by key, from a property list. Both routes pass the two base addresses through their setters,
 * so the slash rules hold wherever a value came from. Callers reach the values through a shared
 * instance, which a test can replace.
 */
#include "platform/services/Settings.h"

#include <cstdlib>
#include <vector>

#include "platform/base/Value.h"
#include "platform/services/FileUtils.h"
#include "platform/services/PlistReader.h"

namespace platform {

namespace {

Settings* g_settings = nullptr;

// Six digits 0-9 make sums from 0 to 54.
constexpr int kLargestDigitSum = 54;

// A whole decimal number, or false for anything else.
bool parseInteger(const std::string& text, int& out)
{
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    // A stop before the end of the text means stray characters: "12a" stops at 'a' and is refused.
    // For a number too large for long, strtol returns the nearest limit; where long is wider than
    // the range here, the range check refuses that as well, and it keeps the cast to int exact.
    if (*end != '\0' || value < -1000000 || value > 1000000) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

}  // namespace

Settings* Settings::getInstance()
{
    if (g_settings) {
        return g_settings;
    }
    static Settings processSettings;
    return &processSettings;
}

void Settings::setInstance(Settings* settings)
{
    g_settings = settings;
}

void Settings::resetToDefaults()
{
    setPolicyHostBaseUrl("https://policy.example.com/");
    setFormServerBaseUrl("https://forms.example.com");
    m_filingRegistryUrl = "https://beian.example.com/";
    m_sharedSdkListFile = "sdk_list.html";
    m_hostActivityClassPath = "org/example/qumfen/AppActivity";
    m_parentalCheckTargetSum = 10;
}

bool Settings::loadFromFile(const std::string& name)
{
    FileUtils* files = FileUtils::getInstance();
    std::vector<std::uint8_t> bytes;
    ValueMap values;
    // Reading and parsing finish before any setter runs, so a failure here leaves the current
    // values whole.
    if (!files || !files->getDataFromFile(name, bytes) || !PlistReader::readDictionary(bytes, values)) {
        return false;
    }
    // Applies a value only when its key is present; an absent key keeps what the object holds now,
    // which may be an earlier override and not the default.
    auto text = [&values](const char* key, auto apply) {
        auto found = values.find(key);
        if (found != values.end()) {
            apply(found->second.asString());
        }
    };
    text("policyHostBaseUrl", [this](const std::string& v) { setPolicyHostBaseUrl(v); });
    text("formServerBaseUrl", [this](const std::string& v) { setFormServerBaseUrl(v); });
    text("filingRegistryUrl", [this](const std::string& v) { m_filingRegistryUrl = v; });
    text("sharedSdkListFile", [this](const std::string& v) { m_sharedSdkListFile = v; });
    text("hostActivityClassPath", [this](const std::string& v) { m_hostActivityClassPath = v; });
    // A bad sum does not fail the load: "60" parses, the setter refuses it, the old sum stays and
    // the other keys still count.
    text("parentalCheckTargetSum", [this](const std::string& v) {
        int sum = 0;
        if (parseInteger(v, sum)) {
            setParentalCheckTargetSum(sum);
        }
    });
    return true;
}

void Settings::setPolicyHostBaseUrl(const std::string& url)
{
    m_policyHostBaseUrl = url;
    // Page paths can then be appended directly. An empty address becomes "/".
    if (m_policyHostBaseUrl.empty() || m_policyHostBaseUrl.back() != '/') {
        m_policyHostBaseUrl += '/';
    }
}

void Settings::setFormServerBaseUrl(const std::string& url)
{
    m_formServerBaseUrl = url;
    while (!m_formServerBaseUrl.empty() && m_formServerBaseUrl.back() == '/') {
        m_formServerBaseUrl.pop_back();
    }
}

bool Settings::setParentalCheckTargetSum(int sum)
{
    if (sum < 0 || sum > kLargestDigitSum) {
        return false;
    }
    m_parentalCheckTargetSum = sum;
    return true;
}

}  // namespace platform
