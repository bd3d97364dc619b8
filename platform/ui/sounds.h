// Sounds: wave files, waves in memory and a module's "WAVE" resources played with PlaySoundA
// and sndPlaySoundA, the number of wave output devices, and Beep. Without an audio device
// sounds are silent (one log line says so) and the calls report failure, as they do on a
// machine without one.
#pragma once

#include "platform/ui/ui_types.h"

inline constexpr DWORD SND_SYNC = 0x0000;
inline constexpr DWORD SND_ASYNC = 0x0001;      // return at once; the sound plays on
inline constexpr DWORD SND_NODEFAULT = 0x0002;  // a sound that cannot be played stays silent
inline constexpr DWORD SND_MEMORY = 0x0004;     // the name points to a wave image in memory
inline constexpr DWORD SND_LOOP = 0x0008;       // with SND_ASYNC: again and again until stopped
inline constexpr DWORD SND_NOSTOP = 0x0010;     // fail rather than stop a sound that plays
inline constexpr DWORD SND_PURGE = 0x0040;
inline constexpr DWORD SND_ALIAS = 0x00010000;
inline constexpr DWORD SND_FILENAME = 0x00020000;
inline constexpr DWORD SND_RESOURCE = 0x00040004;  // the name is a "WAVE" resource of `module`

// Plays a sound; a new sound stops the one that PlaySoundA started before. A null `sound`, or
// SND_PURGE, stops it. Without SND_ASYNC the call returns when the sound has ended. A sound
// that cannot be read or played is replaced by the default beep unless SND_NODEFAULT is given;
// either way the result is FALSE. A wave is checked before it is played (see wave_file.h).
VRN_API BOOL PlaySoundA(LPCSTR sound, HMODULE module, DWORD flags);
// PlaySoundA of a file name (or, with SND_MEMORY, a wave in memory) with the flags SND_ASYNC,
// SND_NODEFAULT, SND_MEMORY, SND_LOOP and SND_NOSTOP.
VRN_API BOOL sndPlaySoundA(LPCSTR sound, UINT flags);
// The number of devices sounds can be played on; 0 when there is none.
VRN_API UINT waveOutGetNumDevs();
// Sounds a tone of `frequency` hertz (37 to 32767) for `duration` milliseconds and returns
// when it has ended.
VRN_API BOOL Beep(DWORD frequency, DWORD duration);
