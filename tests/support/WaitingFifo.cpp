/*
 * A watch thread sleeps on a condition variable until the deadline or the destructor, and past the
 * deadline tries to open the FIFO for writing, which frees a blocked reader.
 */
#include "support/WaitingFifo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace test {

WaitingFifo::WaitingFifo(std::string path) : path_(std::move(path)) {
    if (::mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + path_);
    watch_ = std::thread([this] {
        std::unique_lock<std::mutex> lock(mutex_);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!stopping_) {
            // A notification or a spurious wake goes back to the loop's test of stopping_; the
            // deadline is fixed, so early wakes do not extend it.
            if (stop_.wait_until(lock, deadline) != std::cv_status::timeout) continue;
            // Succeeds only while a reader has the FIFO open, that is, waits in its open.
            for (int tries = 0; tries < 100 && !stopping_; ++tries) {
                int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    ::close(fd);
                    letGo_ = true;
                }
                // Unlocked for the sleep, so the destructor and LetAReaderGo need not wait for it.
                lock.unlock();
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                lock.lock();
            }
            return;
        }
    });
}

WaitingFifo::~WaitingFifo() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_all();
    // The thread uses the path and the mutex, so it must end before they go.
    watch_.join();
    ::unlink(path_.c_str());
}

bool WaitingFifo::LetAReaderGo() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return letGo_;
}

}  // namespace test
