#pragma once
// Installs the real services of the desktop build.

#include <string>

namespace platform {

// Installs FileUtils (writable folder `writableDir`, created; search path
// `resourceDir`), the SQLite key-value store in the writable folder, an empty
// ConfigTable, Settings with "settings.plist" applied when present, the
// SDL_mixer audio engine, the HTTP client, the URL opener, the host bridge and
// SDL's clipboard and input-method placement.
// A second call replaces the first set.
void installDesktopServices(const std::string& resourceDir, const std::string& writableDir);
// Uninstalls and destroys them (stops the HTTP worker); safe when none are installed.
void uninstallDesktopServices();

}  // namespace platform
