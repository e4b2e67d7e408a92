#pragma once
// Loads the tile maps that the level compiler wrote with the app's own
// tile-map reader, so that a map the games could not open stops the build.

#include <string>
#include <vector>

namespace mapcheck {

// Loads every .tmx file of `folder` (not its subfolders). False when one of
// them does not load or the folder holds none, each problem appended to
// `errors` as "path: ...".
bool checkFolder(const std::string& folder, std::vector<std::string>& errors);

}  // namespace mapcheck
