/*
 * Carries a function to GLib's main loop in a heap-allocated Posted: RunPosted runs it once, and
 * FreePosted deletes it when the source is removed.
 */
#include "platform/ui/MainLoop.h"

#include <glib.h>

#include "platform/ui/internal/ApplicationRuntime.h"

namespace platform {
namespace {

struct Posted {
    // Only the pointer is kept, so the text must outlive the call.
    const char* where;
    std::function<void()> f;
};

gboolean RunPosted(gpointer data) {
    auto* p = static_cast<Posted*>(data);
    internal::Enter(p->where, p->f);
    return G_SOURCE_REMOVE;
}

void FreePosted(gpointer data) { delete static_cast<Posted*>(data); }

}  // namespace

void PostToMainLoop(const char* where, std::function<void()> f) {
    g_idle_add_full(G_PRIORITY_DEFAULT, &RunPosted, new Posted{where, std::move(f)}, &FreePosted);
}

}  // namespace platform
