// The imaging control the picture functions drive by dispatch id: a stand-in over Qt's image
// classes for the other vendor's control, which cannot be installed here.
#pragma once

#include "platform/base/guid.h"

// Its class id and program id, by which CWnd::CreateControl makes it.
extern const GUID CLSID_ImagingControl;
inline constexpr const char kImagingControlProgId[] = "VornapImaging.MainCtrl.7";

// The dispatch ids the picture functions call.
enum ImagingDispatchId : int {
  kImagingBitmapWidth = 10,
  kImagingBitmapHeight = 11,
  kImagingStretchIntensity = 164,
  kImagingRender = 192,
  kImagingSize = 196,
  kImagingLoad = 199,
  kImagingSetBitmap = 200,
  kImagingGetBitmap = 201,
  kImagingColorRes = 206,
  kImagingCapture = 207,
  kImagingSaveMemory = 245,
  kImagingLoadMemory = 246,
};

// The file format code of JPEG for kImagingSaveMemory.
inline constexpr int kImagingFormatJpeg = 10;
