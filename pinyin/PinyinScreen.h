#pragma once
// What every pinyin screen does alike: the common start of a build (reseed,
// optionally stop the music, window size), pictures placed at window
// percentages and scaled by the window factors, bounding-box hit tests in
// window coordinates, the module's scene changes, and the touch and back-key
// listeners.

#include <functional>
#include <string>

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"
#include "shell/SceneChange.h"
#include "shell/ScreenHelpers.h"

namespace platform {
class Node;
class Scene;
class Sprite;
class Touch;
}  // namespace platform

class PinyinScreen : public platform::Layer {
public:
    // Replaces the running scene with `scene` through the module's 1 s transition of `kind`; nothing for null.
    static void changeTo(platform::Scene* scene, SceneChangeKind kind);

protected:
    // Layer set-up, reseed, stop the music when asked, take the window size; false when the layer fails.
    bool initScreen(bool stopMusic);
    // A picture (through the texture cache) at (x %, y %), scaled (W x fx, H x fy), added at z.
    platform::Sprite* addPicture(const std::string& picture, float xPercent, float yPercent, float fx, float fy,
                                 int z = 0);
    // True when the touch lies inside the node's bounding box (a null node never holds it).
    bool hits(const platform::Node* node, const platform::Touch* touch) const;
    // One single-touch listener that claims every touch (began and ended run
    // the given handlers when set) and one keyboard listener whose back-key
    // release runs `back`.
    void listen(const std::function<void(platform::Touch*)>& began, const std::function<void(platform::Touch*)>& ended,
                const std::function<void()>& back);

    platform::Size winSize;
};
