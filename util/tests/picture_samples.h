// Picture files for the picture tests, written by Qt's encoders.
#pragma once

#include <string>

// A `width` × `height` picture of colour bands in the Qt image format `format` ("png", "jpg",
// "gif", "bmp"); empty when Qt cannot write it.
std::string SamplePicture(const char* format, int width, int height);
