#pragma once
// Names, titles and the ownership test of saved tracings: PNG files named
// "image_<seconds>_<1..100>.png" in the writable folder.

#include <functional>
#include <string>

namespace SavedTracing {

// "image_%d_%d.png" of the time in seconds taken as a 32-bit signed integer
// (its low 32 bits) and the number.
std::string fileName(double nowSeconds, int number);
// A name no file in `folder` has yet: draws numbers 1..100 from `draw` and
// falls back to the first free one; empty when all 100 names of that second
// are taken. `exists` answers for a full path.
std::string freeFileName(const std::string& folder, double nowSeconds, const std::function<int()>& draw,
                         const std::function<bool(const std::string&)>& exists);
// True when `name` has the saved-tracing form (numbers without leading zeros,
// the second 1 to 100).
bool isFileName(const std::string& name);
// True when `path` is a saved-tracing file directly inside `writableFolder`
// (which ends with a separator).
bool isOwnedPath(const std::string& path, const std::string& writableFolder);
// The row title: the "write_record" text, the arrow, then the local time.
std::string title(const std::string& writeRecordText, const std::string& arrow, double nowSeconds);

}  // namespace SavedTracing
