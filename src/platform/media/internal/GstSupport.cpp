#include "platform/media/internal/GstSupport.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

namespace platform::media_internal {
namespace {

// Long enough for any local file; a source that never prerolls is stopped anyway.
constexpr GstClockTime kPrerollWait = 10 * GST_SECOND;

// One thread that winds pipelines down in order; it is joined when the program ends.
class Reaper {
  public:
    ~Reaper() {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Add(GstElement* pipeline) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(pipeline);
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_one();
    }

  private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
            if (queue_.empty()) return;  // quitting and nothing left
            GstElement* pipeline = queue_.front();
            queue_.pop_front();
            lock.unlock();
            // One still prerolling is let finish first: stopped while its decoder is being
            // plugged in, GStreamer loses the tags the demuxer had read (a leak per track).
            gst_element_get_state(pipeline, nullptr, nullptr, kPrerollWait);
            gst_element_set_state(pipeline, GST_STATE_NULL);
            gst_object_unref(pipeline);
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<GstElement*> queue_;
    bool quit_ = false;
    std::thread thread_;
};

Reaper& TheReaper() {
    static Reaper reaper;
    return reaper;
}

}  // namespace

bool EnsureGStreamer() noexcept {
    static const bool ok = [] {
        GError* error = nullptr;
        if (gst_init_check(nullptr, nullptr, &error)) return true;
        std::fprintf(stderr, "Zelvora: GStreamer cannot start: %s\n",
                     error ? error->message : "unknown error");
        if (error) g_error_free(error);
        return false;
    }();
    if (ok) TheReaper();  // built after GStreamer, so it is joined first at exit
    return ok;
}

std::string AudioSinkName(const char* environmentValue) {
    if (environmentValue && *environmentValue) return environmentValue;
    return "autoaudiosink";
}

GstElement* MakeAudioSink() {
    std::string name = AudioSinkName(std::getenv("ZELVORA_AUDIO_SINK"));
    GstElement* sink = gst_element_factory_make(name.c_str(), nullptr);
    if (!sink && name != "autoaudiosink") {
        std::fprintf(stderr, "Zelvora: no audio sink \"%s\"; using autoaudiosink\n", name.c_str());
        return gst_element_factory_make("autoaudiosink", nullptr);
    }
    // A fake or named sink must still keep time, or a movie would end at once.
    if (sink && name != "autoaudiosink" &&
        g_object_class_find_property(G_OBJECT_GET_CLASS(sink), "sync"))
        g_object_set(sink, "sync", TRUE, nullptr);
    return sink;
}

void TearDownLater(GstElement* pipeline) noexcept {
    if (!pipeline) return;
    try {
        TheReaper().Add(pipeline);
    } catch (...) {
        // No thread could be started: wind it down here rather than leak it.
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
    }
}

}  // namespace platform::media_internal
