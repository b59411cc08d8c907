/*
 * Routes the questions of modal dialogs and windows to scripts, and tracks nested loops while they
 * run. A dialog's request goes to the answerer, a modal window to the first script that matches
 * it. A NestedLoopScope enters its loop and window in shared lists and takes them out when
 * destroyed, so scopes must end in the reverse order of their construction.
 */
#include "platform/ui/ApplicationDialogs.h"

#include <algorithm>
#include <cstdio>

#include "platform/ui/backend/NativeWindow.h"
#include "platform/ui/internal/ApplicationRuntime.h"

namespace platform {
namespace {

struct Script {
    int id;
    std::function<bool(DesktopWindow&)> matches;
    ModalScript run;
};

DialogAnswerer g_answerer;
std::vector<Script> g_scripts;
int g_nextScript = 0;
std::function<void(const std::string&)> g_failure;

struct ScopeEntry {
    int loopId;
    DesktopWindow* window;
};
// Innermost last. A null window marks a system dialog, which is how EndSystemDialogs tells it from
// a modal window.
std::vector<ScopeEntry> g_scopes;

}  // namespace

void SetDialogAnswerer(DialogAnswerer answerer) { g_answerer = std::move(answerer); }

std::optional<DialogReply> AskScriptedDialog(const DialogRequest& request) {
    internal::EndAllCaptures();
    if (g_answerer) {
        std::optional<DialogReply> reply = g_answerer(request);
        // An answerer that returns nullopt is treated like none at all: the backend then decides.
        if (reply) return reply;
    }
    if (internal::CurrentBackend().IsOffscreen()) {
        ReportScriptFailure("No scripted answer for the " + request.kind + " \"" + request.title + "\" (" +
                            request.message + ").");
        return DialogReply{};
    }
    return std::nullopt;
}

int AddModalScript(std::function<bool(DesktopWindow&)> matches, ModalScript script) {
    // Ids start at 1, and clearing the scripts doesn't reset the counter, so an old id can't
    // remove a later script.
    int id = ++g_nextScript;
    g_scripts.push_back({id, std::move(matches), std::move(script)});
    return id;
}

void RemoveModalScript(int id) {
    g_scripts.erase(std::remove_if(g_scripts.begin(), g_scripts.end(), [id](const Script& s) { return s.id == id; }),
                    g_scripts.end());
}

void ClearModalScripts() { g_scripts.clear(); }

bool RunModalScript(DesktopWindow& w) {
    for (const Script& s : g_scripts) {
        if (s.matches(w)) {
            ModalScript run = s.run;  // the script may add or remove scripts
            run(w);
            return true;
        }
    }
    return false;
}

void SetScriptFailureHandler(std::function<void(const std::string&)> handler) { g_failure = std::move(handler); }

void ReportScriptFailure(const std::string& message) {
    if (g_failure) {
        g_failure(message);
        return;
    }
    std::fprintf(stderr, "Zelvora: %s\n", message.c_str());
}

NestedLoopScope::NestedLoopScope(std::function<void()> end, DesktopWindow* modalWindow) {
    internal::EndAllCaptures();
    internal::ModalWindows().push_back(modalWindow);
    g_scopes.push_back({internal::PushNestedLoop(std::move(end)), modalWindow});
}

NestedLoopScope::~NestedLoopScope() {
    ScopeEntry e = g_scopes.back();
    g_scopes.pop_back();
    internal::PopNestedLoop(e.loopId);
    auto& modal = internal::ModalWindows();
    // Searched from the back, since null or the same window may be listed more than once: the
    // newest entry goes. The next reverse iterator's base points at the element found.
    auto it = std::find(modal.rbegin(), modal.rend(), e.window);
    if (it != modal.rend()) modal.erase(std::next(it).base());
}

void EndSystemDialogs() {
    // The ids are copied first, so the walk over g_scopes is over before any loop is ended; the
    // innermost ends first.
    std::vector<int> loops;
    for (const ScopeEntry& e : g_scopes)
        if (!e.window) loops.push_back(e.loopId);
    for (auto it = loops.rbegin(); it != loops.rend(); ++it) internal::EndNestedLoop(*it);
}

}  // namespace platform
