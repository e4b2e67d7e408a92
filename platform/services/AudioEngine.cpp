/*
 * Hands out the installed engine or, while none is set, a shared silent one created on first use.
 */
#include "platform/services/AudioEngine.h"

namespace platform {

namespace {
AudioEngine* g_engine = nullptr;
}

AudioEngine* AudioEngine::getInstance()
{
    if (g_engine) {
        return g_engine;
    }
    static AudioEngine silentEngine;
    return &silentEngine;
}

void AudioEngine::setInstance(AudioEngine* engine)
{
    g_engine = engine;
}

}  // namespace platform
