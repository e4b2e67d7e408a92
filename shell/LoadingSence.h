#pragma once
// The loading screen: requests the 67 pictures later screens take from the
// texture cache, shows the progress as a percentage and replaces itself with
// the main menu, without a transition, when the 67th load has completed.
// After the 67 it has the menu's own pictures decoded ahead, uncounted.

#include <string>
#include <vector>

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace platform {
class ConfigTable;
class Label;
class Scene;
class Texture;
}  // namespace platform

class LoadingSence : public platform::Layer {
public:
    // The number of module-chooser entries (never written).
    static int objNum;

    // A new scene holding a new loading screen; null only when the layer fails.
    static platform::Scene* createScene();
    // Builds a loading layer; null when the layer set-up fails.
    static LoadingSence* create();
    // Builds the screen and requests the loads; false only when the layer fails.
    bool init() override;

    // Completion of every load, failed ones included: counts it, shows the
    // percentage and, at the 67th, replaces the running scene with the menu.
    void loadingCallBack(platform::Texture* texture);
    // Whether the writable folder holds a file of that name.
    bool isFileExistInWritablePath(const char* name);
    // Copies the resource of that name into the writable folder; false (nothing
    // written) when it cannot be read or the write fails.
    bool copyFileToWritablePath(const std::string& name);
    // Copies "tobru.db" into the writable folder unless it is there already.
    void preDBThread();

    // The 67 picture names the screen requests, in request order.
    static std::vector<std::string> preloadNames();

private:
    platform::Size winSize;
    platform::ConfigTable* config = nullptr;
    char nameBuf[255] = {};
    platform::Label* loadingLabel = nullptr;
    platform::Label* percentLabel = nullptr;
    int total = 67;
    int loaded = 0;
};
