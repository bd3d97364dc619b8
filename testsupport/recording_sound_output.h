// A sound output for tests: it records what is started and stopped, and a voice ends when the
// test says so, so that nothing depends on how long a sound takes.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

#include "platform/ui/sound_output.h"

class RecordingSoundOutput : public SoundOutput {
 public:
  struct Started {
    int voice;
    std::shared_ptr<const WaveSound> sound;
    bool loop;
  };

  explicit RecordingSoundOutput(int devices = 1) : devices_(devices) { previous_ = SetSoundOutput(this); }
  ~RecordingSoundOutput() override { SetSoundOutput(previous_); }

  int DeviceCount() override { return devices_; }

  int Start(std::shared_ptr<const WaveSound> sound, bool loop, std::function<void()> ended) override {
    std::lock_guard guard(lock_);
    int voice = int(started_.size()) + 1;
    started_.push_back({voice, std::move(sound), loop});
    ended_[voice] = std::move(ended);
    changed_.notify_all();
    return voice;
  }

  void Stop(int voice) override {
    std::lock_guard guard(lock_);
    if (ended_.erase(voice) != 0) stopped_.push_back(voice);
  }

  // Lets a voice play to its end, as the device would.
  void Finish(int voice) {
    std::function<void()> ended;
    {
      std::lock_guard guard(lock_);
      auto it = ended_.find(voice);
      if (it == ended_.end()) return;
      ended = std::move(it->second);
      ended_.erase(it);
    }
    if (ended) ended();
  }

  // Waits until `count` sounds have been started (for a sound started on another thread).
  void WaitForStarts(size_t count) {
    std::unique_lock guard(lock_);
    changed_.wait(guard, [&] { return started_.size() >= count; });
  }

  std::vector<Started> started() {
    std::lock_guard guard(lock_);
    return started_;
  }
  std::vector<int> stopped() {
    std::lock_guard guard(lock_);
    return stopped_;
  }
  bool Playing(int voice) {
    std::lock_guard guard(lock_);
    return ended_.count(voice) != 0;
  }

 private:
  int devices_;
  SoundOutput* previous_;
  std::mutex lock_;
  std::condition_variable changed_;
  std::vector<Started> started_;
  std::vector<int> stopped_;
  std::map<int, std::function<void()>> ended_;
};
