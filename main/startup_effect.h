// The start-up and exit effects: a sound chosen by the date and the time of day, and an
// animation played by the splash library (aux_dll) while the frame is made or destroyed.
#pragma once

#include <ctime>
#include <string>

#include "platform/ui/ui_types.h"

struct AppPrefs;

// Places of the sound names in the application preferences.
enum StartupSound : int {
  kMorningSound = 0,
  kDaytimeSound = 1,
  kNightSound = 2,
  kBirthdaySound = 3,
  kNewYearsEveSound = 4,
  kNewYearSound = 5,
  kChristmasSound = 6,
  kExitSound = 7,
};

// Places of the animation names in an animation set.
enum StartupAnimation : int {
  kExitAnimation = 0,
  kMorningAnimation = 1,
  kNightAnimation = 2,
  kSpringAnimation = 3,
  kSummerAnimation = 4,
  kAutumnAnimation = 5,
  kWinterAnimation = 6,
  kChristmasAnimation = 7,
  kNewYearAnimation = 8,
  kBirthdayAnimation = 9,
};

// The sound and the animation for a start at the local time `now`: the user's birthday, the
// turn of the year and Christmas first, else by the time of day (and, for the animation in the
// daytime, by the season).
StartupSound ChooseStartupSound(const AppPrefs& prefs, const std::tm& now);
StartupAnimation ChooseStartupAnimation(const AppPrefs& prefs, const std::tm& now);

// The file of a sound name and of an animation name of the preferences' effect set:
// "folder\sub-folder\file".
std::string StartupSoundPath(const AppPrefs& prefs, StartupSound sound);
std::string StartupAnimationPath(const AppPrefs& prefs, StartupAnimation animation);

// The length of a wave file in milliseconds, or `fallback` when it cannot be opened.
DWORD WaveLength(const std::string& path, DWORD fallback);

// The splash library's ProcessStartup while a start-up effect runs (null otherwise).
using SplashProcessProc = int (*)();
extern SplashProcessProc g_processStartup;
