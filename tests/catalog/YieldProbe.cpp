// A main-loop source that is ready only on the first check after one that found it not
// ready: a pass that serves the pending events until none is left runs it once, and a
// pass with nothing else to do still runs it (its first check arms it, the next fires it).
// It has the lowest priority, so it never starves the window's paint and sees it done.
#include "YieldProbe.h"

#include <glib.h>

namespace catalogtest {

struct YieldProbe::Source {
    GSource base;
    bool armed;
    std::function<void()>* look;
};

namespace {

gboolean Prepare(GSource* s, gint* timeout) {
    auto* p = reinterpret_cast<YieldProbe::Source*>(s);
    *timeout = -1;
    if (p->armed) return TRUE;
    p->armed = true;
    return FALSE;
}

gboolean Check(GSource*) { return FALSE; }

gboolean Dispatch(GSource* s, GSourceFunc, gpointer) {
    auto* p = reinterpret_cast<YieldProbe::Source*>(s);
    p->armed = false;
    (*p->look)();
    return G_SOURCE_CONTINUE;
}

void Finalize(GSource* s) { delete reinterpret_cast<YieldProbe::Source*>(s)->look; }

GSourceFuncs kFuncs = {Prepare, Check, Dispatch, Finalize, nullptr, nullptr};

}  // namespace

YieldProbe::YieldProbe(std::function<void()> look) {
    source_ = reinterpret_cast<Source*>(g_source_new(&kFuncs, sizeof(Source)));
    source_->armed = false;
    source_->look = new std::function<void()>(std::move(look));
    g_source_set_priority(&source_->base, G_PRIORITY_LOW);
    g_source_attach(&source_->base, nullptr);
}

YieldProbe::~YieldProbe() {
    g_source_destroy(&source_->base);
    g_source_unref(&source_->base);
}

}  // namespace catalogtest
