#pragma once
// The font faces text is drawn with, found through fontconfig: a sans face
// (Latin and pinyin tone marks), a CJK face, a colour emoji face and, for a
// character none of them has, whichever installed face fontconfig finds with
// it. Each font file is opened once for the whole run and sized per use, so
// memory does not grow with the number of text sizes.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;
typedef struct _FcConfig FcConfig;

namespace platform::sdl {

// One open font file. An outline face is resized to each use; a bitmap face
// (colour emoji) has one fixed strike that the drawing scales.
struct FontFace {
    TTF_Font* font = nullptr;
    // The strike's pixel size for a bitmap face, 0 for an outline face.
    int strikePixels = 0;
    // The pixel size the outline face is set to now.
    int sizedTo = 0;
};

class SdlFontFaces {
public:
    // Finds the font files (opened when first needed); TTF_Init must have succeeded.
    SdlFontFaces();
    ~SdlFontFaces();
    SdlFontFaces(const SdlFontFaces&) = delete;
    SdlFontFaces& operator=(const SdlFontFaces&) = delete;

    // Sets the pixel size the faces handed out next are drawn at.
    void setPixelSize(int pixels);
    int pixelSize() const { return m_pixels; }
    // The sans face at the current size (the CJK one when there is no sans
    // face), or null when no font can be opened.
    FontFace* main();
    // The face that draws `c` at the current size, or null when no installed face has it.
    FontFace* faceFor(char32_t c);
    const std::string& sansFile() const { return m_sans.file; }
    const std::string& cjkFile() const { return m_cjk.file; }
    const std::string& emojiFile() const { return m_emoji.file; }
    // How many font files are open.
    std::size_t openFaces() const;

private:
    struct FontFile {
        std::string file;
        int index = 0;
        int strikePixels = 0;
        // Its face once asked for (null: it could not be opened), so the open faces are looked up once.
        FontFace* face = nullptr;
        bool asked = false;
    };

    // The face of `file`, opened on first use (null when it cannot be opened), sized to now.
    FontFace* open(FontFile& file);
    // The installed file that fontconfig finds for `c` outside the three named faces.
    FontFile findFileFor(char32_t c) const;

    FcConfig* m_config = nullptr;
    FontFile m_sans;
    FontFile m_cjk;
    FontFile m_emoji;
    int m_pixels = 12;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> m_faces;
    // Characters the named faces lack, with the file fontconfig found for
    // each (empty: none has it), so fontconfig is asked once per character.
    std::map<char32_t, FontFile> m_fallbacks;
};

}  // namespace platform::sdl
