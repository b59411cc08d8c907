// What a catalog build tells its window while it runs on the main thread: the progress window
// and its texts, and the moments to let the event loop run (App.DoEvents) so the window keeps
// painting; and whether the program is going away, which stops a scan. Hooks left empty do
// nothing.
#pragma once

#include <functional>
#include <string>

namespace catalog {

struct ScanHooks {
    std::function<void()> yield;                           // serve pending events once
    std::function<void()> showProgress;                    // show the progress window
    std::function<void()> closeProgress;                   // close it (none open: no effect)
    std::function<void(const std::string&)> progressText;  // the progress line
    std::function<void(int percent)> progressBar;          // determinate, maximum 100
    std::function<bool()> stopRequested;  // true: stop at the next step, keep the old catalog

    void Yield() const {
        if (yield) yield();
    }
    void ShowProgress() const {
        if (showProgress) showProgress();
    }
    void CloseProgress() const {
        if (closeProgress) closeProgress();
    }
    void ProgressText(const std::string& text) const {
        if (progressText) progressText(text);
    }
    void ProgressBar(int percent) const {
        if (progressBar) progressBar(percent);
    }
    bool StopRequested() const { return stopRequested && stopRequested(); }
};

}  // namespace catalog
