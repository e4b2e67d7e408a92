#include "pinyin/PinyinGroups.h"

namespace PinyinGroups {

namespace {

constexpr int kCounts[kGroupCount] = {24, 23, 16};
constexpr int kSteps[kGroupCount] = {7, 3, 1};
constexpr const char* kCodes[kGroupCount] = {"ym", "sm", "zt"};

// Common start of the names: group 2, id 5 gives "game404_sm5". For an unknown group the code part
// would be missing, so the callers check the group first.
std::string stem(int group, int id)
{
    return "game404_" + code(group) + std::to_string(id);
}

bool hasWordAndDescription(int group)
{
    return group == 1 || group == 2;
}

}  // namespace

bool isGroup(int group)
{
    return group >= 1 && group <= kGroupCount;
}

int syllableCount(int group)
{
    return isGroup(group) ? kCounts[group - 1] : 0;
}

int stepCount(int group)
{
    return isGroup(group) ? kSteps[group - 1] : 0;
}

bool isSyllable(int group, int id)
{
    // An unknown group has a count of 0, so no id can meet both bounds.
    return id >= 1 && id <= syllableCount(group);
}

std::string code(int group)
{
    return isGroup(group) ? kCodes[group - 1] : "";
}

std::string syllablePicture(int group, int id)
{
    return isGroup(group) ? stem(group, id) + ".jpg" : "";
}

std::string tonePicture(int group, int id, int tone)
{
    if (group != 1 || tone < 1 || tone > 4)
        return "";
    return stem(group, id) + "_" + std::to_string(tone) + ".png";
}

std::string wordPicture(int group, int id)
{
    return hasWordAndDescription(group) ? stem(group, id) + "_ci.png" : "";
}

std::string descriptionPicture(int group, int id)
{
    return hasWordAndDescription(group) ? stem(group, id) + "_desc.png" : "";
}

std::string mainVoice(int group, int id)
{
    return isGroup(group) ? stem(group, id) + "_1.mp3" : "";
}

std::string toneVoice(int group, int id, int tone)
{
    if (group != 1 || tone < 1 || tone > 4)
        return "";
    return stem(group, id) + "_" + std::to_string(tone) + ".mp3";
}

std::string wordVoice(int group, int id)
{
    return hasWordAndDescription(group) ? stem(group, id) + "_ci.mp3" : "";
}

std::string descriptionVoice(int group, int id)
{
    return hasWordAndDescription(group) ? stem(group, id) + "_desc.mp3" : "";
}

std::string cardBackground(int group)
{
    return hasWordAndDescription(group) ? "game404_gamebg.png" : "game404_gamebg_zt.png";
}

std::string titleKey(int group)
{
    return "game404_type_" + std::to_string(group);
}

}  // namespace PinyinGroups
