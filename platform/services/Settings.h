#pragma once
// Deployment values: addresses of the hosts the app talks to, the host
// activity's class and the parental check's target sum. The defaults are
// compiled in; "settings.plist" in the resource pack overrides them under the
// same key names. Tests point the addresses at loopback with the setters.

#include <string>

namespace platform {

class Settings {
public:
    // Starts with the compiled-in defaults.
    Settings() { resetToDefaults(); }

    // The installed settings; before any are installed, process-wide defaults.
    static Settings* getInstance();
    // Installs `settings` (not owned); null goes back to the process-wide object.
    static void setInstance(Settings* settings);

    // Puts back every compiled-in default.
    void resetToDefaults();
    // Overrides the values present in the plist file `name` (found through
    // FileUtils); false when the file is missing or malformed (nothing changes).
    // A target sum outside what six digits 0-9 can make (0..54) is ignored.
    bool loadFromFile(const std::string& name);

    // "https://host/" — always ends with a slash (one is added when missing).
    const std::string& getPolicyHostBaseUrl() const { return m_policyHostBaseUrl; }
    void setPolicyHostBaseUrl(const std::string& url);
    // "https://host" — never ends with a slash (paths start with one).
    const std::string& getFormServerBaseUrl() const { return m_formServerBaseUrl; }
    void setFormServerBaseUrl(const std::string& url);
    // The public filing registry's home page.
    const std::string& getFilingRegistryUrl() const { return m_filingRegistryUrl; }
    void setFilingRegistryUrl(const std::string& url) { m_filingRegistryUrl = url; }
    // The page name of the shared-SDK list under the policy host's "/html/sdk_collect/".
    const std::string& getSharedSdkListFile() const { return m_sharedSdkListFile; }
    void setSharedSdkListFile(const std::string& name) { m_sharedSdkListFile = name; }
    // The host activity's class path, as the host bridge looks it up.
    const std::string& getHostActivityClassPath() const { return m_hostActivityClassPath; }
    void setHostActivityClassPath(const std::string& path) { m_hostActivityClassPath = path; }
    // The sum the six digits of the parental check must make.
    int getParentalCheckTargetSum() const { return m_parentalCheckTargetSum; }
    // Ignored (false) when six digits 0-9 cannot make `sum`.
    bool setParentalCheckTargetSum(int sum);

private:
    std::string m_policyHostBaseUrl;
    std::string m_formServerBaseUrl;
    std::string m_filingRegistryUrl;
    std::string m_sharedSdkListFile;
    std::string m_hostActivityClassPath;
    int m_parentalCheckTargetSum = 0;
};

}  // namespace platform
