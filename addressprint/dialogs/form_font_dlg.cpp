/*
 * Runs the standard font dialog on one of two layouts built in code and takes the faces with an
 * "@" out of its list. Constructing a dialog registers both layouts under their template ids and
 * points the font dialog's structure at the chosen one. When the dialog starts, the base class
 * initialises first and the face list is thinned out after it.
 */
#include "addressprint/dialogs/form_font_dlg.h"

#include <string>

#include "platform/base/mbstring.h"
#include "platform/ui/dialog.h"

namespace {

constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

DialogTemplate Layout(bool sizeLabel) {
  DialogTemplate t{DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 264, 150, "ﾌｫﾝﾄ設定", {}};
  t.items = {
      {1088, "Static", "フォント名(&F):", 0, 7, 7, 100, 9},
      {kFontFaceList, "ComboBox", "", kList, 7, 18, 100, 120},
      {1089, "Static", "スタイル(&Y):", 0, 114, 7, 70, 9},
      {kFontStyleList, "ComboBox", "", kList, 114, 18, 70, 80},
      {kFontSizeList, "ComboBox", "", kList, 190, 18, 36, 120},
      {1072, "Button", "文字飾り", BS_GROUPBOX, 7, 40, 100, 40},
      {kFontStrikeOut, "Button", "取り消し線(&K)", BS_AUTOCHECKBOX | WS_TABSTOP, 13, 52, 88, 10},
      {kFontUnderline, "Button", "下線(&U)", BS_AUTOCHECKBOX | WS_TABSTOP, 13, 64, 88, 10},
      {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 150, 128, 50, 14},
      {IDCANCEL, "Button", "キャンセル", WS_TABSTOP, 207, 128, 50, 14},
  };
  // Position 4 is just before the size combo box, so the label's access key moves the focus to
  // that list, the next control that can take it.
  if (sizeLabel) t.items.insert(t.items.begin() + 4, {kFontSizeLabel, "Static", "サイズ(&S):", 0, 190, 7, 36, 9});
  return t;
}

void RegisterLayouts() {
  // Static because registration is given their addresses, which must stay good after this function
  // returns. They are built and registered on the first call; later calls change nothing.
  static const DialogTemplate item = Layout(false);
  static const DialogTemplate freeText = Layout(true);
  static const bool registered = [] {
    RegisterDialogTemplate(MAKEINTRESOURCEA(kItemFontTemplate), &item);
    RegisterDialogTemplate(MAKEINTRESOURCEA(kFreeTextFontTemplate), &freeText);
    return true;
  }();
  (void)registered;
}

}  // namespace

CFontDlg::CFontDlg(const LOGFONTA* initial, DWORD flags, CDC* printer, CWnd* parent, int templateId)
    : CFontDialog(initial, flags, printer, parent) {
  RegisterLayouts();
  m_cf.hInstance = 0;
  // The template name counts only when `flags` holds CF_ENABLETEMPLATE, as kFormFontFlags does.
  m_cf.lpTemplateName = MAKEINTRESOURCEA(templateId);
}

void RemoveVerticalFaces(HWND faceList) {
  // The selection is remembered across the deletions: an entry above a deleted one moves up,
  // a deleted selected entry leaves nothing selected.
  int selected = int(SendMessageA(faceList, CB_GETCURSEL, 0, 0));
  SendMessageA(faceList, CB_SETCURSEL, WPARAM(-1), 0);
  // The count is asked for again on each pass and `i` advances only past a kept entry, because a
  // deletion moves the next entry into slot `i`.
  for (int i = 0; i < int(SendMessageA(faceList, CB_GETCOUNT, 0, 0));) {
    const LRESULT length = SendMessageA(faceList, CB_GETLBTEXTLEN, WPARAM(i), 0);
    // CB_ERR is -1; going on with it would make a buffer of size 0 for the text.
    if (length < 0) break;
    std::string face(size_t(length) + 1, '\0');
    SendMessageA(faceList, CB_GETLBTEXT, WPARAM(i), LPARAM(face.data()));
    // Read as characters: 0x40 is also the second byte of some double-byte characters.
    if (_mbschr(reinterpret_cast<const unsigned char*>(face.c_str()), '@') == nullptr) {
      ++i;
      continue;
    }
    SendMessageA(faceList, CB_DELETESTRING, WPARAM(i), 0);
    // With 5 selected, deleting entry 2 makes it 4, and deleting entry 5 itself makes it -1. No
    // later deletion changes -1, since `i` is never below 0.
    if (selected == i) selected = -1;
    else if (selected > i) --selected;
  }
  if (selected >= 0) SendMessageA(faceList, CB_SETCURSEL, WPARAM(selected), 0);
}

BOOL CFontDlg::OnInitDialog() {
  CFontDialog::OnInitDialog();
  RemoveVerticalFaces(::GetDlgItem(m_hWnd, kFontFaceList));
  return TRUE;
}
