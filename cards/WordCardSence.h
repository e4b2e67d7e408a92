#pragma once
// The card scene of the word-card modules 617 to 623: one card's picture,
// pinyin, characters, phonetic and English labels with their voices, the
// button column, manual and automatic paging and the card strip. Each module's
// class (CardSence<N>) hands in its profile row and module row.

#include <string>
#include <vector>

#include "cards/CardPagingSence.h"
#include "platform/ui/Widget.h"

struct WordCardModule;
struct WordCardModuleProfile;

namespace platform {
class Label;
namespace ui {
class Button;
}
}  // namespace platform

class WordCardSence : public CardPagingSence {
public:
    // Tags of the sound buttons and the card picture (the column's are CardPagingSence's).
    enum Tag { SOUND_CN = 7, SOUND_EN = 8, PICTURE = 9 };

    WordCardSence(const WordCardModuleProfile& profile, const WordCardModule& module);
    ~WordCardSence() override;
    // Builds the screen of the card in the module's statics; false only when the layer fails.
    bool init() override;

    // The card picture's and the buttons' handler: acts when a touch ends, by tag.
    void onButtonClicked(platform::Ref* sender, platform::ui::Widget::TouchEventType type);
    // Appends the pieces of `text` between delimiter characters to `out`.
    static void split(const std::string& text, const std::string& delimiters, std::vector<std::string>& out);
    // Stops the music channel and plays voice `kind` of card id: 1 picture, 2 English, 3 Chinese.
    void playObjVoice(int id, int kind);

private:
    void buildPanels();
    void buildLabelRow(const std::vector<std::string>& pieces, float yPercent, float fontSize);
    void buildStrip();
    // A button of the card scene at (x %, y %), scaled W x scale on both axes.
    platform::ui::Button* addCardButton(const std::string& picture, float xPercent, float yPercent, float scale,
                                        int tag);
    // A black label at (x %, y %), scaled (W x 0.5, H x 0.5).
    platform::Label* addCardLabel(const std::string& text, float fontSize, float xPercent, float yPercent);
    void playCardVoice() override;

    const WordCardModuleProfile& profile;
};
