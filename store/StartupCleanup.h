#pragma once
// Start-up tidying of the writable folder after an end inside a save: the
// saves that their notes show cut short are completed and the temporaries of
// atomic writes are removed. No saved tracing is ever removed here: a picture
// without a row costs a few KB, a lost drawing costs the child, and a store
// found damaged cannot say which pictures are still wanted. Only regular
// files directly inside the writable folder are touched.

#include <functional>
#include <string>

namespace StartupCleanup {

// For every save note (see PendingSave) of a saved tracing (names for which
// `isSavedTracingName` holds): when its picture is there, writes the row the
// note holds unless one already lists the picture, then removes the note;
// when the picture is not there, removes the note. A note that cannot be read
// or whose row cannot be written stays, and so does its picture; nothing is
// done with notes while the record store does not open. Also removes stale
// temporaries ("<name>.tmp" of a saved tracing, "<name>.tmp-XXXXXX" of any
// atomic write). A temporary or a note without its picture that was modified
// within ten minutes of now (the wall clock) stays: a save may still be under
// way in another running instance. Returns the number of files removed.
int run(const std::function<bool(const std::string&)>& isSavedTracingName);

}  // namespace StartupCleanup
