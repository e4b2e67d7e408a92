#pragma once
// The three pinyin groups (1 finals "ym", 2 initials "sm", 3 whole syllables
// "zt") and the fixed name patterns by which every screen of the module
// derives a syllable's pictures and voices from (group, syllable number).
// A group outside 1..3 has no syllables and no steps; a resource the group
// does not have is an empty name.

#include <string>

namespace PinyinGroups {

constexpr int kGroupCount = 3;

// Syllables of the group: 24, 23, 16; 0 outside 1..3.
int syllableCount(int group);
// Auto-play steps of the group's sound card: 7, 3, 1; 0 outside 1..3.
int stepCount(int group);
// True for 1..3.
bool isGroup(int group);
// True when `id` is a syllable number of the group.
bool isSyllable(int group, int id);
// The group's resource code "ym", "sm", "zt"; empty outside 1..3.
std::string code(int group);

// "game404_<code><id>.jpg".
std::string syllablePicture(int group, int id);
// Tone picture 1..4 of a final: "game404_ym<id>_<tone>.png"; empty otherwise.
std::string tonePicture(int group, int id, int tone);
// "game404_<code><id>_ci.png" for finals and initials; empty otherwise.
std::string wordPicture(int group, int id);
// "game404_<code><id>_desc.png" for finals and initials; empty otherwise.
std::string descriptionPicture(int group, int id);
// "game404_<code><id>_1.mp3", which also serves a final's first tone.
std::string mainVoice(int group, int id);
// Tone voice 1..4 of a final (tone 1 is the main voice); empty otherwise.
std::string toneVoice(int group, int id, int tone);
// "game404_<code><id>_ci.mp3" for finals and initials; empty otherwise.
std::string wordVoice(int group, int id);
// "game404_<code><id>_desc.mp3" for finals and initials; empty otherwise.
std::string descriptionVoice(int group, int id);
// The sound card's background: "game404_gamebg.png", "game404_gamebg_zt.png" for group 3 and others.
std::string cardBackground(int group);
// The UI text key of the group's title, "game404_type_<group>".
std::string titleKey(int group);

}  // namespace PinyinGroups
