#include "platform/ui/playing_sound.h"

std::shared_ptr<PlayingSound> PlayingSound::Start(std::shared_ptr<const WaveSound> sound, bool loop,
                                                  std::function<void()> ended) {
  auto playing = std::make_shared<PlayingSound>();
  std::weak_ptr<PlayingSound> weak = playing;
  // The voice may end, on another thread, before Start returns: its end only marks the sound
  // finished, and nobody else can stop it before it is returned.
  int voice = CurrentSoundOutput().Start(std::move(sound), loop, [weak, ended] {
    std::shared_ptr<PlayingSound> self = weak.lock();
    if (!self) return;
    {
      std::lock_guard inner(self->lock_);
      if (self->finished_) return;
      self->finished_ = true;
    }
    self->changed_.notify_all();
    if (ended) ended();
  });
  if (voice == 0) return nullptr;
  playing->voice_ = voice;
  return playing;
}

void PlayingSound::Wait() {
  std::unique_lock guard(lock_);
  changed_.wait(guard, [this] { return finished_; });
}

bool PlayingSound::Stop() {
  int voice;
  {
    std::lock_guard guard(lock_);
    if (finished_) return false;
    finished_ = true;
    voice = voice_;
  }
  changed_.notify_all();
  CurrentSoundOutput().Stop(voice);
  return true;
}

bool PlayingSound::Finished() {
  std::lock_guard guard(lock_);
  return finished_;
}
