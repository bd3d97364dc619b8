// The file errors by which the frame tells the user why a data file could not be opened or
// saved, and the small path helpers its file commands share.
#pragma once

#include <string>

#include "platform/base/types.h"

namespace data_file {

inline constexpr char kCurrentExtension[] = "VR4";

inline constexpr int32_t kNoError = 0;
inline constexpr int32_t kFileNotFound = 2;
inline constexpr int32_t kMissingDataFile = -604;
inline constexpr int32_t kWriteProtected = 19;
inline constexpr int32_t kDriveNotReady = 21;
inline constexpr int32_t kDiskFull = 112;
inline constexpr int32_t kDiskFullEngine = -315;
inline constexpr int32_t kDiskFullHost = 1101;
inline constexpr int32_t kDiskFullLargeObjects = -225;
inline constexpr int32_t kNotADataFile = -1;

// The extensions a data file may have: the current one and the older and backup formats.
bool IsDataExtension(const std::string& extension);
// The last separator of a code page 932 path ("\" or "/"), npos without one; the second byte
// of a double-byte character such as 予 or 表 is the byte of "\" and is not one.
size_t LastSeparator(const std::string& path);
// The extension after the last '.' of the path's last part, empty without one.
std::string ExtensionOf(const std::string& path);
// Beeps and shows an error box captioned "ｴﾗｰ".
void ErrorBox(HWND owner, const char* text, UINT extraStyle = 0);

}  // namespace data_file
