// The alarm window's clip: an alarm clock whose bells shake while it rings, drawn here so that
// the program ships a clip of its own for every picture of its animation sets.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/clips/avi_writer.h"

inline constexpr int kAlarmClipSize = 128;

// The frames of the clip; the first shows the clock at rest.
PaletteClip AlarmClockClip();
// The clip as the bytes of an AVI file, run-length encoded.
std::vector<uint8_t> AlarmClockClipAvi();
