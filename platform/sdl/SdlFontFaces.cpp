#include "platform/sdl/SdlFontFaces.h"

#include <algorithm>

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

namespace platform::sdl {

namespace {

constexpr const char* SANS_FAMILY = "Liberation Sans";
constexpr const char* CJK_FAMILY = "Noto Sans CJK SC";
constexpr const char* EMOJI_FAMILY = "Noto Color Emoji";

// The file, face index and (for a bitmap face) strike size of a fontconfig pattern.
bool readFile(FcPattern* font, std::string& file, int& index, int& strikePixels)
{
    FcChar8* path = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch || !path)
        return false;
    file = reinterpret_cast<const char*>(path);
    if (FcPatternGetInteger(font, FC_INDEX, 0, &index) != FcResultMatch)
        index = 0;
    FcBool outline = FcTrue;
    double pixels = 0.0;
    strikePixels = 0;
    if (FcPatternGetBool(font, FC_OUTLINE, 0, &outline) == FcResultMatch && !outline &&
        FcPatternGetDouble(font, FC_PIXEL_SIZE, 0, &pixels) == FcResultMatch)
        strikePixels = std::max(1, int(pixels));
    return true;
}

}  // namespace

SdlFontFaces::SdlFontFaces()
{
    // A configuration of our own, so this object alone decides when it is freed.
    m_config = FcInitLoadConfigAndFonts();
    if (!m_config)
        return;
    auto match = [this](const char* family, const char* lang, FontFile& out) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
        if (!pattern)
            return;
        if (lang)
            FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
        FcConfigSubstitute(m_config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* found = FcFontMatch(m_config, pattern, &result)) {
            readFile(found, out.file, out.index, out.strikePixels);
            FcPatternDestroy(found);
        }
        FcPatternDestroy(pattern);
    };
    match(SANS_FAMILY, nullptr, m_sans);
    match(CJK_FAMILY, "zh-cn", m_cjk);
    match(EMOJI_FAMILY, nullptr, m_emoji);
    // Only a colour bitmap face serves as the emoji face; any other match is
    // some text face fontconfig put in its place, reached through findFileFor.
    if (m_emoji.strikePixels == 0)
        m_emoji = FontFile();
}

SdlFontFaces::~SdlFontFaces()
{
    for (auto& [key, face] : m_faces)
        if (face->font)
            TTF_CloseFont(face->font);
    if (m_config)
        FcConfigDestroy(m_config);
}

void SdlFontFaces::setPixelSize(int pixels)
{
    m_pixels = std::max(1, pixels);
}

FontFace* SdlFontFaces::open(FontFile& file)
{
    if (!file.asked) {
        file.asked = true;
        if (file.file.empty())
            return nullptr;
        // Two names may lead to the same file: it is still opened once.
        auto it = m_faces.find({file.file, file.index});
        if (it == m_faces.end()) {
            auto face = std::make_unique<FontFace>();
            face->strikePixels = file.strikePixels;
            // A bitmap face opens at its first (here: only) strike and stays there.
            face->font = TTF_OpenFontIndex(file.file.c_str(), file.strikePixels ? 0 : m_pixels, file.index);
            face->sizedTo = file.strikePixels ? 0 : m_pixels;
            it = m_faces.emplace(std::make_pair(file.file, file.index), std::move(face)).first;
        }
        file.face = it->second->font ? it->second.get() : nullptr;
    }
    FontFace* face = file.face;
    if (face && !face->strikePixels && face->sizedTo != m_pixels && TTF_SetFontSize(face->font, m_pixels) == 0)
        face->sizedTo = m_pixels;
    return face;
}

std::size_t SdlFontFaces::openFaces() const
{
    return std::size_t(
        std::count_if(m_faces.begin(), m_faces.end(), [](const auto& entry) { return entry.second->font; }));
}

FontFace* SdlFontFaces::main()
{
    if (FontFace* sans = open(m_sans))
        return sans;
    return open(m_cjk);
}

FontFace* SdlFontFaces::faceFor(char32_t c)
{
    for (FontFile* file : {&m_sans, &m_cjk, &m_emoji}) {
        FontFace* face = open(*file);
        if (face && TTF_GlyphIsProvided32(face->font, Uint32(c)))
            return face;
    }
    auto known = m_fallbacks.find(c);
    if (known == m_fallbacks.end())
        known = m_fallbacks.emplace(c, findFileFor(c)).first;
    FontFace* face = open(known->second);
    return face && TTF_GlyphIsProvided32(face->font, Uint32(c)) ? face : nullptr;
}

SdlFontFaces::FontFile SdlFontFaces::findFileFor(char32_t c) const
{
    FontFile found;
    if (!m_config)
        return found;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, FcChar32(c));
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcConfigSubstitute(m_config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // The sorted list is searched for a face that really has the character:
    // the best match may be only the nearest one.
    if (FcFontSet* fonts = FcFontSort(m_config, pattern, FcTrue, nullptr, &result)) {
        for (int i = 0; i < fonts->nfont; ++i) {
            FcCharSet* has = nullptr;
            if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch || !has ||
                !FcCharSetHasChar(has, FcChar32(c)))
                continue;
            if (readFile(fonts->fonts[i], found.file, found.index, found.strikePixels))
                break;
        }
        FcFontSetDestroy(fonts);
    }
    FcCharSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return found;
}

}  // namespace platform::sdl
