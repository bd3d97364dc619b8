// The main program run as a process of its own on a saved data file, as the program tests of
// the modules run it: the snapshots it takes go to a scratch folder of the run, its first
// screen is kept under a name of the test's in the screens folder, and it is closed at the end.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/ui_types.h"

// Starts the main program on `dataFile`, waits for its frame window and its complete first
// screen, keeps that screen as `png` in the screens folder (VRN_SNAPSHOT_DIR), runs `whileOpen`
// with the frame window, then closes the program and expects it to end with 0. Fails the
// test (gtest) when the program does not start, show or end.
void RunMainProgram(const std::string& dataFile, const std::string& png,
                    const std::function<void(HWND frame)>& whileOpen = nullptr);
