#include <gtest/gtest.h>

#include "platform/render/TextRasterizer.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteFrame.h"
#include "platform/scene/SpriteFrameCache.h"
#include "tests/support/DirectorFixture.h"

using namespace platform;

namespace {

// Makes an opaque white picture, four bytes of 255 for each pixel.
Image solidImage(int width, int height)
{
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<std::size_t>(width * height * 4), 255);
    return image;
}

// Each character 8 x 16 pixels on one line; records the last style.
class FixedWidthRasterizer : public TextRasterizer {
public:
    // With a box the picture takes the box's size whatever the text; otherwise it is 8 pixels wide
    // for each byte, so "abc" gives 24 x 16. Bytes equal characters only for ASCII text.
    bool rasterize(const std::string& utf8, const TextStyle& style, Image& out) override
    {
        lastStyle = style;
        ++calls;
        const bool boxed = style.dimensions.width > 0.f;
        out = boxed ? solidImage(int(style.dimensions.width), int(style.dimensions.height))
                    : solidImage(8 * int(utf8.size()), 16);
        return true;
    }
    TextStyle lastStyle;
    // Lets a test tell a fresh rendering from a reused one.
    int calls = 0;
};

class SpriteLabelTest : public testsupport::DirectorFixture {
protected:
    // The rasterizer a test installs is a local that is gone by now, so the pointer to it must be
    // dropped. Emptying the caches keeps keys such as "box.png" and "right" from reaching the next
    // test.
    void TearDown() override
    {
        TextRasterizer::install(nullptr);
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        DirectorFixture::TearDown();
        TextureCache::getInstance()->removeAllTextures();
    }
};

TEST_F(SpriteLabelTest, MissingPictureGivesAnEmptySpriteNotNull)
{
    // A relative path, an absolute path and an empty name must all give a usable sprite with no
    // texture and zero size.
    for (const char* name : {"no/such/picture.png", "/absolute/missing.png", ""}) {
        SCOPED_TRACE(name);
        Sprite* sprite = Sprite::create(name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getTexture(), nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size());
    }
}

TEST_F(SpriteLabelTest, SpriteFromACachedPictureTakesItsSizeAndTexture)
{
    // The key is the name that Sprite::create looks up, so the cached picture is found without a
    // file on disk.
    Texture* texture = TextureCache::getInstance()->addImage(solidImage(30, 20), "box.png");
    Sprite* sprite = Sprite::create("box.png");
    EXPECT_EQ(sprite->getTexture(), texture);
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(SpriteLabelTest, SetTextureKeepsTheRectInStepAndTextureRectSetsTheSize)
{
    Texture* small = Texture::createWithImage(solidImage(10, 10));
    Texture* wide = Texture::createWithImage(solidImage(64, 16));
    Sprite* sprite = Sprite::createWithTexture(small);
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 10, 10));
    sprite->setTexture(wide);
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 64, 16));
    EXPECT_EQ(sprite->getContentSize(), Size(64, 16));
    // Showing part of the texture sets the sprite's size to that part, 16 x 16, although the
    // texture is 64 x 16.
    sprite->setTextureRect(Rect(16, 0, 16, 16));
    EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
    sprite->setTexture(nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size());
    EXPECT_EQ(Sprite::createWithTexture(nullptr)->getTexture(), nullptr);
}

TEST_F(SpriteLabelTest, SpriteFramesComeFromTheCacheByKey)
{
    Texture* texture = Texture::createWithImage(solidImage(40, 20));
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(20, 0, 20, 20)),
                                                    "right");
    // Drains the pool, so the sprite below works only if the cache holds the frame and the frame
    // holds its texture.
    frames(1);
    Sprite* sprite = Sprite::createWithSpriteFrameName("right");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), texture);
    EXPECT_EQ(sprite->getTextureRect(), Rect(20, 0, 20, 20));
    // An unknown frame name gives null, unlike a missing picture, which gives an empty sprite.
    // Callers must check for it.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("unknown"), nullptr);
    EXPECT_EQ(SpriteFrame::createWithTexture(nullptr), nullptr);
}

TEST_F(SpriteLabelTest, SpriteDrawsItsTextureRectAtItsWorldPlaceWithTint)
{
    useRecordingRenderer();
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    Sprite* sprite = Sprite::createWithTexture(Texture::createWithImage(solidImage(20, 10)));
    sprite->setPosition(100.f, 200.f);
    sprite->setColor(Color3B::RED);
    sprite->setOpacity(200);
    scene->addChild(sprite);
    frames(1);
    ASSERT_EQ(renderer.frame.size(), 3u);
    const auto& call = renderer.frame[1];
    EXPECT_EQ(call.kind, "texture");
    EXPECT_EQ(call.source, Rect(0, 0, 20, 10));
    // The default anchor is the centre, so a 20 x 10 sprite at (100, 200) starts at (90, 195).
    EXPECT_EQ(call.worldRect(), Rect(90, 195, 20, 10));
    EXPECT_EQ(call.color, (Color4B{255, 0, 0, 200}));

    sprite->setFlippedX(true);
    frames(1);
    // Taken anew because the second frame has refilled the list that the earlier reference points
    // into.
    const auto& flipped = renderer.frame[1];
    EXPECT_EQ(flipped.worldRect(), Rect(90, 195, 20, 10));
    // The flip mirrors the picture inside the same rectangle: local x 0 now lands on the right
    // edge, 90 + 20 = 110.
    EXPECT_NEAR(flipped.transform.apply(Vec2(0, 0)).x, 110.f, 1e-4f);
}

TEST_F(SpriteLabelTest, LabelWithoutRasterizerIsEmptyButSafe)
{
    Label* label = Label::createWithSystemFont("你好 hello", "Arial", 24);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size());
    EXPECT_EQ(label->getTexture(), nullptr);
    EXPECT_EQ(label->getString(), "你好 hello");
    Label* boxed = Label::createWithSystemFont("x", "Arial", 24, Size(100, 40));
    // A boxed label reports its box even when there is nothing to render the text.
    EXPECT_EQ(boxed->getContentSize(), Size(100, 40));
}

TEST_F(SpriteLabelTest, LabelSizeFollowsTheRenderedTextOrTheBox)
{
    FixedWidthRasterizer rasterizer;
    // Only a pointer is handed over, so the rasterizer must outlive its use by the label; TearDown
    // uninstalls it.
    TextRasterizer::install(&rasterizer);
    Label* label = Label::createWithSystemFont("abc", "Marker Felt", 20, Size(), TextHAlignment::CENTER);
    EXPECT_EQ(label->getContentSize(), Size(24, 16));
    EXPECT_EQ(rasterizer.lastStyle.fontName, "Marker Felt");
    EXPECT_EQ(rasterizer.lastStyle.hAlign, TextHAlignment::CENTER);
    label->setString("abcdef");
    // The new text is measured at once: 6 x 8 = 48 pixels wide.
    EXPECT_EQ(label->getContentSize(), Size(48, 16));
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size());
    label->setString("wrap me");
    label->setDimensions(60, 50);
    // The box decides the size now; unboxed, the seven characters would measure 56 x 16.
    EXPECT_EQ(label->getContentSize(), Size(60, 50));
    label->setTextColor(Color4B{1, 2, 3, 255});
    // Counted after the text, box and colour have all changed, so the single extra call below
    // shows that the boxed label put its rendering off and did it once for all of them.
    const int beforeAsked = rasterizer.calls;
    ASSERT_NE(label->getTexture(), nullptr) << "a boxed label renders when its pixels are asked for";
    EXPECT_EQ(rasterizer.calls, beforeAsked + 1) << "once, with the box and the colour";
    EXPECT_EQ(rasterizer.lastStyle.dimensions, Size(60, 50));
    EXPECT_EQ(rasterizer.lastStyle.color, (Color4B{1, 2, 3, 255}));
    const int calls = rasterizer.calls;
    // Setting the same text again must not render anything.
    label->setString("wrap me");
    EXPECT_EQ(rasterizer.calls, calls);
}

}  // namespace
