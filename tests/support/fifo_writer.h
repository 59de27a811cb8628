#pragma once
// Stands in for a writer of a FIFO, without a clock: whenever something
// opens the FIFO for reading it opens the other end and closes it at once.
// A program that waits on the FIFO then reads nothing and goes on (and the
// test fails on what it says) instead of hanging the test.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>

class FifoWriter {
 public:
  explicit FifoWriter(std::string path) : path_(std::move(path)), thread_([this] { Run(); }) {}
  ~FifoWriter() {
    stop_ = true;
    // A reader of our own ends the writer's open that is waiting.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    thread_.join();
    if (fd >= 0) ::close(fd);
  }
  FifoWriter(const FifoWriter&) = delete;
  FifoWriter& operator=(const FifoWriter&) = delete;

 private:
  void Run() {
    while (!stop_) {
      const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);  // waits for a reader
      if (fd < 0) return;
      ::close(fd);
    }
  }
  std::string path_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};
