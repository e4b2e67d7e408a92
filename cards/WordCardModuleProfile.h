#pragma once
// The per-module constants of the word-card modules 617 to 623: one row per
// module, read by the one shared implementation of the card scene. Module 625
// has its own values (Game625GameSence).

#include <array>

#include "shell/CardIds.h"

// What a touch on the card picture plays.
enum class PictureVoice { Picture, Chinese };

struct WordCardModuleProfile {
    int moduleNumber = 617;
    int cardCount = 1;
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
    {617, 76, 0.7f, 0.45f, 0.35f, 88.f, 43.2f, 120.f, 0.95f, 104.f, 50.f, PictureVoice::Picture, false},
    {618, 16, 0.7f, 0.7f, 0.35f, 88.f, 43.7f, 100.f, 0.8f, 104.f, 50.f, PictureVoice::Picture, false},
    {619, 32, 0.7f, 0.45f, 0.35f, 88.f, 43.7f, 100.f, 0.8f, 104.f, 50.f, PictureVoice::Picture, false},
    {620, 27, 0.7f, 0.7f, 0.28f, 90.f, 43.7f, 80.f, 0.95f, 104.f, 50.f, PictureVoice::Chinese, false},
    {621, 29, 0.7f, 0.7f, 0.35f, 88.f, 43.7f, 100.f, 0.35f, 104.f, 50.f, PictureVoice::Chinese, false},
    {622, 10, 1.0f, 0.32f, 0.7f, 88.f, 43.7f, 120.f, 0.65f, 126.f, 43.f, PictureVoice::Picture, false},
    {623, 9, 0.7f, 0.6f, 0.5f, 88.f, 43.7f, 100.f, 0.3f, 104.f, 50.f, PictureVoice::Picture, true},
}};

// The row of a module (617 to 623), chosen at compile time by the module's
// classes; a number outside the table gives the first row.
constexpr const WordCardModuleProfile& wordCardModuleProfile(int moduleNumber)
{
    for (const WordCardModuleProfile& profile : wordCardModuleProfiles) {
        if (profile.moduleNumber == moduleNumber) return profile;
    }
    return wordCardModuleProfiles[0];
}
