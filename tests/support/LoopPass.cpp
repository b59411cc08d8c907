// The source is ready only on the check after one that found it not ready: a pass that serves
// the pending events until none is left runs it once instead of forever, and a pass with
// nothing else to do still runs it. Its priority is the lowest, so what the program queued
// (a label's new text, a paint) comes first. It is not run again from inside its own look.
#include "LoopPass.h"

#include <glib.h>

namespace test {

struct LoopPass::Source {
    GSource base;
    bool armed;
    std::function<void()>* look;
};

namespace {

gboolean Prepare(GSource* s, gint* timeout) {
    auto* p = reinterpret_cast<LoopPass::Source*>(s);
    *timeout = -1;
    if (p->armed) return TRUE;
    p->armed = true;
    return FALSE;
}

gboolean Check(GSource*) { return FALSE; }

gboolean Dispatch(GSource* s, GSourceFunc, gpointer) {
    auto* p = reinterpret_cast<LoopPass::Source*>(s);
    p->armed = false;
    (*p->look)();
    return G_SOURCE_CONTINUE;
}

void Finalize(GSource* s) { delete reinterpret_cast<LoopPass::Source*>(s)->look; }

GSourceFuncs kFuncs = {Prepare, Check, Dispatch, Finalize, nullptr, nullptr};

}  // namespace

LoopPass::LoopPass(std::function<void()> look, const char* name) {
    source_ = reinterpret_cast<Source*>(g_source_new(&kFuncs, sizeof(Source)));
    source_->armed = false;
    source_->look = new std::function<void()>(std::move(look));
    g_source_set_priority(&source_->base, G_PRIORITY_LOW);
    g_source_set_name(&source_->base, name);
    g_source_attach(&source_->base, nullptr);
}

LoopPass::~LoopPass() {
    g_source_destroy(&source_->base);
    g_source_unref(&source_->base);
}

void RunMainLoopUntil(const std::function<bool()>& done) {
    if (done()) return;  // nothing to wait for: the loop is left as it is
    while (!done()) g_main_context_iteration(nullptr, TRUE);
    while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
}

}  // namespace test
