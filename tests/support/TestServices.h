#pragma once
// Installs the recording services (audio, URL opener, host bridge), the real
// file utilities and key-value store rooted in a temporary writable folder.

#include <string>

namespace testsupport {

void installTestServices(const std::string& writableDir, const std::string& resourceDir);
void uninstallTestServices();

}  // namespace testsupport
