#pragma once
// Plays an Animation on a Sprite target (other targets are left alone). The
// frame shown is the one whose time slot the elapsed time is in.

#include "platform/action/ActionInterval.h"
#include "platform/base/Types.h"

namespace platform {

class Animation;
class Sprite;
class Texture;

class Animate : public ActionInterval {
public:
    // Null for a null animation.
    static Animate* create(Animation* animation);
    ~Animate() override;
    bool init(Animation* animation);
    Animate* clone() const override;
    Animation* getAnimation() const { return m_animation; }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void updateElapsed(std::int64_t elapsedMicros) override;
    void stop() override;

private:
    void forgetOriginal();

    Animation* m_animation = nullptr;
    Sprite* m_sprite = nullptr;
    Texture* m_originalTexture = nullptr;
    Rect m_originalRect;
    std::int64_t m_shown = -1;
};

}  // namespace platform
