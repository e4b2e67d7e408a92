/*
 * Turns a character into the path of its stroke-order animation and decodes that file, or asks for
 * a text label when there is no key or no file.
 */
#include "cards/StrokeOrderModel.h"

#include "gif/InstantGifData.h"
#include "platform/services/FileUtils.h"
#include "shell/GameUtil.h"

std::string StrokeOrderModel::animationPath(const std::string& character)
{
    const std::string key = GameUtil::getFontUnicode16Str(character);
    return key.empty() ? std::string() : "bihua/" + key + ".gif";
}

StrokeOrderModel StrokeOrderModel::create(const std::string& character)
{
    StrokeOrderModel model;
    model.character = character;
    const std::string path = animationPath(character);
    auto* files = platform::FileUtils::getInstance();
    const std::string fullPath = path.empty() ? std::string() : files->fullPathForFilename(path);
    // A character without a key arrives here with an empty path and takes the same label branch as
    // a missing file.
    if (fullPath.empty() || !files->isFileExist(fullPath)) {
        model.useLabel = true;
        return model;
    }
    model.animation = InstantGifData::create(fullPath.c_str());
    return model;
}
