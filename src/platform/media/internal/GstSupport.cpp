#include "platform/media/internal/GstSupport.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::media_internal {
namespace {

// Long enough for any local file; a source that never prerolls is stopped anyway.
constexpr auto kPrerollWait = std::chrono::seconds(10);
// The preroll wait looks for a quit this often.
constexpr GstClockTime kPrerollSlice = 50 * GST_MSECOND;
// At exit the teardown is waited for this long in all; what is left goes with the process.
constexpr auto kExitWait = std::chrono::milliseconds(1500);

// One thread that winds pipelines down in order. At exit it is given kExitWait in all, with no
// preroll waits: a pipeline still prerolling, or whose stop blocks, is left to the process's end.
class Reaper {
  public:
    // At exit, before the libraries' own teardown, with the status the process ends with.
    void Finish(int status) {
        std::unique_lock lock(state_->mutex);
        state_->quit = true;
        state_->wake.notify_all();
        const bool finished =
            !thread_.joinable() ||
            state_->done.wait_for(lock, kExitWait, [this] { return state_->finished; });
        if (finished && state_->left.empty() && state_->held == 0) {
            lock.unlock();
            if (thread_.joinable()) thread_.join();
            return;
        }
        lock.unlock();
        // A pipeline left goes on running on threads of its own, which the libraries' teardown
        // would pull from under them (a decoder loaded meanwhile runs GLib's start again and
        // aborts the process): the process ends here.
        std::fflush(nullptr);
        ::_exit(status);
    }

    ~Reaper() {
        Finish(EXIT_SUCCESS);  // at once: Finish ran at exit before this
        delete state_;
    }

    void Hold() {
        std::lock_guard lock(state_->mutex);
        ++state_->held;
        if (!thread_.joinable()) thread_ = std::thread([state = state_] { Run(*state); });
    }

    void Add(GstElement* pipeline, bool held) {
        std::lock_guard lock(state_->mutex);
        if (held && state_->held > 0) --state_->held;
        state_->queue.push_back(pipeline);
        if (!thread_.joinable()) thread_ = std::thread([state = state_] { Run(*state); });
        state_->wake.notify_one();
    }

  private:
    struct State {
        std::mutex mutex;
        std::condition_variable wake, done;
        std::deque<GstElement*> queue;
        std::vector<GstElement*> left;  // still prerolling at exit: never wound down
        int held = 0;                   // pipelines their worker has not handed over yet
        bool quit = false;              // the program is ending: no more preroll waits
        bool finished = false;          // the thread has returned
    };

    // Lets a prerolling pipeline finish first, in slices so that a quit cuts the wait short;
    // false when it was still prerolling at the quit.
    static bool AwaitPreroll(State& state, GstElement* pipeline) {
        const auto end = std::chrono::steady_clock::now() + kPrerollWait;
        for (;;) {
            bool quitting;
            {
                std::lock_guard lock(state.mutex);
                quitting = state.quit;
            }
            const GstClockTime slice = quitting ? 0 : kPrerollSlice;
            if (gst_element_get_state(pipeline, nullptr, nullptr, slice) != GST_STATE_CHANGE_ASYNC)
                return true;
            if (quitting) return false;
            if (std::chrono::steady_clock::now() >= end) return true;
        }
    }

    static void Run(State& state) {
        std::unique_lock lock(state.mutex);
        for (;;) {
            // At a quit, a pipeline its worker still holds is waited for: its worker may be
            // about to hand it over.
            state.wake.wait(lock, [&] {
                return (state.quit && state.held == 0) || !state.queue.empty();
            });
            if (state.queue.empty()) break;  // quitting, and done
            GstElement* pipeline = state.queue.front();
            state.queue.pop_front();
            lock.unlock();
            // One still prerolling is let finish first: stopped while its decoder is being
            // plugged in, GStreamer loses the tags the demuxer had read (a leak per track).
            if (AwaitPreroll(state, pipeline)) {
                gst_element_set_state(pipeline, GST_STATE_NULL);
                gst_object_unref(pipeline);
                // What a video's threads freed goes back to the system: kept in the allocator's
                // free lists, it stayed resident and rose by tens of megabytes over hours.
                malloc_trim(0);
                lock.lock();
            } else {
                lock.lock();
                state.left.push_back(pipeline);
            }
        }
        state.finished = true;
        state.done.notify_all();
    }

    State* state_ = new State;
    std::thread thread_;
};

Reaper& TheReaper();
void FinishAtExit(int status, void*) { TheReaper().Finish(status); }

Reaper& TheReaper() {
    static Reaper reaper;
    // Registered after the reaper is made, so run before it is destroyed.
    [[maybe_unused]] static const bool finishing = ::on_exit(FinishAtExit, nullptr) == 0;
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
    if (ok) TheReaper();  // built after GStreamer, so it ends first at exit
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

int DecoderThreads(int processors) noexcept {
    return std::clamp(processors, 1, kMaxDecoderThreads);
}

namespace {

// On a streaming thread, as each element is added to the playbin or one of its bins.
void OnElementSetup(GstElement*, GstElement* element, gpointer) {
    GParamSpec* spec = g_object_class_find_property(G_OBJECT_GET_CLASS(element), "max-threads");
    if (spec && spec->value_type == G_TYPE_INT)
        g_object_set(element, "max-threads", DecoderThreads(int(g_get_num_processors())), nullptr);
}

}  // namespace

void BoundDecoderThreads(GstElement* playbin) {
    g_signal_connect(playbin, "element-setup", G_CALLBACK(OnElementSetup), nullptr);
}

void HoldTeardown() noexcept {
    try {
        TheReaper().Hold();
    } catch (...) {
    }
}

void TearDownLater(GstElement* pipeline, bool held) noexcept {
    if (!pipeline) return;
    try {
        TheReaper().Add(pipeline, held);
    } catch (...) {
        // No thread could be started: wind it down here rather than leak it.
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
    }
}

}  // namespace platform::media_internal
