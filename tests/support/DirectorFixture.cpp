/*
 * Resets the process-wide Director around a test and advances it by hand, one main loop pass per
 * frame.
 */
#include "tests/support/DirectorFixture.h"

#include "platform/base/Ref.h"

namespace testsupport {

void DirectorFixture::SetUp()
{
    platform::Director* d = platform::Director::getInstance();
    d->reset();
    d->setRenderer(nullptr);
    d->setWinSize(platform::Size(480.f, 800.f));
    d->setAnimationInterval(0.025);
}

void DirectorFixture::TearDown()
{
    platform::Director* d = platform::Director::getInstance();
    d->reset();
    // The recording renderer is a member of this fixture, so the Director has to let go of its
    // pointer before the fixture is destroyed.
    d->setRenderer(nullptr);
    platform::AutoreleasePool::getInstance().clear();
}

void DirectorFixture::frames(int count)
{
    for (int i = 0; i < count; ++i)
        platform::Director::getInstance()->mainLoop();
}

void DirectorFixture::useRecordingRenderer()
{
    platform::Director::getInstance()->setRenderer(&renderer);
}

}  // namespace testsupport
