#pragma once
// A test step that could block for good (an open, a read or a write of a
// FIFO, a read of a device that never ends) runs under a deadline, so that
// a program that waits fails the test within seconds instead of hanging it
// until the test runner kills it.
//
// Hold a Deadline while the step runs. When the step has not come back
// within the limit, the test fails with a message naming the step. The
// FIFOs among the names it was given are then opened from their other ends,
// again and again, and what is written into them is drained, so that a step
// waiting on one comes back and the test goes on to its own checks. A step
// that still does not come back (a read of a device without end) ends the
// test program, failed, with the same message.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class Deadline {
 public:
  // Far beyond what any such step takes, even on a machine loaded many
  // times over with the sanitizers, and far short of the test runner's own
  // limit.
  static constexpr std::chrono::seconds kLimit{30};
  // How long a step has to come back once its FIFOs are released, before
  // the test program is ended: a slow step still ends its test in order.
  static constexpr std::chrono::seconds kGrace{60};

  explicit Deadline(std::string step, std::vector<std::string> fifos = {},
                    std::chrono::milliseconds limit = kLimit)
      : step_(std::move(step)),
        fifos_(std::move(fifos)),
        limit_(limit),
        watch_([this] { Watch(); }) {}
  ~Deadline() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    watch_.join();
    for (int fd : readers_) {
      if (fd >= 0) ::close(fd);
    }
    if (expired_) ADD_FAILURE() << Said();
  }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;

 private:
  std::string Said() const {
    return step_ + " did not come back within " +
           std::to_string(std::chrono::duration_cast<std::chrono::seconds>(limit_).count()) +
           " s: it waits, or reads, for ever";
  }

  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (wake_.wait_for(lock, limit_, [this] { return done_; })) return;
    expired_ = true;
    std::fprintf(stderr, "%s\n", Said().c_str());
    std::fflush(stderr);
    const auto giveUp = std::chrono::steady_clock::now() + kGrace;
    while (!done_) {
      if (std::chrono::steady_clock::now() > giveUp) {
        std::fprintf(stderr, "%s; the test program is ended\n", Said().c_str());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
      }
      lock.unlock();
      for (std::size_t i = 0; i < fifos_.size(); ++i) Release(i);
      lock.lock();
      wake_.wait_for(lock, std::chrono::milliseconds(10), [this] { return done_; });
    }
  }

  // A reader of our own lets a writer's open go on, and is drained (and
  // kept open, so that the writer gets no broken pipe); a writer of our own,
  // closed at once, lets a reader's open go on and ends what it reads. A
  // name that is no FIFO (a folder, a device) is left alone.
  void Release(std::size_t i) {
    const char* fifo = fifos_[i].c_str();
    struct stat named {};
    if (::stat(fifo, &named) != 0 || !S_ISFIFO(named.st_mode)) return;
    if (readers_[i] < 0) readers_[i] = ::open(fifo, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    char sink[4096];
    // A pipe holds a bounded amount; a writer that goes on is drained again
    // on the next round.
    for (int round = 0; readers_[i] >= 0 && round < 64; ++round) {
      if (::read(readers_[i], sink, sizeof sink) <= 0) break;
    }
    const int fd = ::open(fifo, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
  }

  std::string step_;
  std::vector<std::string> fifos_;
  std::chrono::milliseconds limit_;
  std::vector<int> readers_ = std::vector<int>(fifos_.size(), -1);  // the watch's own
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  bool expired_ = false;  // set by the watch before done_ can be seen
  std::thread watch_;
};
