// The pictures of the alarm program's clock, made by code so that the system ships them: the
// digital face (background, digit strip, AM/PM strip, colon), the band of the city rows, the
// desk-memo and alarm buttons (upper half up, lower half pressed), and the companion library's
// analog dial (background, picture and mask, which the clock composes: the picture where the
// mask is white, the background elsewhere). Packed 8-bit DIBs, rows bottom-up.
#pragma once

#include <cstdint>
#include <vector>

// Sizes the clock window's layout depends on.
inline constexpr int kFaceDigitWidth = 12;
inline constexpr int kFaceDigitHeight = 18;
inline constexpr int kFaceColonWidth = 6;
inline constexpr int kFaceAmPmWidth = 18;
inline constexpr int kFaceBackgroundWidth = 80;
inline constexpr int kFaceBackgroundHeight = 22;
inline constexpr int kBandWidth = 28;
inline constexpr int kButtonWidth = 20;
inline constexpr int kButtonHeight = 36;  // both halves
inline constexpr int kDialSize = 128;

std::vector<uint8_t> FaceBackgroundDib();  // 180
std::vector<uint8_t> BandDib();            // 181
std::vector<uint8_t> AmPmDib();            // 184: the AM cell, then the PM cell
std::vector<uint8_t> DigitStripDib();      // 185: 0 to 9, then a blank cell
std::vector<uint8_t> ColonDib();           // 186
std::vector<uint8_t> AlarmButtonDib();     // 201
std::vector<uint8_t> DeskMemoButtonDib();  // 202
std::vector<uint8_t> DialBackgroundDib();  // 155 of the companion library
std::vector<uint8_t> DialPictureDib();     // 158
std::vector<uint8_t> DialMaskDib();        // 159
