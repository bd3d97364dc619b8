// The data file the schedule benchmarks work on: the data library started as a program starts
// it, in a scratch folder of the benchmark's own, with a new file filled by the benchmark.
#pragma once

#include <functional>
#include <string>

// Ends the process with the data library's file error when `done` is false.
void CheckStep(bool done, const char* step);
// Starts the data library and opens a new unnamed data file (fast saves, no backup).
void StartNewDataFile();
// Saves the filled file at `path`, closes it and opens it again, as a user's file is read.
void SaveAndReopen(const std::string& path);
// Makes the scratch folder (named after `name`), has `build` make the data file at the path it
// is given, runs the benchmarks between `start` and `stop` (either may be empty), then closes
// the file and removes the folder. The process's exit code.
int RunOnDataFile(int argc, char** argv, const char* name, const std::function<void(const std::string&)>& build,
                  const std::function<void()>& start = {}, const std::function<void()>& stop = {});
