#pragma once
// The per-module constants of the word-card modules 617 to 623: one row per
// module, read by the one shared implementation of the card scene; a row
// names only what differs from the defaults below. Module 625 has its own
// values (Game625GameSence).

#include <array>
#include <cstddef>

#include "shell/CardIds.h"

// What a touch on the card picture plays.
enum class PictureVoice { Picture, Chinese };

// Every row names its module and card count.
struct WordCardModuleProfile {
    int moduleNumber;
    int cardCount;
    float cardPictureScale = 0.7f;
    float buttonScale = 0.45f;
    float soundButtonScale = 0.35f;
    float soundButtonX = 88.f;
    float characterRowY = 43.7f;
    float englishFontSize = 100.f;
    float stripItemScale = 0.95f;
    // The side of a card's picture in the strip, in the strip's pixels.
    float thumbnailSide = 104.f;
    float thumbnailY = 50.f;
    PictureVoice pictureVoice = PictureVoice::Picture;
    bool stripScaledByWidth = false;
};

inline constexpr std::array<WordCardModuleProfile, 7> wordCardModuleProfiles{{
    {.moduleNumber = 617, .cardCount = 76, .characterRowY = 43.2f, .englishFontSize = 120.f},
    {.moduleNumber = 618, .cardCount = 16, .buttonScale = 0.7f, .stripItemScale = 0.8f},
    {.moduleNumber = 619, .cardCount = 32, .stripItemScale = 0.8f},
    {.moduleNumber = 620,
     .cardCount = 27,
     .buttonScale = 0.7f,
     .soundButtonScale = 0.28f,
     .soundButtonX = 90.f,
     .englishFontSize = 80.f,
     .pictureVoice = PictureVoice::Chinese},
    {.moduleNumber = 621,
     .cardCount = 29,
     .buttonScale = 0.7f,
     .stripItemScale = 0.35f,
     .pictureVoice = PictureVoice::Chinese},
    {.moduleNumber = 622,
     .cardCount = 10,
     .cardPictureScale = 1.0f,
     .buttonScale = 0.32f,
     .soundButtonScale = 0.7f,
     .englishFontSize = 120.f,
     .stripItemScale = 0.65f,
     .thumbnailSide = 126.f,
     .thumbnailY = 43.f},
    {.moduleNumber = 623,
     .cardCount = 9,
     .buttonScale = 0.6f,
     .soundButtonScale = 0.5f,
     .stripItemScale = 0.3f,
     .stripScaledByWidth = true},
}};

// Where a module's row is in the table; the table's size when it has none.
constexpr std::size_t wordCardModuleProfileIndex(int moduleNumber)
{
    std::size_t index = 0;
    while (index < wordCardModuleProfiles.size() && wordCardModuleProfiles[index].moduleNumber != moduleNumber) {
        ++index;
    }
    return index;
}

// The row of module N (617 to 623), for the module's classes: a module
// number without a row is a compile error, never another module's row.
template <int N>
constexpr const WordCardModuleProfile& wordCardModuleProfile()
{
    constexpr std::size_t index = wordCardModuleProfileIndex(N);
    static_assert(index < wordCardModuleProfiles.size(), "every word-card module has its profile row");
    return wordCardModuleProfiles[index];
}

// The row of a module named by a constant, looked up while compiling in the
// same way. (A template parameter goes through the template above: not every
// compiler we build with takes one as this function's argument.)
consteval const WordCardModuleProfile& wordCardModuleProfile(int moduleNumber)
{
    const std::size_t index = wordCardModuleProfileIndex(moduleNumber);
    if (index == wordCardModuleProfiles.size()) {
        throw "every word-card module has its profile row";
    }
    return wordCardModuleProfiles[index];
}
