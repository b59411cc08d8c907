// A FIFO for tests of code that must never wait on one. A reader still waiting in its open
// after a few seconds is let go by a writer that opens and closes the FIFO, so that a test of
// code that does wait fails instead of hanging.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace test {

class WaitingFifo {
  public:
    explicit WaitingFifo(std::string path);
    ~WaitingFifo();
    WaitingFifo(const WaitingFifo&) = delete;
    WaitingFifo& operator=(const WaitingFifo&) = delete;

    const std::string& Path() const { return path_; }
    // Whether a reader had waited in its open and had to be let go.
    bool LetAReaderGo() const;

  private:
    std::string path_;
    mutable std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    bool letGo_ = false;
    std::thread watch_;
};

}  // namespace test
