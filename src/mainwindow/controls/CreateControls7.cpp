// The eighth control group: the rest of the display options page, the window's timers and
// the message banner (controls 211 to 234).
#include "mainwindow/MainWindow.h"
#include "mainwindow/controls/ControlDesign.h"
#include "platform/ui/Timer.h"

using namespace design;
using platform::Timer;
using W = MainWindow;

namespace {

Control<W> TimerDesign(const char* name, int runMode, int period, void (W::*action)(Timer*)) {
    Control<W> c;
    c.name = name;
    c.make = Make<Timer>;
    c.values = {Set(&Timer::SetRunMode, runMode), Set(&Timer::SetPeriod, period)};
    c.handlers = {On(&Timer::Action, action)};
    return c;
}

std::vector<Control<W>> Group8() {
    return {
        TimerDesign("BrowsingTimer", Timer::Off, 100, &W::BrowsingTimer_Action),
        TimerDesign("AttractTimer", Timer::Multiple, 300, &W::AttractTimer_Action),
        TimerDesign("AdTimer", Timer::Off, 15000, &W::AdTimer_Action),
        TimerDesign("SearchTimeOut", Timer::Off, 45000, &W::SearchTimeOut_Action),
        TimerDesign("J5eJTOlPy8", Timer::Single, 15000, &W::J5eJTOlPy8_Action),
    };
}

}  // namespace

void MainWindow::_CreateControls7() {
    static const std::vector<Control<W>> group = Group8();
    design::Build(*this, group);
}
