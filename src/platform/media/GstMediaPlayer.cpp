// The movie player over one GStreamer playbin per movie. Bus messages and frame reports are
// carried to the main loop tagged with the movie's generation, so reports of a replaced movie
// are dropped. The pipeline's state changes and seeks run on a worker of its own (its source
// opens and reads the file inside them), and a replaced pipeline is wound down on the teardown
// thread: the main thread never waits on the file.
#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>

#include "platform/media/MediaPlayer.h"
#include "platform/media/MediaVolume.h"
#include "platform/media/internal/GstSupport.h"
#include "platform/media/internal/PipelineWorker.h"

namespace platform {
namespace {

using media_internal::BoundDecoderThreads;
using media_internal::EnsureGStreamer;
using media_internal::HoldTeardown;
using media_internal::MakeAudioSink;
using media_internal::PipelineWorker;
using media_internal::TearDownLater;

class GstMediaPlayer;

// What the streaming threads share with the main thread: the latest frame, and the movie whose
// sound sink failed.
struct FrameStore {
    std::mutex mutex;
    std::shared_ptr<const VideoFrame> latest;
    uint64_t generation = 0;  // frames of other generations are dropped; guarded by mutex
    uint64_t count = 0;
    std::atomic<bool> reportPending{false};
    std::atomic<uint64_t> soundFailedGeneration{0};
};

// Given to the bus handler and the video sink of one pipeline.
struct PipelineTag {
    std::weak_ptr<GstMediaPlayer> owner;
    std::shared_ptr<FrameStore> frames;
    uint64_t generation;
    GstElement* pipeline;   // identity only, never dereferenced off the main thread
    GstElement* audioSink;  // the same
};

// OpenFailed: the pipeline's first state change failed; SeekDone: the seek of that serial ran.
enum class CallKind { Message, Frame, Failed, OpenFailed, SeekDone };

// One report travelling to the main loop.
struct MainCall {
    std::weak_ptr<GstMediaPlayer> owner;
    uint64_t generation;
    CallKind kind;
    GstMessage* message;  // owned, for CallKind::Message
    bool fromAudioSink;   // the message came from the audio sink or an element inside it
    uint64_t serial;      // for CallKind::SeekDone
};

gboolean RunMainCall(gpointer data);

void FreeMainCall(gpointer data) {
    auto* call = static_cast<MainCall*>(data);
    if (call->message) gst_message_unref(call->message);
    delete call;
}

// Queues the call on the default main context; never runs it on the spot, even when the
// poster is the main thread (a report inside Play would surprise its caller).
void PostToMain(std::weak_ptr<GstMediaPlayer> owner, uint64_t generation, CallKind kind,
                GstMessage* message, bool fromAudioSink = false, uint64_t serial = 0) {
    auto* call = new MainCall{std::move(owner), generation, kind, message, fromAudioSink, serial};
    GSource* source = g_idle_source_new();
    g_source_set_priority(source, G_PRIORITY_DEFAULT);
    g_source_set_callback(source, RunMainCall, call, FreeMainCall);
    g_source_attach(source, nullptr);
    g_source_unref(source);
}

bool FromAudioSink(GstMessage* message, GstElement* audioSink) {
    GstObject* source = GST_MESSAGE_SRC(message);
    return audioSink && source &&
           (source == GST_OBJECT_CAST(audioSink) ||
            gst_object_has_as_ancestor(source, GST_OBJECT_CAST(audioSink)));
}

GstBusSyncReply OnBusSync(GstBus*, GstMessage* message, gpointer data) {
    auto* tag = static_cast<PipelineTag*>(data);
    switch (GST_MESSAGE_TYPE(message)) {
        case GST_MESSAGE_STATE_CHANGED:
            if (GST_MESSAGE_SRC(message) != GST_OBJECT_CAST(tag->pipeline)) break;
            [[fallthrough]];
        case GST_MESSAGE_EOS:
        case GST_MESSAGE_ASYNC_DONE:
            PostToMain(tag->owner, tag->generation, CallKind::Message, gst_message_ref(message));
            break;
        case GST_MESSAGE_ERROR:
        case GST_MESSAGE_WARNING: {
            const bool sink = FromAudioSink(message, tag->audioSink);
            // Known at once: the failure of a sink that cannot open comes inside the state
            // change that Build makes.
            if (sink && GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR)
                tag->frames->soundFailedGeneration = tag->generation;
            if (sink || GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR)
                PostToMain(tag->owner, tag->generation, CallKind::Message, gst_message_ref(message),
                           sink);
            break;
        }
        default:
            break;
    }
    // Dropped messages are ours to release: each holds its element, and so the pipeline.
    gst_message_unref(message);
    return GST_BUS_DROP;
}

void FreeTag(gpointer data) { delete static_cast<PipelineTag*>(data); }

// Keeps a mapped buffer alive for as long as a frame points into it.
struct MappedSample {
    MappedSample(GstSample* s, const GstVideoFrame& f) : sample(s), frame(f) {}
    ~MappedSample() {
        gst_video_frame_unmap(&frame);
        gst_sample_unref(sample);
    }
    GstSample* sample;
    GstVideoFrame frame;
};

// Takes over the sample.
void StoreSample(PipelineTag* tag, GstSample* sample) {
    GstVideoInfo info;
    GstVideoFrame frame;
    GstCaps* caps = gst_sample_get_caps(sample);
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    if (!caps || !buffer || !gst_video_info_from_caps(&info, caps) ||
        !gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ)) {
        gst_sample_unref(sample);
        return;
    }
    auto mapped = std::make_shared<MappedSample>(sample, frame);
    const GstVideoFrame& f = mapped->frame;
    FrameStore& store = *tag->frames;
    {
        std::lock_guard lock(store.mutex);
        if (store.generation != tag->generation) return;  // a replaced movie's frame
        store.latest = std::make_shared<const VideoFrame>(
            GST_VIDEO_FRAME_WIDTH(&f), GST_VIDEO_FRAME_HEIGHT(&f),
            GST_VIDEO_FRAME_PLANE_STRIDE(&f, 0),
            static_cast<const uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&f, 0)), mapped, ++store.count);
    }
    if (!store.reportPending.exchange(true))
        PostToMain(tag->owner, tag->generation, CallKind::Frame, nullptr);
}

GstFlowReturn OnNewSample(GstAppSink* sink, gpointer data) {
    if (GstSample* sample = gst_app_sink_pull_sample(sink))
        StoreSample(static_cast<PipelineTag*>(data), sample);
    return GST_FLOW_OK;
}

GstFlowReturn OnNewPreroll(GstAppSink* sink, gpointer data) {
    if (GstSample* sample = gst_app_sink_pull_preroll(sink))
        StoreSample(static_cast<PipelineTag*>(data), sample);
    return GST_FLOW_OK;
}

GstElement* MakeVideoSink(PipelineTag* tag) {
    GstElement* sink = gst_element_factory_make("appsink", nullptr);
    if (!sink) return nullptr;
    GstCaps* caps = gst_caps_from_string("video/x-raw,format=BGRx,pixel-aspect-ratio=1/1");
    // Only the latest frame matters; keeping time is the audio's and the sink's job.
    g_object_set(sink, "caps", caps, "max-buffers", 1u, "drop", TRUE, "sync", TRUE,
                 "enable-last-sample", FALSE, nullptr);
    gst_caps_unref(caps);
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = OnNewSample;
    callbacks.new_preroll = OnNewPreroll;
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, new PipelineTag(*tag), FreeTag);
    return sink;
}

// Whether an automatic audio sink found no device or server and plays into a fake sink.
bool FellBackToFake(GstElement* audioSink) {
    if (!audioSink || !GST_IS_BIN(audioSink)) return false;
    bool fake = false;
    GstIterator* children = gst_bin_iterate_elements(GST_BIN(audioSink));
    GValue item = G_VALUE_INIT;
    while (!fake && gst_iterator_next(children, &item) == GST_ITERATOR_OK) {
        GstElementFactory* factory =
            gst_element_get_factory(GST_ELEMENT(g_value_get_object(&item)));
        const char* name = factory ? GST_OBJECT_NAME(factory) : "";
        fake = g_str_equal(name, "fakesink") || g_str_equal(name, "fakeaudiosink");
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(children);
    return fake;
}

constexpr gint64 ToNanoseconds(double seconds) {
    return static_cast<gint64>(seconds * static_cast<double>(GST_SECOND));
}

double QueryDuration(GstElement* pipeline) {
    gint64 ns = 0;
    if (!gst_element_query_duration(pipeline, GST_FORMAT_TIME, &ns) || ns < 0) return 0;
    return static_cast<double>(ns) / GST_SECOND;
}

// On the pipeline's worker: a flushing seek waits for the streaming thread, which a stalled
// read holds.
void SeekPipeline(GstElement* pipeline, double seconds) {
    const double duration = QueryDuration(pipeline);
    gint64 target = ToNanoseconds(seconds);
    if (duration > 0 && seconds >= duration) {
        // Run out: an empty segment at the end makes the stream end at once.
        target = ToNanoseconds(duration);
        gst_element_seek(pipeline, 1.0, GST_FORMAT_TIME,
                         GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                         GST_SEEK_TYPE_SET, target, GST_SEEK_TYPE_SET, target);
        return;
    }
    gst_element_seek_simple(pipeline, GST_FORMAT_TIME,
                            GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE), target);
}

class GstMediaPlayer final : public MediaPlayer,
                             public std::enable_shared_from_this<GstMediaPlayer> {
  public:
    GstMediaPlayer() : frames_(std::make_shared<FrameStore>()) {}
    ~GstMediaPlayer() override { Unload(); }

    void SetMovie(const Ref<platform::Movie>& movie) override {
        Unload();
        movie_ = movie;
        if (!movie_) return;
        generation_ = NextGeneration();
        {
            std::lock_guard lock(frames_->mutex);
            frames_->generation = generation_;
        }
        if (!EnsureGStreamer() || !Build()) Fail("the media pipeline cannot be built");
    }

    Ref<platform::Movie> Movie() const override { return movie_; }

    void Play() override {
        if (!movie_) return;
        if (failed_) {
            // An unplayable movie reports again each time it is asked to play.
            PostToMain(weak_from_this(), generation_, CallKind::Failed, nullptr);
            return;
        }
        if (playing_) return;
        playing_ = true;
        startPending_ = true;
        SetStateLater(GST_STATE_PLAYING);
    }

    void Stop() override {
        if (!pipeline_ || failed_ || !playing_) return;
        playing_ = false;
        startPending_ = false;
        SetStateLater(GST_STATE_PAUSED);
    }

    double Position() const override {
        if (pendingSeek_) return *pendingSeek_;
        gint64 ns = 0;
        if (!pipeline_ || failed_ || !gst_element_query_position(pipeline_, GST_FORMAT_TIME, &ns) ||
            ns < 0)
            return 0;
        return static_cast<double>(ns) / GST_SECOND;
    }

    void SetPosition(double seconds) override {
        if (!pipeline_ || failed_ || std::isnan(seconds)) return;
        if (seconds < 0) seconds = 0;
        // Read back as set until the seek has run; before the preroll it waits for it.
        pendingSeek_ = seconds;
        if (prerolled_) SeekLater(seconds);
    }

    double Duration() const override {
        if (!pipeline_ || failed_) return 0;
        return QueryDuration(pipeline_);
    }

    std::shared_ptr<const VideoFrame> LatestFrame() const override {
        std::lock_guard lock(frames_->mutex);
        return frames_->latest;
    }

    bool SoundOutputLost() const override { return soundLost_; }

    // On the main loop: a report of this player's pipeline.
    void OnMainCall(const MainCall& call) {
        if (call.kind == CallKind::Frame) frames_->reportPending = false;
        // A replaced or unloaded movie's report.
        if (call.generation != generation_ || generation_ == 0) return;
        switch (call.kind) {
            case CallKind::Frame:
                RaiseFrameReady();
                break;
            case CallKind::Failed:
                RaiseStopped();
                break;
            case CallKind::OpenFailed:
                Fail("the movie cannot be opened");
                break;
            case CallKind::SeekDone:
                if (call.serial == seekSerial_) pendingSeek_.reset();
                break;
            case CallKind::Message:
                OnMessage(call);
                break;
        }
    }

  protected:
    void ApplyVolume(int volume) override {
        if (pipeline_) g_object_set(pipeline_, "volume", MovieVolumeGain(volume), nullptr);
    }

  private:
    static uint64_t NextGeneration() {
        static std::atomic<uint64_t> counter{0};
        return ++counter;
    }

    bool Build() {
        GstElement* pipeline = gst_element_factory_make("playbin", nullptr);
        if (!pipeline) return false;
        pipeline_ = GST_ELEMENT(gst_object_ref_sink(pipeline));
        BoundDecoderThreads(pipeline_);
        // Held by the playbin from here on; ours to look at while the movie is loaded.
        audioSink_ = MakeAudioSink();
        autoAudioSink_ = audioSink_ && g_str_equal(GST_OBJECT_NAME(gst_element_get_factory(
                                                       audioSink_)),
                                                   "autoaudiosink");
        PipelineTag tag{weak_from_this(), frames_, generation_, pipeline_, audioSink_};
        std::string uri = movie_->Uri();
        g_object_set(pipeline_, "uri", uri.c_str(), "volume", MovieVolumeGain(Volume()), nullptr);
        if (audioSink_) g_object_set(pipeline_, "audio-sink", audioSink_, nullptr);
        if (GstElement* video = MakeVideoSink(&tag))
            g_object_set(pipeline_, "video-sink", video, nullptr);
        GstBus* bus = gst_element_get_bus(pipeline_);
        gst_bus_set_sync_handler(bus, OnBusSync, new PipelineTag(tag), FreeTag);
        gst_object_unref(bus);
        worker_ = std::make_unique<PipelineWorker>();
        HoldTeardown();
        // Preroll only: the first frame and the duration become known, nothing sounds.
        worker_->Post([pipeline = pipeline_, owner = weak_from_this(), generation = generation_] {
            if (gst_element_set_state(pipeline, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE)
                PostToMain(owner, generation, CallKind::OpenFailed, nullptr);
        });
        return true;
    }

    // In order, on the pipeline's worker.
    void SetStateLater(GstState state) {
        if (worker_)
            worker_->Post([pipeline = pipeline_, state] { gst_element_set_state(pipeline, state); });
    }

    void SeekLater(double seconds) {
        if (!worker_) return;
        const uint64_t serial = ++seekSerial_;
        worker_->Post([pipeline = pipeline_, seconds, owner = weak_from_this(),
                       generation = generation_, serial] {
            SeekPipeline(pipeline, seconds);
            PostToMain(owner, generation, CallKind::SeekDone, nullptr, false, serial);
        });
    }

    void Unload() {
        if (worker_) {
            // The pipeline goes to the teardown once its worker's current job has returned.
            worker_->Finish([pipeline = pipeline_] { TearDownLater(pipeline, true); });
            worker_.reset();
        } else if (pipeline_) {
            TearDownLater(pipeline_);
        }
        pipeline_ = nullptr;
        audioSink_ = nullptr;
        autoAudioSink_ = soundLost_ = false;
        sinkWarning_.clear();
        generation_ = 0;
        {
            std::lock_guard lock(frames_->mutex);
            frames_->generation = 0;
            frames_->latest.reset();
        }
        // A pending report of the old movie must not hold back the new movie's first one.
        frames_->reportPending = false;
        movie_ = nullptr;
        prerolled_ = playing_ = startPending_ = failed_ = false;
        pendingSeek_.reset();
    }

    // The movie cannot play: report Stopped once, from the main loop.
    void Fail(const char* why) {
        if (failed_) return;
        failed_ = true;
        // A sound output that cannot be opened is the owner's to tell, once, not each movie's.
        if (frames_->soundFailedGeneration != generation_)
            std::fprintf(stderr, "Zelvora: movie player: %s (%s)\n", why,
                         movie_ ? movie_->NativePath().c_str() : "");
        PostToMain(weak_from_this(), generation_, CallKind::Failed, nullptr);
    }

    // At most once per movie.
    void LoseSound(const std::string& cause) {
        if (soundLost_) return;
        soundLost_ = true;
        RaiseNoSoundOutput(cause);
    }

    static std::string MessageText(GstMessage* message) {
        GError* error = nullptr;
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR)
            gst_message_parse_error(message, &error, nullptr);
        else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_WARNING)
            gst_message_parse_warning(message, &error, nullptr);
        std::string text = error && error->message ? error->message : "";
        if (error) g_error_free(error);
        return text;
    }

    void OnMessage(const MainCall& call) {
        GstMessage* message = call.message;
        if (call.fromAudioSink) {
            if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_WARNING) {
                sinkWarning_ = MessageText(message);  // why the automatic sink found none
                return;
            }
            // Told even when the state change that failed has already failed the movie.
            std::string cause = MessageText(message);
            LoseSound(cause.empty() ? "the sound output cannot be opened" : cause);
            if (failed_) return;
            failed_ = true;
            RaiseStopped();
            return;
        }
        if (failed_) return;
        switch (GST_MESSAGE_TYPE(message)) {
            case GST_MESSAGE_STATE_CHANGED: {
                GstState oldState, newState, pending;
                gst_message_parse_state_changed(message, &oldState, &newState, &pending);
                if (newState == GST_STATE_PLAYING && startPending_) {
                    startPending_ = false;
                    RaiseStarted();
                }
                break;
            }
            case GST_MESSAGE_ASYNC_DONE:
                if (!prerolled_) {
                    prerolled_ = true;
                    // Its sink is in place once the movie has prerolled.
                    if (autoAudioSink_ && FellBackToFake(audioSink_))
                        LoseSound(sinkWarning_.empty() ? "no sound device or server could be opened"
                                                       : sinkWarning_);
                    if (pendingSeek_) SeekLater(*pendingSeek_);
                }
                break;
            case GST_MESSAGE_EOS:
                // Halt at the end, so a later Play is a real start again.
                playing_ = false;
                startPending_ = false;
                SetStateLater(GST_STATE_PAUSED);
                RaiseStopped();
                break;
            case GST_MESSAGE_ERROR: {
                GError* error = nullptr;
                gst_message_parse_error(message, &error, nullptr);
                failed_ = true;
                std::fprintf(stderr, "Zelvora: movie player: %s (%s)\n",
                             error ? error->message : "error",
                             movie_ ? movie_->NativePath().c_str() : "");
                if (error) g_error_free(error);
                RaiseStopped();
                break;
            }
            default:
                break;
        }
    }

    std::shared_ptr<FrameStore> frames_;
    GstElement* pipeline_ = nullptr;
    GstElement* audioSink_ = nullptr;  // the playbin's; null when none could be made
    bool autoAudioSink_ = false;       // it is autoaudiosink, which falls back to a fake sink
    bool soundLost_ = false;           // NoSoundOutput raised for this movie
    std::string sinkWarning_;          // the audio sink's latest warning
    Ref<platform::Movie> movie_;
    uint64_t generation_ = 0;
    bool prerolled_ = false;
    bool playing_ = false;       // Play asked for and not halted since
    bool startPending_ = false;  // Started is owed when the pipeline reaches playing
    bool failed_ = false;
    std::optional<double> pendingSeek_;
    uint64_t seekSerial_ = 0;  // of the latest seek handed to the worker
    std::unique_ptr<PipelineWorker> worker_;  // the current pipeline's
};

gboolean RunMainCall(gpointer data) {
    auto* call = static_cast<MainCall*>(data);
    if (std::shared_ptr<GstMediaPlayer> player = call->owner.lock()) player->OnMainCall(*call);
    return G_SOURCE_REMOVE;
}

}  // namespace

std::shared_ptr<MediaPlayer> CreateGStreamerPlayer() { return std::make_shared<GstMediaPlayer>(); }

}  // namespace platform
