/*
 * Reads counts from procfs and derives live pipelines from the checkpoints of GStreamer's leaks
 * tracer. That tracer is there only if its environment variable was set before GStreamer started,
 * and LivePipelines keeps its running total in a static, so one caller at a time should ask.
 */
#include "support/ProcessCounts.h"

#include <gst/gst.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace support {
namespace {

// The list's references are dropped before the return, so the tracer found gets one of its own,
// which the caller must release. Null when no leaks tracer is active.
GstTracer* LeaksTracer() {
    GstTracer* found = nullptr;
    GList* tracers = gst_tracing_get_active_tracers();
    for (GList* l = tracers; l; l = l->next)
        if (!found && g_str_equal(G_OBJECT_TYPE_NAME(l->data), "GstLeaksTracer"))
            found = GST_TRACER(gst_object_ref(l->data));
    g_list_free_full(tracers, gst_object_unref);
    return found;
}

// A field that is absent or holds no list counts as 0.
int ListSize(const GstStructure* s, const char* field) {
    const GValue* list = gst_structure_get_value(s, field);
    return list && GST_VALUE_HOLDS_LIST(list) ? static_cast<int>(gst_value_list_get_size(list)) : 0;
}

int Entries(const char* folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

}  // namespace

int OpenDescriptors() { return Entries("/proc/self/fd") - 1; }  // less the listing's own

int Threads() { return Entries("/proc/self/task"); }

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = -1;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> kb;
            break;
        }
        // Skips the rest of a line whose key is another one, so that the next read starts at a
        // key.
        status.ignore(4096, '\n');
    }
    return kb;
}

void TrackPipelines() { setenv("GST_TRACERS", "leaks(filters=GstPipeline)", 1); }

// The tracer's activity lists name objects by address only: asking for its live objects
// instead takes references, which races with a pipeline finalised on another thread.
int LivePipelines() {
    static int live = -1;
    GstTracer* tracer = LeaksTracer();
    if (!tracer) return -1;
    if (live < 0) {
        g_signal_emit_by_name(tracer, "activity-start-tracking");
        live = 0;
    } else {
        GstStructure* checkpoint = nullptr;
        g_signal_emit_by_name(tracer, "activity-get-checkpoint", &checkpoint);
        if (checkpoint) {
            // A checkpoint covers what happened since the one before, so the difference is added
            // to the total: 3 live, then 2 created and 4 removed, gives 1.
            live += ListSize(checkpoint, "objects-created-list") -
                    ListSize(checkpoint, "objects-removed-list");
            gst_structure_free(checkpoint);
        }
    }
    gst_object_unref(tracer);
    return live;
}

}  // namespace support
