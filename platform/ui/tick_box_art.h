// The two tick marks of the rows of lists the user ticks, 16 pixels each: an empty box and a
// ticked one, on red that the image list leaves out.
#pragma once

#include "platform/ui/resource_bitmaps.h"

inline const BitmapArt kTickBoxArt = {
    {{'r', RGB(255, 0, 0)}, {'w', RGB(255, 255, 255)}, {'k', RGB(64, 64, 64)}, {'g', RGB(0, 128, 0)}},
    {
        "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
        "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
        "rrkkkkkkkkkkkrrrrrkkkkkkkkkkkrrr",
        "rrkwwwwwwwwwkrrrrrkwwwwwwwwwkrgr",
        "rrkwwwwwwwwwkrrrrrkwwwwwwwwwkggr",
        "rrkwwwwwwwwwkrrrrrkwwwwwwwwgggkr",
        "rrkwwwwwwwwwkrrrrrkwwwwwwwgggwkr",
        "rrkwwwwwwwwwkrrrrrkwgwwwwgggwwkr",
        "rrkwwwwwwwwwkrrrrrkwggwwgggwwwkr",
        "rrkwwwwwwwwwkrrrrrkwgggggggwwwkr",
        "rrkwwwwwwwwwkrrrrrkwwgggggwwwwkr",
        "rrkwwwwwwwwwkrrrrrkwwwgggwwwwwkr",
        "rrkwwwwwwwwwkrrrrrkwwwwgwwwwwwkr",
        "rrkkkkkkkkkkkrrrrrkkkkkkkkkkkkkr",
        "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
        "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
    }};
