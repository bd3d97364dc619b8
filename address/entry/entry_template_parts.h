// What the templates of the address entry dialog and its pages share: the font, the size of a
// page, the styles of their controls and the resource entry of a template.
#pragma once

#include <vector>

#include "platform/base/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/window_styles.h"

namespace entry_templates {

inline constexpr const char* kFont = "ＭＳ Ｐゴシック";
inline constexpr short kPageWidth = 356;
inline constexpr short kPageHeight = 168;
inline constexpr DWORD kOwnerButton = BS_OWNERDRAW | WS_TABSTOP;
inline constexpr DWORD kMultiLine = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
inline constexpr DWORD kCandidateList = LBS_NOTIFY | WS_VSCROLL | WS_HSCROLL | WS_BORDER;
inline constexpr DWORD kEditCombo = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;

using Items = std::vector<DialogItemTemplate>;

// A page of the dialog's tabs.
inline DialogTemplate Page(Items items) {
  return DialogTemplate{kPage, 0, 0, kPageWidth, kPageHeight, "", std::move(items), kFont, 9, WS_EX_CONTROLPARENT};
}

inline ResourceEntry Template(UINT id, const DialogTemplate& dialog) {
  return {RT_DIALOG, MAKEINTRESOURCEA(int(id)), &dialog, DWORD(sizeof dialog)};
}

}  // namespace entry_templates
