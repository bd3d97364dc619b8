// The clipboard format "Rich Text Format", registered once when the module starts; the editor
// and the memo clipboard put and take rich text under it.
#pragma once

#include "platform/base/types.h"

UINT RichTextClipboardFormat();
