/*
 * Queues descriptors and closes them one at a time on a single worker thread. A hand-over appends
 * to the queue and counts it; the worker takes from the front, closes without holding the mutex
 * and counts again, and a waiter compares the two counts. When no worker can be had, the calling
 * thread closes the descriptor itself.
 */
#include "platform/base/background_close.h"

#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace {

// Kept outside Closer and without a destructor to run, so it can still be read after the static
// Closer is destroyed.
std::atomic<bool> g_ended{false};

// One thread, started at the first hand-over and joined when the layer ends, so that no close
// is left running in a library that goes away.
class Closer {
 public:
  ~Closer() {
    g_ended = true;
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void Hand(int fd) {
    std::unique_lock lock(mutex_);
    if (!Started()) {
      lock.unlock();
      close(fd);
      return;
    }
    queue_.push_back(fd);
    ++handed_;
    wake_.notify_all();
  }

  void Finish() {
    std::unique_lock lock(mutex_);
    // Closes follow hand-over order, so a count is enough: with handed_ at 5 the wait ends once
    // closed_ reaches 5, even if a sixth arrives meanwhile.
    uint64_t wanted = handed_;
    done_.wait(lock, [&] { return closed_ >= wanted; });
  }

 private:
  bool Started() {
    if (thread_.joinable()) return true;
    if (stopping_ || failed_) return false;
    try {
      thread_ = std::thread([this] { Run(); });
    } catch (const std::exception&) {
      failed_ = true;
      return false;
    }
    return true;
  }

  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      // Empty here means stopping_ is set, so descriptors still queued at the end are closed
      // before the thread returns.
      if (queue_.empty()) return;
      int fd = queue_.front();
      queue_.pop_front();
      lock.unlock();
      close(fd);
      lock.lock();
      ++closed_;
      done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::deque<int> queue_;
  uint64_t handed_ = 0, closed_ = 0;
  bool stopping_ = false, failed_ = false;
  std::thread thread_;
};

Closer& TheCloser() {
  static Closer closer;
  return closer;
}

}  // namespace

void CloseInBackground(int fd) {
  if (fd < 0) return;
  if (g_ended) {
    close(fd);
    return;
  }
  TheCloser().Hand(fd);
}

void FinishBackgroundCloses() {
  if (!g_ended) TheCloser().Finish();
}
