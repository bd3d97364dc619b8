#include "platform/ui/font_dialog.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/text_compare.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/controls.h"
#include "platform/ui/font_mapping.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window_attributes.h"
#include "platform/ui/window_geometry.h"
#include "platform/ui/window_styles.h"
#include "platform/ui/window_tree.h"

namespace {

// This file's literals are UTF-8; the layer's texts are code page 932. Kept for the program's
// lifetime, as templates need.
const char* Text(const char* utf8) {
  static std::deque<std::string> texts;
  return texts.emplace_back(Utf8ToCp932(utf8)).c_str();
}

// The faces the layer maps onto the installed fonts, with their vertical forms, in the order
// of the system's text comparison (so each "@" form comes before the horizontal faces).
const std::vector<std::string>& Faces() {
  static const std::vector<std::string> faces = [] {
    std::vector<std::string> list;
    for (const std::string& face : MappedJapaneseFaces()) {
      list.push_back(face);
      list.push_back("@" + face);
    }
    std::sort(list.begin(), list.end(), [](const std::string& a, const std::string& b) {
      return CompareCp932Text(a.c_str(), b.c_str(), size_t(-1), false) < 0;
    });
    return list;
  }();
  return faces;
}

constexpr int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
const std::vector<const char*>& Styles() {
  static const std::vector<const char*> styles = {Text("標準"), Text("斜体"), Text("太字"),
                                                  Text("太字 斜体")};
  return styles;
}

const DialogTemplate& StandardTemplate() {
  static const DialogTemplate dialog = [] {
    DWORD list = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
    DialogTemplate t{DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 264, 150,
                     Text("フォント"), {}};
    t.items = {
        {1088, "Static", Text("フォント名(&F):"), 0, 7, 7, 100, 9},
        {kFontFaceList, "ComboBox", "", list, 7, 18, 100, 120},
        {1089, "Static", Text("スタイル(&Y):"), 0, 114, 7, 70, 9},
        {kFontStyleList, "ComboBox", "", list, 114, 18, 70, 80},
        {kFontSizeLabel, "Static", Text("サイズ(&S):"), 0, 190, 7, 36, 9},
        {kFontSizeList, "ComboBox", "", list, 190, 18, 36, 120},
        {1072, "Button", Text("文字飾り"), BS_GROUPBOX, 7, 40, 100, 40},
        {kFontStrikeOut, "Button", Text("取り消し線(&K)"), BS_AUTOCHECKBOX | WS_TABSTOP, 13, 52, 88, 10},
        {kFontUnderline, "Button", Text("下線(&U)"), BS_AUTOCHECKBOX | WS_TABSTOP, 13, 64, 88, 10},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 150, 128, 50, 14},
        {IDCANCEL, "Button", Text("キャンセル"), WS_TABSTOP, 207, 128, 50, 14},
    };
    return t;
  }();
  return dialog;
}

CHOOSEFONTA* BlockOf(HWND dialog) {
  return reinterpret_cast<CHOOSEFONTA*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

LRESULT Send(HWND dialog, int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return SendDlgItemMessageA(dialog, id, message, wParam, lParam);
}

std::string SelectedText(HWND dialog, int id) {
  LRESULT index = Send(dialog, id, CB_GETCURSEL);
  if (index == CB_ERR) return {};
  LRESULT length = Send(dialog, id, CB_GETLBTEXTLEN, WPARAM(index));
  if (length == CB_ERR) return {};
  std::string text(size_t(length) + 1, '\0');
  Send(dialog, id, CB_GETLBTEXT, WPARAM(index), LPARAM(text.data()));
  text.resize(std::strlen(text.c_str()));
  return text;
}

void Fill(HWND dialog, const CHOOSEFONTA& font) {
  const LOGFONTA* start = (font.Flags & CF_INITTOLOGFONTSTRUCT) ? font.lpLogFont : nullptr;
  for (const std::string& face : Faces()) Send(dialog, kFontFaceList, CB_ADDSTRING, 0, LPARAM(face.c_str()));
  for (const char* style : Styles()) Send(dialog, kFontStyleList, CB_ADDSTRING, 0, LPARAM(style));
  for (int size : kSizes) {
    Send(dialog, kFontSizeList, CB_ADDSTRING, 0, LPARAM(std::to_string(size).c_str()));
  }
  int points = 10;
  int style = 0;
  if (start != nullptr) {
    std::string face(start->lfFaceName, strnlen(start->lfFaceName, LF_FACESIZE));
    Send(dialog, kFontFaceList, CB_SETCURSEL,
         WPARAM(Send(dialog, kFontFaceList, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(face.c_str()))));
    LONG height = start->lfHeight < 0 ? -start->lfHeight : start->lfHeight;
    if (height != 0) points = std::max<int>(1, int((height * 72 + 48) / 96));
    style = (start->lfItalic ? 1 : 0) + (start->lfWeight >= FW_BOLD ? 2 : 0);
    CheckDlgButton(dialog, kFontStrikeOut, start->lfStrikeOut ? BST_CHECKED : 0);
    CheckDlgButton(dialog, kFontUnderline, start->lfUnderline ? BST_CHECKED : 0);
  }
  Send(dialog, kFontStyleList, CB_SETCURSEL, WPARAM(style));
  std::string size = std::to_string(points);
  LRESULT sizeIndex = Send(dialog, kFontSizeList, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(size.c_str()));
  if (sizeIndex == CB_ERR) {
    int at = int(std::upper_bound(std::begin(kSizes), std::end(kSizes), points) - std::begin(kSizes));
    sizeIndex = Send(dialog, kFontSizeList, CB_INSERTSTRING, WPARAM(at), LPARAM(size.c_str()));
  }
  Send(dialog, kFontSizeList, CB_SETCURSEL, WPARAM(sizeIndex));
  if ((font.Flags & CF_EFFECTS) == 0) {
    for (int id : {1072, kFontStrikeOut, kFontUnderline}) ShowWindow(GetDlgItem(dialog, id), SW_HIDE);
  }
}

// The font the dialog shows, over the caller's LOGFONTA so that what the dialog does not show
// (escapement, quality...) stays; false while no face is selected.
bool CurrentFont(HWND dialog, const CHOOSEFONTA& font, LOGFONTA* result, int* points) {
  std::string face = SelectedText(dialog, kFontFaceList);
  if (face.empty()) return false;
  LOGFONTA chosen = *font.lpLogFont;
  std::memset(chosen.lfFaceName, 0, sizeof chosen.lfFaceName);
  std::memcpy(chosen.lfFaceName, face.data(), std::min<size_t>(face.size(), LF_FACESIZE - 1));
  *points = std::max(1, std::atoi(SelectedText(dialog, kFontSizeList).c_str()));
  chosen.lfHeight = -LONG((*points * 96 + 36) / 72);
  chosen.lfWidth = 0;
  LRESULT style = std::max<LRESULT>(0, Send(dialog, kFontStyleList, CB_GETCURSEL));
  chosen.lfItalic = (style & 1) ? 1 : 0;
  chosen.lfWeight = (style & 2) ? FW_BOLD : FW_NORMAL;
  if (font.Flags & CF_EFFECTS) {
    chosen.lfStrikeOut = IsDlgButtonChecked(dialog, kFontStrikeOut) == BST_CHECKED;
    chosen.lfUnderline = IsDlgButtonChecked(dialog, kFontUnderline) == BST_CHECKED;
  }
  chosen.lfCharSet = SHIFTJIS_CHARSET;
  *result = chosen;
  return true;
}

INT_PTR FontDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* font = reinterpret_cast<CHOOSEFONTA*>(lParam);
    SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    Fill(dialog, *font);
    if (font->Flags & CF_ENABLEHOOK) font->lpfnHook(dialog, message, wParam, lParam);
    return TRUE;
  }
  CHOOSEFONTA* font = BlockOf(dialog);
  if (font == nullptr) return FALSE;
  if ((font->Flags & CF_ENABLEHOOK) && font->lpfnHook(dialog, message, wParam, lParam) != 0) {
    return TRUE;
  }
  if (message == WM_CHOOSEFONT_GETLOGFONT) {
    int points;
    return lParam != 0 && CurrentFont(dialog, *font, reinterpret_cast<LOGFONTA*>(lParam), &points);
  }
  if (message != WM_COMMAND) return FALSE;
  if (LOWORD(wParam) == IDOK) {
    int points;
    LOGFONTA chosen;
    if (!CurrentFont(dialog, *font, &chosen, &points)) return TRUE;  // a font needs a face
    *font->lpLogFont = chosen;
    font->iPointSize = points * 10;
    EndDialog(dialog, IDOK);
    return TRUE;
  }
  if (LOWORD(wParam) == IDCANCEL) {
    EndDialog(dialog, IDCANCEL);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

BOOL ChooseFontA(LPCHOOSEFONTA font) {
  SetCommonDialogError(0);
  if (font == nullptr || font->lStructSize != sizeof(CHOOSEFONTA)) {
    SetCommonDialogError(CDERR_STRUCTSIZE);
    return FALSE;
  }
  if (font->lpLogFont == nullptr || ((font->Flags & CF_ENABLEHOOK) && font->lpfnHook == nullptr)) {
    SetCommonDialogError(CDERR_INITIALIZATION);
    return FALSE;
  }
  INT_PTR result;
  if (font->Flags & CF_ENABLETEMPLATE) {
    result = DialogBoxParamA(font->hInstance, font->lpTemplateName, font->hwndOwner, FontDialogProc,
                             LPARAM(font));
  } else {
    result = DialogBoxIndirectParamA(0, &StandardTemplate(), font->hwndOwner, FontDialogProc,
                                     LPARAM(font));
  }
  if (result == -1) {
    SetCommonDialogError(CDERR_FINDRESFAILURE);
    return FALSE;
  }
  return result == IDOK;
}
