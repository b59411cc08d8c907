/*
 * Runs Event_Run on a std::thread and passes its updates and errors to the main thread as GLib
 * idle callbacks. AddUserInterfaceUpdate collects data under the mutex, and one pending callback
 * has DeliverUpdates hand over the whole batch. The state both sides need sits in Shared, held by
 * shared_ptr, so an update callback that runs after the Thread is gone still finds it and drops
 * the data.
 */
#include "platform/ui/Thread.h"

#include <glib.h>

#include <exception>

#include "platform/core/Exceptions.h"
#include "platform/ui/internal/ApplicationRuntime.h"

namespace platform {

// What the worker and the main loop share; outlives the Thread while updates are queued.
struct Thread::Shared {
    // Guards updates and updateQueued, which is true while an idle callback is pending.
    std::mutex mutex;
    std::vector<std::any> updates;
    bool updateQueued = false;
    std::atomic<bool> running{false};
    Thread* owner = nullptr;  // main thread only
};

namespace {

struct PendingError {
    std::exception_ptr error;
    std::string where;  // "<thread name>.Run"
};

gboolean DeliverError(gpointer data) {
    auto* e = static_cast<PendingError*>(data);
    internal::Enter(e->where.c_str(), [e] { std::rethrow_exception(e->error); });
    // Makes the callback run once; GLib then calls the source's destroy function, which deletes
    // the PendingError.
    return G_SOURCE_REMOVE;
}

}  // namespace

Thread::Thread() : shared_(std::make_shared<Shared>()) { shared_->owner = this; }

Thread::~Thread() {
    // Cleared before the join, so updates the body adds while it ends are dropped too.
    shared_->owner = nullptr;
    if (thread_.joinable()) {
        // A thread cannot join itself, and destroying a joinable std::thread calls std::terminate.
        if (thread_.get_id() == std::this_thread::get_id()) thread_.detach();
        else thread_.join();
    }
}

void Thread::Start() {
    internal::CheckMainThread();
    if (shared_->running.load()) throw ThreadAlreadyRunningException("The thread is running already.");
    // A finished body leaves thread_ joinable, and assigning over a joinable std::thread also
    // terminates the program.
    if (thread_.joinable()) thread_.join();
    // Set before the worker exists, so that it cannot overwrite the worker's own false at the end.
    shared_->running.store(true);
    std::shared_ptr<Shared> shared = shared_;
    thread_ = std::thread([this, shared, where = name_ + ".Run"] {
        try {
            Event_Run();
        } catch (...) {
            // Handed to the main thread, where the barrier offers it to the application.
            g_idle_add_full(G_PRIORITY_DEFAULT, &DeliverError,
                            new PendingError{std::current_exception(), where},
                            [](gpointer p) { delete static_cast<PendingError*>(p); });
        }
        shared->running.store(false);
        g_main_context_wakeup(nullptr);
    });
}

Thread::ThreadStates Thread::State() const {
    return shared_->running.load() ? ThreadStates::Running : ThreadStates::NotRunning;
}

void Thread::Join() {
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void Thread::AddUserInterfaceUpdate(std::any data) {
    std::lock_guard lock(shared_->mutex);
    shared_->updates.push_back(std::move(data));
    // Three calls before the main loop gets to them give one event with three items.
    if (shared_->updateQueued) return;
    shared_->updateQueued = true;
    auto* keep = new std::shared_ptr<Shared>(shared_);
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer p) -> gboolean {
            std::shared_ptr<Shared> sh = *static_cast<std::shared_ptr<Shared>*>(p);
            if (sh->owner) sh->owner->DeliverUpdates();
            else {
                std::lock_guard lock(sh->mutex);
                sh->updates.clear();
                sh->updateQueued = false;
            }
            return G_SOURCE_REMOVE;
        },
        keep, [](gpointer p) { delete static_cast<std::shared_ptr<Shared>*>(p); });
}

Ref<Dictionary> Thread::UpdateDictionary(const std::any& item) {
    if (!item.has_value()) return nullptr;
    if (const auto* ref = std::any_cast<Ref<Dictionary>>(&item)) return *ref;
    // A plain value comes back as a new copy, while a Ref gives the same Dictionary that was
    // queued.
    if (const auto* value = std::any_cast<Dictionary>(&item)) return New<Dictionary>(*value);
    throw IllegalCastException("The update's data is not a Dictionary.");
}

void Thread::DeliverUpdates() {
    std::vector<std::any> data;
    {
        // Data and flag change under one lock, so an item added later queues a new callback. The
        // event runs after the lock is released, so its handler can add updates without a
        // deadlock.
        std::lock_guard lock(shared_->mutex);
        data.swap(shared_->updates);
        shared_->updateQueued = false;
    }
    internal::Enter((name_ + ".UserInterfaceUpdate").c_str(),
                    [this, &data] { Event_UserInterfaceUpdate(data); });
}

void Thread::SetPriority(int p) {
    internal::CheckMainThread();
    priority_ = p;
}

void Thread::SetName(const std::string& name) {
    internal::CheckMainThread();
    name_ = name;
}

void Thread::SetStackSize(int s) {
    internal::CheckMainThread();
    stackSize_ = s;
}

void Thread::YieldToNextThread() { std::this_thread::yield(); }

}  // namespace platform
