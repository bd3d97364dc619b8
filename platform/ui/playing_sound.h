// A sound started on the current output, which its starter can wait for and stop.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/ui/sound_output.h"

class PlayingSound {
 public:
  // Starts the sound; null when the output could not. `ended` is called, on any thread, when
  // the sound has played to its end (not when it is stopped).
  static std::shared_ptr<PlayingSound> Start(std::shared_ptr<const WaveSound> sound, bool loop,
                                             std::function<void()> ended = {});
  // Returns when the sound has ended or was stopped.
  void Wait();
  // Stops the sound and lets Wait return; true when it was still playing.
  bool Stop();
  bool Finished();

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  int voice_ = 0;
  bool finished_ = false;
};
