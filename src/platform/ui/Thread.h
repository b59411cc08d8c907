// Thread: runs its Run event on a real OS thread and hands results back to the main thread
// through UserInterfaceUpdate, which runs on the main loop. Run may use pictures and their
// graphics, never controls.
#pragma once

#include <any>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Dictionary.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace platform {

class Thread : public Object {
public:
    enum class ThreadStates { Running, NotRunning };

    Thread();
    // Waits for a running body to end.
    ~Thread() override;
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Starts Run on a new thread; ThreadAlreadyRunningException while it runs. Start and the
    // setters belong to the main thread (ThreadAccessingUIException elsewhere).
    void Start();
    ThreadStates State() const;
    // Waits until the body has ended (tests and shutdown).
    void Join();

    // From any thread: queues one update. UserInterfaceUpdate runs later on the main thread
    // with the data of every request queued since the last one (merged into one event).
    // The data is usually a Dictionary of key/value pairs: a Ref<Dictionary> or a Dictionary.
    void AddUserInterfaceUpdate(std::any data = {});
    // One item of UserInterfaceUpdate's data as the Dictionary it was queued with; Nil for an
    // update queued without data; data of another kind raises IllegalCastException.
    static Ref<Dictionary> UpdateDictionary(const std::any& item);

    static void YieldToNextThread();

    // The name diagnostics give it ("CdSpinner1.Thread1"): the name its window or container
    // added it under; "Thread" for one made on its own. Main thread.
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);

    int Priority() const { return priority_; }
    void SetPriority(int p);
    int StackSize() const { return stackSize_; }
    void SetStackSize(int s);

    // The body, on the thread, inside the barrier; an exception is handed to the main thread.
    Event<void(Thread*)> Run;
    Event<void(Thread*, const std::vector<std::any>&)> UserInterfaceUpdate;

protected:
    virtual void Event_Run() { Run.Raise(this); }
    virtual void Event_UserInterfaceUpdate(const std::vector<std::any>& data) {
        UserInterfaceUpdate.Raise(this, data);
    }

private:
    struct Shared;
    void DeliverUpdates();

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
    int priority_ = 5;
    int stackSize_ = 0;
    std::string name_ = "Thread";
};

}  // namespace platform
