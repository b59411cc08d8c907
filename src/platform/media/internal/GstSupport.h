// GStreamer helpers of the media layer (used only inside src/platform/media).
#pragma once

#include <gst/gst.h>

#include <string>

namespace platform::media_internal {

// Initialises GStreamer once; false when it cannot be used.
bool EnsureGStreamer() noexcept;

// The audio sink's element name: the environment's choice, else autoaudiosink.
std::string AudioSinkName(const char* environmentValue);

// The audio sink for a new pipeline (a named sink plays in real time); null when none can be
// made.
GstElement* MakeAudioSink();

// A video's decoder threads on a machine with that many processors for the program: as many,
// at most kMaxDecoderThreads. The decoder's own choice, one more than the machine's cores, made
// each video hold dozens of threads, with a frame context each, on a large machine.
inline constexpr int kMaxDecoderThreads = 4;
int DecoderThreads(int processors) noexcept;

// Gives every decoder the playbin sets up DecoderThreads(the processors the program may use).
void BoundDecoderThreads(GstElement* playbin);

// Hands a pipeline to the teardown thread, which takes it to NULL and releases it, so the
// main thread never waits for streaming threads to wind down. Takes over the reference. At exit
// the thread is waited for 1.5 s at most; if a pipeline is still left then, the process ends
// at once, before the libraries' own teardown.
// held: the pipeline was announced by HoldTeardown.
void TearDownLater(GstElement* pipeline, bool held = false) noexcept;

// A pipeline whose worker thread still makes its state changes: at exit it counts as one left
// (the process ends at once) until its worker hands it to TearDownLater.
void HoldTeardown() noexcept;

}  // namespace platform::media_internal
