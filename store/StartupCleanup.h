#pragma once
// Start-up tidying of the writable folder after an end inside a save: saved
// tracings that no row lists and temporaries of atomic writes are removed.
// Only regular files directly inside the writable folder are touched.

#include <functional>
#include <string>

namespace StartupCleanup {

// Removes stale temporaries ("<name>.tmp" of a saved tracing, "<name>.tmp-XXXXXX"
// of any atomic write) and the saved tracings (names for which
// `isSavedTracingName` holds) that no row lists by file name: neither a row of
// the user-record tables nor one of a set-aside damaged copy of them. The
// tracings are all left alone when the database does not open or any part of
// it or of a set-aside copy cannot be read. A file modified within ten minutes
// of now (the wall clock) is never removed: a save may still be under way in
// another running instance. Returns the number of files removed.
int run(const std::function<bool(const std::string&)>& isSavedTracingName);

}  // namespace StartupCleanup
