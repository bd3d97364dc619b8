// Where the layer's sounds are played: the desktop's audio output through Qt Multimedia, or a
// stand-in that a test puts in its place. Each sound plays on a voice of its own, so that an
// MCI device and PlaySound can sound at the same time, as on the system's own platform.
#pragma once

#include <functional>
#include <memory>

#include "platform/base/wave_file.h"

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // How many devices sounds can be played on (0: none; sounds are then silent).
  virtual int DeviceCount() = 0;
  // Starts `sound` on a new voice. `ended` is called once, on any thread, when the sound has
  // played to its end; never for a loop, nor after Stop, nor from inside Start or Stop (callers
  // hold their locks across these). Returns the voice (above 0), or 0 when it could not start.
  virtual int Start(std::shared_ptr<const WaveSound> sound, bool loop, std::function<void()> ended) = 0;
  // Stops a voice at once; a voice that has ended already is ignored.
  virtual void Stop(int voice) = 0;
};

// The output in use: the desktop's unless a test set another.
SoundOutput& CurrentSoundOutput();
// Puts `output` in place of the desktop's (null: the desktop's again); returns the one it replaces.
SoundOutput* SetSoundOutput(SoundOutput* output);
