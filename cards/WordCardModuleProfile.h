#pragma once
// The per-module constants of the word-card modules 617 to 623: one row per
// module, read by the one shared implementation of the card scene; a row
// names only what differs from the defaults below. Module 625 has its own
// values (Game625GameSence).

#include <array>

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
    {.moduleNumber = 620, .cardCount = 27, .buttonScale = 0.7f, .soundButtonScale = 0.28f, .soundButtonX = 90.f,
     .englishFontSize = 80.f, .pictureVoice = PictureVoice::Chinese},
    {.moduleNumber = 621, .cardCount = 29, .buttonScale = 0.7f, .stripItemScale = 0.35f,
     .pictureVoice = PictureVoice::Chinese},
    {.moduleNumber = 622, .cardCount = 10, .cardPictureScale = 1.0f, .buttonScale = 0.32f, .soundButtonScale = 0.7f,
     .englishFontSize = 120.f, .stripItemScale = 0.65f, .thumbnailSide = 126.f, .thumbnailY = 43.f},
    {.moduleNumber = 623, .cardCount = 9, .buttonScale = 0.6f, .soundButtonScale = 0.5f, .stripItemScale = 0.3f,
     .stripScaledByWidth = true},
}};

// The row of a module (617 to 623), looked up while compiling: a module
// number without a row is a compile error, never another module's row.
consteval const WordCardModuleProfile& wordCardModuleProfile(int moduleNumber)
{
    for (const WordCardModuleProfile& profile : wordCardModuleProfiles) {
        if (profile.moduleNumber == moduleNumber) return profile;
    }
    throw "no word-card module profile row for this module number";
}
