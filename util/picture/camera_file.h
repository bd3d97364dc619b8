// The picture files of the Fenzo FX-10 camera ("CAM"), rewritten as the files they hold.
#pragma once

#include <string>
#include <vector>

#include "platform/base/types.h"

// What a camera file turned into.
enum CameraFileResult {
  kCameraNothing = 0,  // not a camera file, damaged, or nothing written
  kCameraPicture = 10,  // the last block written was a camera picture, now a JPEG file
  kCameraPlain = 100,   // the last block written was stored as it is
};

// The file the blocks of the camera file `file` give, into `output`. Every length in the file
// is checked against its size; a damaged file gives kCameraNothing and an empty output.
CameraFileResult ConvertCameraData(const std::vector<BYTE>& file, std::string* output);
// Reads the camera file at `source` and writes what it holds to `target` (code page 932
// paths). kCameraNothing when either file fails or the camera file is damaged.
CameraFileResult ConvertCameraFile(const char* source, const char* target);
