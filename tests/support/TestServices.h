#pragma once
// Installs the recording services (audio, URL opener, host bridge, clipboard
// and input-method placement), the real file utilities and key-value store
// rooted in a temporary writable folder,
// Settings (the resource folder's "settings.plist" over the defaults), an
// empty ConfigTable and a real HTTP client.

#include <string>
#include <vector>

#include "platform/services/DesktopFileUtils.h"
#include "platform/services/MemoryTextInputHost.h"
#include "platform/services/RecordingAudioEngine.h"
#include "platform/services/RecordingHostBridge.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/services/SqliteKeyValueStore.h"
#include "tests/support/FormServer.h"

namespace testsupport {

// Installs everything (uninstalling an earlier set first).
void installTestServices(const std::string& writableDir, const std::string& resourceDir);
// Uninstalls and destroys the services; stops and joins the HTTP worker.
void uninstallTestServices();

// The installed pieces; they abort the test program when nothing is installed.
platform::RecordingAudioEngine& recordingAudio();
const std::vector<platform::AudioCall>& audioLog();
// The effects played since the audio log was last cleared, in order.
std::vector<std::string> effectsPlayed();
// How often effect `sound` was played since the audio log was last cleared.
int timesPlayed(const std::string& sound);
platform::RecordingUrlOpener& recordingUrlOpener();
const std::vector<std::string>& urlLog();
platform::RecordingHostBridge& recordingHostBridge();
const std::vector<platform::HostCall>& hostCalls();
platform::MemoryTextInputHost& textInputHost();
platform::SqliteKeyValueStore& store();
platform::DesktopFileUtils& fileUtils();

// A loopback server started on first use; Settings' policy host and form
// server then point at it. Stopped by uninstallTestServices().
FormServer& formServer();

// Runs frames (sleeping 2 ms of wall time between them) until every HTTP
// request sent has had its answer delivered; false when that takes longer
// than `wallSeconds`.
bool waitForHttpAnswers(double wallSeconds = 10.0);
// The same, until no more than `left` requests still wait for their answers.
bool waitForHttpAnswersBut(std::size_t left, double wallSeconds = 10.0);

}  // namespace testsupport
