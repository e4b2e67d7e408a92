#pragma once
// Start-up tidying of the writable folder after an end inside a save: saved
// tracings that no row lists and temporaries of atomic writes are removed.
// Only regular files directly inside the writable folder are touched.

#include <functional>
#include <string>

namespace StartupCleanup {

// Removes stale temporaries ("<name>.tmp" of a saved tracing, "<name>.tmp-XXXXXX"
// of any atomic write) and the saved tracings (names for which
// `isSavedTracingName` holds) that no row of the user-record tables lists by
// file name. The tracings are left alone when the database does not open or
// cannot be read, or when a damaged copy of it was set aside (its rows may
// still list them). Returns the number of files removed.
int run(const std::function<bool(const std::string&)>& isSavedTracingName);

}  // namespace StartupCleanup
