#include "memo/view/rich_text_format.h"

#include "platform/ui/clipboard.h"

UINT RichTextClipboardFormat() {
  static const UINT format = RegisterClipboardFormatA("Rich Text Format");
  return format;
}
