// The font dialog of the form editors: the standard font dialog on one of the library's two
// layouts ("ﾌｫﾝﾄ設定"; the free-text layout labels the size box, the other does not), never
// offering the vertical-writing faces (those whose names hold an "@").
#pragma once

#include "platform/afx/afx.h"

inline constexpr int kItemFontTemplate = 169;
inline constexpr int kFreeTextFontTemplate = 170;
// The flags the form editors open it with.
inline constexpr DWORD kFormFontFlags =
    CF_SCREENFONTS | CF_PRINTERFONTS | CF_ENABLETEMPLATE | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS;

// Deletes every entry holding an "@" from a face list, keeping the selected face selected (none
// when it was one of those deleted).
void RemoveVerticalFaces(HWND faceList);

class CFontDlg : public CFontDialog {
 public:
  // `templateId` kItemFontTemplate or kFreeTextFontTemplate.
  CFontDlg(const LOGFONTA* initial, DWORD flags, CDC* printer, CWnd* parent, int templateId);

  BOOL OnInitDialog() override;
};
