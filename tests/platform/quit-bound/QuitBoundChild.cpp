// A program whose way out meets a main thread or a worker that never comes back. It prints
// "ready" once the loop runs and the fault is in place; the quit test then sends its signal
// or waits, and looks at how the program ended and what it said.
//
//   quit_bound_child stuck-main     the main thread blocks for ever in a timer's action
//   quit_bound_child stuck-worker   long work whose worker never stops; a timer quits
//   quit_bound_child answers        a free loop; main returns 3 well after the quit's bound
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/ui/DesktopApplication.h"
#include "platform/ui/Timer.h"
#include "platform/ui/backend/offscreen/Offscreen.h"
#include "platform/ui/tree_support.h"

using namespace platform;

namespace {

void Say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

Ref<Timer> After(int ms, std::function<void()> action) {
    auto t = New<Timer>();
    t->Action.Bind([action](Timer*) { action(); });
    t->SetPeriod(ms);
    t->SetRunMode(Timer::Single);
    return t;
}

[[noreturn]] void Forever() {
    for (;;) pause();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::string mode = argv[1];
    test::OffscreenDriver driver;
    offscreen::ReplaceClock(nullptr);  // the real loop and real time
    auto win = treetest::OpenWindow(nullptr);
    driver.App()->Closing.Bind([](DesktopApplication*) { Say("closing"); });
    Ref<Timer> timer;
    if (mode == "stuck-main") {
        timer = After(20, [] {
            Say("ready");
            Forever();
        });
    } else if (mode == "stuck-worker") {
        std::thread([] { Forever(); }).detach();
        DesktopApplication::BeginLongWork([] { Say("stop asked"); });
        timer = After(20, [] {
            Say("ready");
            DesktopApplication::WhenLongWorkEnds([] { Say("held exit"); });
            DesktopApplication::Quit();
        });
    } else if (mode == "answers") {
        timer = After(20, [] { Say("ready"); });
    } else {
        return 2;
    }
    const int status = driver.App()->Run();
    Say(("run returned " + std::to_string(status)).c_str());
    if (mode == "answers") std::this_thread::sleep_for(std::chrono::seconds(5));
    return 3;
}
