/*
 * Plays wave files on command, given either as a message with a parameter block or as a line of
 * text that is parsed into the same blocks and passed to the message entry point. Open devices sit
 * in one table behind one mutex, and an id from a successful open is needed for everything except
 * closing all. Positions are kept in frames and converted to the device's time format only at the
 * interface. While a device plays, its position is worked out from elapsed ticks; a play ends
 * either in Halt or in the completion callback that Play hands to PlayingSound, and both take the
 * same lock.
 */
#include "platform/ui/mci.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "platform/base/tick_count.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/playing_sound.h"

namespace {

// `playing` decides how the rest is read: while it is set, playFrom, playTo and startTick describe
// the play and `position` is out of date; once it is empty, `position` is the truth.
struct Device {
  std::string name;  // the alias, else the element as opened; compared without case
  std::shared_ptr<const WaveSound> sound;
  // Affects only how numbers are read and reported. Since positions are stored in frames, a change
  // of format does not move the device.
  DWORD timeFormat = MCI_FORMAT_MILLISECONDS;
  size_t position = 0;  // in frames: where the next play starts
  // While it plays:
  std::shared_ptr<PlayingSound> playing;
  size_t playFrom = 0;
  size_t playTo = 0;
  DWORD startTick = 0;
  HWND notify = 0;  // to be told when the play has finished
};

// The lock covers the map, lastId and the fields of every Device in the map; functions that take a
// Device reference expect their caller to hold it.
struct Devices {
  std::mutex lock;
  std::map<MCIDEVICEID, Device> open;
  // Raised before use, so the first id is 1 and 0 stays free for Named to say that nothing was
  // found.
  MCIDEVICEID lastId = 0;
};

Devices& AllDevices() {
  // Allocated once and not destroyed at exit, so a completion callback that runs during shutdown
  // still finds a live mutex and map.
  static auto* devices = new Devices;
  return *devices;
}

std::string Upper(std::string text) {
  // The cast matters for bytes of 0x80 and above: passing a negative char to toupper is undefined.
  for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

void Notify(HWND window, WPARAM how, MCIDEVICEID id) {
  // Posting does not wait for the window to handle the message, so this can be called with the
  // devices' lock held.
  if (window != 0) PostMessageA(window, MM_MCINOTIFY, how, LPARAM(id));
}

// Turns a caller's value into frames, rounding down. At 22050 frames a second 1500 ms is frame
// 33075; in bytes, 10 with four-byte frames is frame 2. The product needs 64 bits: 100000 ms at
// 44100 already exceeds a DWORD.
size_t FramesOf(const Device& device, DWORD value) {
  const WaveSound& sound = *device.sound;
  switch (device.timeFormat) {
    case MCI_FORMAT_SAMPLES: return value;
    case MCI_FORMAT_BYTES: return value / size_t(sound.BytesPerFrame());
    default: return size_t(uint64_t(value) * uint64_t(sound.samplesPerSecond) / 1000);
  }
}

// The reverse of FramesOf, also rounding down, so a round trip may lose a little: frame 1 at 22050
// frames a second is reported as 0 ms.
DWORD ValueOf(const Device& device, size_t frames) {
  const WaveSound& sound = *device.sound;
  switch (device.timeFormat) {
    case MCI_FORMAT_SAMPLES: return DWORD(frames);
    case MCI_FORMAT_BYTES: return DWORD(frames * size_t(sound.BytesPerFrame()));
    default: return DWORD(uint64_t(frames) * 1000 / uint64_t(sound.samplesPerSecond));
  }
}

// Where a playing device has got to, from the time since it started.
size_t CurrentFrame(const Device& device) {
  if (!device.playing) return device.position;
  // The unsigned subtraction stays right when the tick count wraps past zero. A play begun at
  // frame 22050 of a 44100 Hz sound is at 44100 after 500 ms; the cap at playTo holds it there
  // when the clock runs on past the end.
  uint64_t elapsed = uint64_t(GetTickCount() - device.startTick) * uint64_t(device.sound->samplesPerSecond) / 1000;
  return std::min<size_t>(device.playFrom + size_t(elapsed), device.playTo);
}

// Stops a play: the position stays where it got to, and a window waiting to hear of its end
// is told `how` (0: not told).
void Halt(MCIDEVICEID id, Device& device, WPARAM how) {
  if (!device.playing) return;
  // Has to come before `playing` is reset, because CurrentFrame would then return the old stored
  // position.
  device.position = CurrentFrame(device);
  device.playing->Stop();
  device.playing.reset();
  if (how != 0) Notify(device.notify, how, id);
  // Clearing the window makes sure that one play is reported no more than once.
  device.notify = 0;
}

MCIERROR Open(DWORD flags, MCI_OPEN_PARMSA* parameters) {
  if (parameters == nullptr) return MCIERR_NULL_PARAMETER_BLOCK;
  if (!(flags & MCI_OPEN_ELEMENT) || parameters->lpstrElementName == nullptr) return MCIERR_MISSING_PARAMETER;
  std::string element = parameters->lpstrElementName;
  // An explicit type must be WAVEAUDIO and then any file extension will do; without a type the
  // name must end in .WAV, in either case. The length test keeps substr from starting before the
  // string.
  if (flags & MCI_OPEN_TYPE) {
    if (parameters->lpstrDeviceType == nullptr || Upper(parameters->lpstrDeviceType) != "WAVEAUDIO") {
      return MCIERR_INVALID_DEVICE_NAME;
    }
  } else if (element.size() < 4 || Upper(element.substr(element.size() - 4)) != ".WAV") {
    return MCIERR_EXTENSION_NOT_FOUND;
  }
  std::string name = (flags & MCI_OPEN_ALIAS) && parameters->lpstrAlias != nullptr ? parameters->lpstrAlias : element;

  auto sound = std::make_shared<WaveSound>();
  std::string error;
  // The file is read before the lock is taken, so a slow disk does not hold up commands to other
  // devices.
  if (!ReadWaveFile(element, sound.get(), &error)) {
    std::fprintf(stderr, "sounds: cannot open %s as a wave: %s\n", element.c_str(), error.c_str());
    // The missing-file case is recognised by its message, so ReadWaveFile must report it with
    // exactly the strerror text.
    return error == std::strerror(ENOENT) ? MCIERR_FILE_NOT_FOUND : MCIERR_INVALID_FILE;
  }
  Devices& devices = AllDevices();
  std::lock_guard guard(devices.lock);
  // Only an explicit alias has to be unique. The same file may be opened twice without one, and
  // Named then finds the lower id, since the map is ordered.
  if (flags & MCI_OPEN_ALIAS) {
    for (const auto& [id, device] : devices.open) {
      if (Upper(device.name) == Upper(name)) return MCIERR_DUPLICATE_ALIAS;
    }
  }
  // Taken after all the checks, so a failed open uses up no id and leaves no half-filled device.
  MCIDEVICEID id = ++devices.lastId;
  Device& device = devices.open[id];
  device.name = name;
  device.sound = std::move(sound);
  parameters->wDeviceID = id;
  if (flags & MCI_NOTIFY) Notify(HWND(parameters->dwCallback), MCI_NOTIFY_SUCCESSFUL, id);
  return 0;
}

// Starts the span from `from` up to but not including `to`, replacing a play already under way.
// Returns once it has started, or with MCI_WAIT once it has ended.
MCIERROR Play(MCIDEVICEID id, DWORD flags, const MCI_PLAY_PARMS* parameters) {
  if ((flags & (MCI_FROM | MCI_TO | MCI_NOTIFY)) && parameters == nullptr) return MCIERR_NULL_PARAMETER_BLOCK;
  if (CurrentSoundOutput().DeviceCount() == 0) return MCIERR_WAVE_OUTPUTSUNSUITABLE;
  Devices& devices = AllDevices();
  // Lives outside the locked block so that the wait happens after the lock is released; the
  // completion callback needs that lock, and so does a stop from another thread.
  std::shared_ptr<PlayingSound> waitFor;
  {
    std::lock_guard guard(devices.lock);
    auto it = devices.open.find(id);
    if (it == devices.open.end()) return MCIERR_INVALID_DEVICE_ID;
    Device& device = it->second;
    const size_t length = device.sound->Frames();
    // Without MCI_FROM the play goes on from where the device is now, even in the middle of
    // another play, so this must be read before Halt.
    size_t from = (flags & MCI_FROM) ? FramesOf(device, parameters->dwFrom) : CurrentFrame(device);
    size_t to = (flags & MCI_TO) ? FramesOf(device, parameters->dwTo) : length;
    // Checked before Halt, so a bad range leaves a running play alone. Both ends may equal the
    // length: from 1000 to 1000 in a sound of 1000 frames passes and finishes at once below.
    if (from > length || to > length || to < from) return MCIERR_OUTOFRANGE;
    Halt(id, device, MCI_NOTIFY_SUPERSEDED);
    HWND notify = (flags & MCI_NOTIFY) ? HWND(parameters->dwCallback) : 0;
    if (from == to) {  // nothing left to play: done at once
      device.position = to;
      Notify(notify, MCI_NOTIFY_SUCCESSFUL, id);
      return 0;
    }
    // The copy brings the format along, then its samples are replaced by the chosen bytes: frames
    // 100 to 300 at four bytes each are bytes 400 to 1200. The device's own sound stays whole for
    // later plays.
    auto part = std::make_shared<WaveSound>(*device.sound);
    const size_t frameBytes = size_t(part->BytesPerFrame());
    part->samples.assign(device.sound->samples.begin() + ptrdiff_t(from * frameBytes),
                         device.sound->samples.begin() + ptrdiff_t(to * frameBytes));
    // The callback captures the id and not the Device, which may be closed before the sound ends;
    // it looks the device up again under the lock.
    auto playing = PlayingSound::Start(part, false, [id] {
      Devices& all = AllDevices();
      HWND told = 0;
      {
        std::lock_guard inner(all.lock);
        auto found = all.open.find(id);
        // Does nothing if the device was closed, if the play was halted, or if a newer play has
        // taken its place and is still running.
        if (found == all.open.end() || !found->second.playing || !found->second.playing->Finished()) return;
        Device& ended = found->second;
        // Uses the exact end, not the tick estimate, which may be slightly short of it.
        ended.position = ended.playTo;
        ended.playing.reset();
        told = ended.notify;
        ended.notify = 0;
      }
      Notify(told, MCI_NOTIFY_SUCCESSFUL, id);
    });
    // The former play has been halted by now, so a failed start leaves the device open and
    // stopped.
    if (!playing) return MCIERR_WAVE_OUTPUTSUNSUITABLE;
    // Filled in before the lock is released, so a callback from another thread cannot see the new
    // play without its range and window.
    device.playing = playing;
    device.playFrom = from;
    device.playTo = to;
    device.startTick = GetTickCount();
    device.notify = notify;
    if (flags & MCI_WAIT) waitFor = playing;
  }
  if (waitFor) waitFor->Wait();
  return 0;
}

MCIERROR Status(Device& device, DWORD flags, MCI_STATUS_PARMS* parameters) {
  if (parameters == nullptr) return MCIERR_NULL_PARAMETER_BLOCK;
  if (!(flags & MCI_STATUS_ITEM)) return MCIERR_MISSING_PARAMETER;
  switch (parameters->dwItem) {
    case MCI_STATUS_LENGTH: parameters->dwReturn = ValueOf(device, device.sound->Frames()); return 0;
    case MCI_STATUS_POSITION: parameters->dwReturn = ValueOf(device, CurrentFrame(device)); return 0;
    // Two modes are reported, playing and stopped; there is no paused state.
    case MCI_STATUS_MODE: parameters->dwReturn = device.playing ? MCI_MODE_PLAY : MCI_MODE_STOP; return 0;
    case MCI_STATUS_TIME_FORMAT: parameters->dwReturn = device.timeFormat; return 0;
    default: return MCIERR_UNSUPPORTED_FUNCTION;
  }
}

// Carries out every command but open and play, holding the lock throughout.
MCIERROR Other(MCIDEVICEID id, UINT message, DWORD flags, DWORD_PTR parameters) {
  // Reads the callback window through the generic block, which works because each command's block
  // begins with dwCallback; keep that member first.
  auto* generic = reinterpret_cast<MCI_GENERIC_PARMS*>(parameters);
  if ((flags & MCI_NOTIFY) && generic == nullptr) return MCIERR_NULL_PARAMETER_BLOCK;
  HWND notify = (flags & MCI_NOTIFY) ? HWND(generic->dwCallback) : 0;
  Devices& devices = AllDevices();
  std::lock_guard guard(devices.lock);
  // Handled before the lookup, because this id stands for all devices and has no entry in the map.
  // Having none open still counts as success.
  if (message == MCI_CLOSE && id == MCI_ALL_DEVICE_ID) {
    for (auto& [each, device] : devices.open) Halt(each, device, MCI_NOTIFY_ABORTED);
    devices.open.clear();
    Notify(notify, MCI_NOTIFY_SUCCESSFUL, id);
    return 0;
  }
  auto it = devices.open.find(id);
  if (it == devices.open.end()) return MCIERR_INVALID_DEVICE_ID;
  Device& device = it->second;
  MCIERROR result = 0;
  switch (message) {
    case MCI_CLOSE:
      // Must precede the erase, which destroys the Device that `device` refers to.
      Halt(id, device, MCI_NOTIFY_ABORTED);
      devices.open.erase(it);
      break;
    case MCI_STOP:
      Halt(id, device, MCI_NOTIFY_ABORTED);
      break;
    case MCI_SEEK: {
      auto* seek = reinterpret_cast<MCI_SEEK_PARMS*>(parameters);
      // The target is settled before anything is halted, so a seek that fails does not disturb a
      // running play.
      size_t to;
      if (flags & MCI_SEEK_TO_START) {
        to = 0;
      } else if (flags & MCI_SEEK_TO_END) {
        to = device.sound->Frames();
      } else if ((flags & MCI_TO) && seek != nullptr) {
        to = FramesOf(device, seek->dwTo);
        if (to > device.sound->Frames()) return MCIERR_OUTOFRANGE;
      } else {
        return MCIERR_MISSING_PARAMETER;
      }
      Halt(id, device, MCI_NOTIFY_ABORTED);
      // Set after Halt, which writes the position reached by the interrupted play and would
      // otherwise overwrite the target.
      device.position = to;
      break;
    }
    case MCI_SET: {
      auto* set = reinterpret_cast<MCI_SET_PARMS*>(parameters);
      if (!(flags & MCI_SET_TIME_FORMAT)) return MCIERR_MISSING_PARAMETER;
      if (set == nullptr) return MCIERR_NULL_PARAMETER_BLOCK;
      if (set->dwTimeFormat != MCI_FORMAT_MILLISECONDS && set->dwTimeFormat != MCI_FORMAT_SAMPLES &&
          set->dwTimeFormat != MCI_FORMAT_BYTES) {
        return MCIERR_BAD_TIME_FORMAT;
      }
      device.timeFormat = set->dwTimeFormat;
      break;
    }
    case MCI_STATUS:
      result = Status(device, flags, reinterpret_cast<MCI_STATUS_PARMS*>(parameters));
      break;
    default:
      return MCIERR_UNRECOGNIZED_COMMAND;
  }
  // Success is posted only here; the early returns and a failed status query send nothing.
  if (result == 0) Notify(notify, MCI_NOTIFY_SUCCESSFUL, id);
  return result;
}

// --- Command strings ---

MCIERROR Split(const char* command, std::vector<std::string>* words) {
  // Splits at white space, and a quote at the start of a word takes everything up to the next
  // quote: `open "my song.wav" alias bgm` gives four words, the second being my song.wav. A quote
  // inside a word is an ordinary character.
  for (const char* at = command; *at != '\0';) {
    if (std::isspace(static_cast<unsigned char>(*at))) {
      ++at;
    } else if (*at == '"') {
      const char* close = std::strchr(at + 1, '"');
      if (close == nullptr) return MCIERR_NO_CLOSING_QUOTE;
      words->emplace_back(at + 1, close);
      at = close + 1;
    } else {
      const char* end = at;
      while (*end != '\0' && !std::isspace(static_cast<unsigned char>(*end))) ++end;
      words->emplace_back(at, end);
      at = end;
    }
  }
  return 0;
}

bool Number(const std::string& word, DWORD* value) {
  // Ten digits are enough for the largest DWORD, 4294967295, and keep stoull from throwing; the
  // check below turns away ten-digit values above it, such as 4294967296.
  if (word.empty() || word.size() > 10 || !std::all_of(word.begin(), word.end(), ::isdigit)) return false;
  uint64_t n = std::stoull(word);
  if (n > 0xFFFFFFFFu) return false;
  *value = DWORD(n);
  return true;
}

MCIERROR Answer(const std::string& text, LPSTR answer, UINT size) {
  // A caller that gives no buffer does not want the answer, which is not an error.
  if (answer == nullptr || size == 0) return 0;
  // The NUL counts: the answer 12 needs three bytes. When it does not fit, nothing is copied, not
  // even a part.
  if (text.size() + 1 > size) return MCIERR_PARAM_OVERFLOW;
  std::memcpy(answer, text.c_str(), text.size() + 1);
  return 0;
}

// The lock is released on return, so the device may be closed before the command reaches it; Play
// and Other look the id up again and report that.
MCIDEVICEID Named(const std::string& name) {
  Devices& devices = AllDevices();
  std::lock_guard guard(devices.lock);
  for (const auto& [id, device] : devices.open) {
    if (Upper(device.name) == Upper(name)) return id;
  }
  return 0;
}

const char* FormatName(DWORD format) {
  switch (format) {
    case MCI_FORMAT_SAMPLES: return "samples";
    case MCI_FORMAT_BYTES: return "bytes";
    default: return "milliseconds";
  }
}

}  // namespace

// An open ignores the id passed in and returns the new one in its parameter block.
MCIERROR mciSendCommandA(MCIDEVICEID device, UINT message, DWORD_PTR flags, DWORD_PTR parameters) {
  switch (message) {
    case MCI_OPEN: return Open(DWORD(flags), reinterpret_cast<MCI_OPEN_PARMSA*>(parameters));
    case MCI_PLAY: return Play(device, DWORD(flags), reinterpret_cast<const MCI_PLAY_PARMS*>(parameters));
    default: return Other(device, message, DWORD(flags), parameters);
  }
}

// Expects a verb, a device or file name, then options in any order. Options only set flags and
// fill blocks; nothing is carried out until the whole line has been read.
MCIERROR mciSendStringA(LPCSTR command, LPSTR answer, UINT answerSize, HWND callback) {
  // Emptied first, so that a failure leaves an empty string and not old text.
  if (answer != nullptr && answerSize > 0) answer[0] = '\0';
  if (command == nullptr) return MCIERR_NULL_PARAMETER_BLOCK;
  std::vector<std::string> words;
  if (MCIERROR error = Split(command, &words)) return error;
  if (words.size() < 2) return words.empty() ? MCIERR_UNRECOGNIZED_COMMAND : MCIERR_MISSING_PARAMETER;
  const std::string verb = Upper(words[0]);
  const std::string& name = words[1];
  DWORD flags = 0;
  // Each block carries the callback window, but it is used only when the NOTIFY option sets its
  // flag.
  MCI_OPEN_PARMSA open{DWORD_PTR(callback), 0, nullptr, name.c_str(), nullptr};
  MCI_PLAY_PARMS play{DWORD_PTR(callback), 0, 0};
  MCI_SEEK_PARMS seek{DWORD_PTR(callback), 0};
  MCI_STATUS_PARMS status{DWORD_PTR(callback), 0, 0, 0};
  MCI_SET_PARMS set{DWORD_PTR(callback), 0, 0};
  std::string type, alias;
  for (size_t i = 2; i < words.size(); ++i) {
    const std::string word = Upper(words[i]);
    // Takes the following word as an option's value and moves `i` past it, so the loop does not
    // read the value as an option.
    auto next = [&](std::string* value) {
      if (i + 1 >= words.size()) return false;
      *value = words[++i];
      return true;
    };
    auto number = [&](DWORD* value) { std::string text; return next(&text) && Number(text, value); };
    // NOTIFY and WAIT are accepted after every verb, though only Play acts on waiting.
    if (word == "NOTIFY") {
      flags |= MCI_NOTIFY;
    } else if (word == "WAIT") {
      flags |= MCI_WAIT;
    } else if (verb == "OPEN" && word == "TYPE") {
      if (!next(&type)) return MCIERR_MISSING_PARAMETER;
      flags |= MCI_OPEN_TYPE;
    } else if (verb == "OPEN" && word == "ALIAS") {
      if (!next(&alias)) return MCIERR_MISSING_PARAMETER;
      flags |= MCI_OPEN_ALIAS;
    } else if (verb == "OPEN" && word == "SHAREABLE") {
      flags |= MCI_OPEN_SHAREABLE;
    } else if (verb == "PLAY" && word == "FROM") {
      if (!number(&play.dwFrom)) return MCIERR_BAD_INTEGER;
      flags |= MCI_FROM;
    } else if (verb == "PLAY" && word == "TO") {
      if (!number(&play.dwTo)) return MCIERR_BAD_INTEGER;
      flags |= MCI_TO;
    } else if (verb == "SEEK" && word == "TO") {
      std::string to;
      if (!next(&to)) return MCIERR_MISSING_PARAMETER;
      if (Upper(to) == "START") {
        flags |= MCI_SEEK_TO_START;
      } else if (Upper(to) == "END") {
        flags |= MCI_SEEK_TO_END;
      } else if (Number(to, &seek.dwTo)) {
        flags |= MCI_TO;
      } else {
        return MCIERR_BAD_INTEGER;
      }
    } else if ((verb == "STATUS" || verb == "SET") && word == "TIME" && i + 1 < words.size() &&
               Upper(words[i + 1]) == "FORMAT") {
      // Steps over FORMAT, the second word of this option. STATUS is then complete, while SET
      // still needs the name of a format.
      ++i;
      if (verb == "STATUS") {
        status.dwItem = MCI_STATUS_TIME_FORMAT;
        flags |= MCI_STATUS_ITEM;
        continue;
      }
      std::string format;
      if (!next(&format)) return MCIERR_MISSING_PARAMETER;
      format = Upper(format);
      if (format == "MILLISECONDS" || format == "MS") {
        set.dwTimeFormat = MCI_FORMAT_MILLISECONDS;
      } else if (format == "SAMPLES") {
        set.dwTimeFormat = MCI_FORMAT_SAMPLES;
      } else if (format == "BYTES") {
        set.dwTimeFormat = MCI_FORMAT_BYTES;
      } else {
        return MCIERR_BAD_TIME_FORMAT;
      }
      flags |= MCI_SET_TIME_FORMAT;
    } else if (verb == "STATUS" && (word == "LENGTH" || word == "POSITION" || word == "MODE")) {
      status.dwItem = word == "LENGTH" ? MCI_STATUS_LENGTH : word == "POSITION" ? MCI_STATUS_POSITION : MCI_STATUS_MODE;
      flags |= MCI_STATUS_ITEM;
    } else {
      return MCIERR_UNRECOGNIZED_KEYWORD;
    }
  }

  if (verb == "OPEN") {
    flags |= MCI_OPEN_ELEMENT;
    // Open looks at these two pointers only when their flags are set, so they may point to empty
    // strings when the options were not given.
    open.lpstrDeviceType = type.c_str();
    open.lpstrAlias = alias.c_str();
    if (MCIERROR error = mciSendCommandA(0, MCI_OPEN, flags, DWORD_PTR(&open))) return error;
    return Answer(std::to_string(open.wDeviceID), answer, answerSize);
  }
  UINT message;
  // STOP and CLOSE borrow the play block, since all that is read from it is the callback at its
  // start.
  DWORD_PTR block = DWORD_PTR(&play);
  if (verb == "PLAY") {
    message = MCI_PLAY;
  } else if (verb == "STOP") {
    message = MCI_STOP;
  } else if (verb == "CLOSE") {
    message = MCI_CLOSE;
  } else if (verb == "SEEK") {
    message = MCI_SEEK;
    block = DWORD_PTR(&seek);
  } else if (verb == "SET") {
    message = MCI_SET;
    block = DWORD_PTR(&set);
  } else if (verb == "STATUS") {
    message = MCI_STATUS;
    block = DWORD_PTR(&status);
  } else {
    // Reached only after the options have been parsed, so an unknown verb with an unknown option
    // is reported as an unrecognized keyword.
    return MCIERR_UNRECOGNIZED_COMMAND;
  }
  // `close all` is taken before names are searched, so it closes everything even if a device is
  // called all.
  MCIDEVICEID id = message == MCI_CLOSE && Upper(name) == "ALL" ? MCI_ALL_DEVICE_ID : Named(name);
  if (id == 0) return MCIERR_INVALID_DEVICE_NAME;
  if (MCIERROR error = mciSendCommandA(id, message, flags, block)) return error;
  // Of the commands that get here, only a status query has text to return.
  if (message != MCI_STATUS) return 0;
  std::string text;
  if (status.dwItem == MCI_STATUS_MODE) {
    text = status.dwReturn == MCI_MODE_PLAY ? "playing" : "stopped";
  } else if (status.dwItem == MCI_STATUS_TIME_FORMAT) {
    text = FormatName(DWORD(status.dwReturn));
  } else {
    text = std::to_string(status.dwReturn);
  }
  return Answer(text, answer, answerSize);
}

BOOL mciGetErrorStringA(MCIERROR error, LPSTR text, UINT size) {
  static const std::map<MCIERROR, const char*> texts = {
      {MCIERR_INVALID_DEVICE_ID, "Invalid MCI device ID."},
      {MCIERR_UNRECOGNIZED_KEYWORD, "The driver cannot recognize the specified command parameter."},
      {MCIERR_UNRECOGNIZED_COMMAND, "The driver cannot recognize the specified command."},
      {MCIERR_INVALID_DEVICE_NAME, "The specified device is not open or is not recognized by MCI."},
      {MCIERR_PARAM_OVERFLOW, "The string returned is too long for the buffer."},
      {MCIERR_BAD_INTEGER, "The specified integer is invalid for this command."},
      {MCIERR_MISSING_PARAMETER, "The specified command requires a parameter."},
      {MCIERR_UNSUPPORTED_FUNCTION, "The MCI device does not support this command."},
      {MCIERR_FILE_NOT_FOUND, "Cannot find the specified file."},
      {MCIERR_EXTENSION_NOT_FOUND, "The file name extension is not associated with an MCI device."},
      {MCIERR_OUTOFRANGE, "The specified parameter is out of range for the command."},
      {MCIERR_FLAGS_NOT_COMPATIBLE, "The specified parameters cannot be used together."},
      {MCIERR_DUPLICATE_ALIAS, "The specified alias is already in use."},
      {MCIERR_BAD_TIME_FORMAT, "The specified time format is invalid."},
      {MCIERR_NO_CLOSING_QUOTE, "A closing double quotation mark is missing."},
      {MCIERR_INVALID_FILE, "The file is not a wave this device can play."},
      {MCIERR_NULL_PARAMETER_BLOCK, "A null parameter block was passed to MCI."},
      {MCIERR_WAVE_OUTPUTSUNSUITABLE, "No audio output device can play this wave."},
  };
  auto it = texts.find(error);
  // snprintf cuts the text to the buffer and always ends it with a NUL. A code that is not in the
  // table gives an empty string and a false result.
  if (text != nullptr && size > 0) {
    std::snprintf(text, size, "%s", it != texts.end() ? it->second : "");
  }
  return it != texts.end();
}
