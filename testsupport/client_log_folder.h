// Where a test's connection client writes its log: a folder of the test's own, named by
// "InstallPath" as the installer leaves it, so that no two tests share a log.
#pragma once

// Sets "InstallPath" in the data library's registry branch; call before the library starts.
void PutClientLogIn(const char* folder);
