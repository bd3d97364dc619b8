// The template picture library: the placeable metafile of a template id,
// read-only and valid while the library is loaded; null for an id it does not
// hold.
#pragma once

#include "platform/base/types.h"

VRN_API const BYTE* GetMetaFileResource(DWORD id);

// The resource type the pictures are kept under.
inline constexpr char kMetafileResourceType[] = "METAFILE";
