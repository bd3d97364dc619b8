// The business card the address book draws its card view on: bitmap resource 235 of the
// module, a 280 x 193 card in 8 bits per pixel, made by code so that the module ships it. A
// cream card with a soft shadow at its right and bottom and a thin double rule at its left.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr int kCardPictureWidth = 280;
inline constexpr int kCardPictureHeight = 193;

// The card as a packed DIB: a 40-byte information header, 256 colours, rows bottom-up.
std::vector<uint8_t> CardPictureDib();
