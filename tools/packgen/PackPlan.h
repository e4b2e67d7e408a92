#pragma once
// Everything the generator is to write into the pack, collected from the
// manifests and the card content before anything is drawn or spoken.

#include <string>
#include <vector>

#include "tools/packgen/Rgb.h"

namespace packgen {

struct PictureEntry {
    std::string name;
    int width = 0;
    int height = 0;
    // panel, button, background, letter, digit, icon, dot, frame, dim, plain,
    // thing, entry (a panel showing a thing's picture over its title), tabbed
    // (a background with a dark tab under a screen's white title), inset (a
    // panel with a clear margin above and below), slot (a row panel with a
    // drop well in its middle), band (a panel as wide as the picture and
    // lower, centred in it), cross (an icon with a drawn cross, the "wrong"
    // mark);
    // card for the word cards the content describes; syllable and word for
    // the pinyin chart's spellings and example words.
    std::string style;
    Rgb color;
    std::string label;
    // Cards (and pinyin words: note, emblem): the small line under the word, the line above it, the
    // theme's emblem with its colour and, for "dots", how many.
    std::string caption;
    std::string note;
    std::string emblem;
    Rgb tint;
    // Cards: how many "dots"; a level tileset: the pixels between its tiles;
    // a slot: its drop well's width; a band: the band's height.
    int count = 0;
    // Cards with the "picture" emblem and entries: "twemoji:CODE" or "drawn:NAME", the
    // SVG file of a Twemoji picture and the share of the full size to draw.
    std::string picture;
    std::string pictureFile;
    double pictureScale = 1.0;
    // "file:line" of the definition, for error messages.
    std::string origin;
};

struct SoundEntry {
    std::string name;
    // click, right, wrong, pop, whoosh, music, chime.
    std::string kind;
    double seconds = 0.0;
    std::string origin;
};

struct VoiceEntry {
    std::string name;
    // "zh" or "en".
    std::string lang;
    // What is said: the English text, or for "zh" the Chinese text (for
    // messages) with its tone-marked pinyin, which is what is spoken.
    std::string text;
    std::string pinyin;
    std::string origin;
};

struct CopyEntry {
    std::string name;
    std::string sourcePath;
    std::string origin;
};

// A text file the generator writes itself (the level maps).
struct TextEntry {
    std::string name;
    std::string text;
    std::string origin;
};

struct PackPlan {
    std::vector<PictureEntry> pictures;
    std::vector<SoundEntry> sounds;
    std::vector<VoiceEntry> voices;
    std::vector<CopyEntry> copies;
    std::vector<TextEntry> texts;
};

}  // namespace packgen
