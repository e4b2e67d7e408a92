/*
 * Runs queued work in batches, each swapped out first so that running items can enqueue more.
 */
#include "platform/render/Renderer.h"

namespace platform {

void Renderer::runQueuedWork()
{
    while (!m_queued.empty()) {
        std::vector<std::function<void()>> work;
        work.swap(m_queued);
        for (auto& item : work)
            item();
    }
}

}  // namespace platform
