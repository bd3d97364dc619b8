// The user dictionary dialog: records added, shown, deleted one by one or all at once, and
// saved when it closes through 終了.
#include <cstring>

#include "data/core/kana_width.h"
#include "data/core/sjis_bytes.h"
#include "platform/base/modules.h"
#include "platform/ui/input_method_opening.h"
#include "platform/ui/resource_bitmaps.h"
#include "platform/ui/ui.h"
#include "postal/postdic7.h"
#include "postal/user_dictionary.h"
#include "postal/user_dictionary_ids.h"
#include "postal/zip_dictionary.h"

namespace {

constexpr char kHalfWidthLongMark = char(0xB0);  // ｰ

HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }

void Enable(HWND dialog, int id, bool enable) { EnableWindow(Item(dialog, id), enable ? TRUE : FALSE); }

std::string ItemText(HWND dialog, int id, int size) {
  std::string text(size_t(size), '\0');
  text.resize(GetDlgItemTextA(dialog, id, text.data(), size));
  return text;
}

void CentreOverOwner(HWND dialog) {
  HWND owner = GetWindow(dialog, GW_OWNER);
  RECT around, own;
  GetWindowRect(owner != 0 ? owner : GetDesktopWindow(), &around);
  GetWindowRect(dialog, &own);
  int width = own.right - own.left, height = own.bottom - own.top;
  SetWindowPos(dialog, 0, around.left + (around.right - around.left - width) / 2,
               around.top + (around.bottom - around.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// The list shows every record; each item keeps the number of its record, since the list sorts.
void FillUserDictionaryList(HWND dialog) {
  HWND list = Item(dialog, IDC_ZIPUSER_LIST);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  const std::vector<UserZipRecord>& records = UserRecords();
  for (size_t i = 0; i < records.size(); ++i) {
    LRESULT at = SendMessageA(list, LB_ADDSTRING, 0, LPARAM(UserRecordListItem(records[i]).c_str()));
    SendMessageA(list, LB_SETITEMDATA, WPARAM(at), LPARAM(i));
  }
}

// The record the selected item shows, or -1.
int SelectedRecord(HWND dialog) {
  HWND list = Item(dialog, IDC_ZIPUSER_LIST);
  LRESULT selected = SendMessageA(list, LB_GETCURSEL, 0, 0);
  if (selected < 0) return -1;
  LRESULT record = SendMessageA(list, LB_GETITEMDATA, WPARAM(selected), 0);
  return record >= 0 && size_t(record) < UserRecords().size() ? int(record) : -1;
}

// A code typed in full width becomes half width, its long-sound mark the separator.
void NarrowCode(HWND dialog) {
  std::string typed = ItemText(dialog, IDC_ZIPUSER_CODE, 64);
  char narrow[64];
  ToHalfWidthString(typed.c_str(), typed.size(), narrow, sizeof narrow);
  for (char* c = narrow; *c != '\0'; c += CharLengthAt(c)) {
    if (*c == kHalfWidthLongMark) *c = '-';
  }
  SetDlgItemTextA(dialog, IDC_ZIPUSER_CODE, narrow);
}

void ShowSelected(HWND dialog) {
  int record = SelectedRecord(dialog);
  if (record < 0) {
    Enable(dialog, IDC_ZIPUSER_DELETE, false);
    return;
  }
  const UserZipRecord& chosen = UserRecords()[size_t(record)];
  SetDlgItemTextA(dialog, IDC_ZIPUSER_CODE, UserCodeText(chosen.code).c_str());
  SetDlgItemTextA(dialog, IDC_ZIPUSER_ADDRESS, chosen.address);
  Enable(dialog, IDC_ZIPUSER_DELETE, true);
  SetFocus(Item(dialog, IDC_ZIPUSER_CODE));
}

void Add(HWND dialog) {
  std::string typed = ItemText(dialog, IDC_ZIPUSER_CODE, 64);
  if (typed.empty()) return;
  UserZipRecord record{};
  const char* refusal = nullptr;
  if (!ParseUserCode(typed, &record.code)) {
    refusal = "郵便番号は「123」「123-45」「12345」のように入力してください。";
  } else if (UserRecords().size() >= kMostUserRecords) {
    refusal = "ユーザー辞書にはこれ以上登録できません。";
  }
  if (refusal != nullptr) {
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBoxA(dialog, refusal, "エラー", MB_OK | MB_ICONEXCLAMATION);
    SetFocus(Item(dialog, IDC_ZIPUSER_CODE));
    return;
  }
  std::string address = ItemText(dialog, IDC_ZIPUSER_ADDRESS, 1024);
  CopyTextCut(record.address, address.c_str(), sizeof record.address);
  UserRecords().push_back(record);
  FillUserDictionaryList(dialog);
  Enable(dialog, IDC_ZIPUSER_DELETE_ALL, true);
  SetFocus(Item(dialog, IDC_ZIPUSER_CODE));
}

void AfterRemoval(HWND dialog) {
  FillUserDictionaryList(dialog);
  SendDlgItemMessageA(dialog, IDC_ZIPUSER_LIST, LB_SETCURSEL, WPARAM(-1), 0);
  Enable(dialog, IDC_ZIPUSER_DELETE, false);
  SetDlgItemTextA(dialog, IDC_ZIPUSER_CODE, "");
  SetDlgItemTextA(dialog, IDC_ZIPUSER_ADDRESS, "");
  Enable(dialog, IDC_ZIPUSER_DELETE_ALL, !UserRecords().empty());
  SetFocus(Item(dialog, IDC_ZIPUSER_CODE));
}

void Delete(HWND dialog) {
  int record = SelectedRecord(dialog);
  if (record < 0) return;
  MessageBeep(MB_ICONEXCLAMATION);
  if (MessageBoxA(dialog, "データを削除してもよろしいですか？", "ユーザー辞書編集", MB_YESNO | MB_ICONQUESTION) != IDYES) {
    return;
  }
  UserRecords().erase(UserRecords().begin() + record);
  AfterRemoval(dialog);
}

void DeleteAll(HWND dialog) {
  if (UserRecords().empty()) return;
  MessageBeep(MB_ICONEXCLAMATION);
  if (MessageBoxA(dialog, "全てのデータを削除してもよろしいですか？", "全データ削除", MB_YESNO | MB_ICONQUESTION) != IDYES) {
    return;
  }
  UserRecords().clear();
  AfterRemoval(dialog);
}

void DrawArrow(const DRAWITEMSTRUCT& item) {
  bool pressed = (item.itemState & ODS_SELECTED) != 0;
  HBITMAP arrow = LoadBitmapA(0, MAKEINTRESOURCEA(pressed ? OBM_DNARROWD : OBM_DNARROW));
  BITMAP size;
  GetObjectA(arrow, sizeof size, &size);
  HDC source = CreateCompatibleDC(item.hDC);
  HGDIOBJ old = SelectObject(source, arrow);
  const RECT& r = item.rcItem;
  StretchBlt(item.hDC, r.left, r.top, r.right - r.left, r.bottom - r.top, source, 0, 0, size.bmWidth,
             size.bmHeight, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
  DeleteObject(arrow);
}

void Initialise(HWND dialog) {
  // A host may open the dialog without loading the dictionary: the records then come from the
  // file, so that closing never writes over it with none.
  if (!ZipDictionaryLoaded()) LoadUserDictionary();
  ShowWindow(Item(dialog, IDC_ZIPUSER_HIDDEN_LIST), SW_HIDE);
  CentreOverOwner(dialog);
  Enable(dialog, IDC_ZIPUSER_DELETE, false);
  FillUserDictionaryList(dialog);
  SendDlgItemMessageA(dialog, IDC_ZIPUSER_CODE, EM_LIMITTEXT, kUserCodeFieldLimit, 0);
  if (UserRecords().empty()) Enable(dialog, IDC_ZIPUSER_DELETE_ALL, false);
  SetFocus(Item(dialog, IDC_ZIPUSER_CODE));
}

void Finish(HWND dialog) {
  SaveUserDictionary();
  if (!ZipDictionaryLoaded()) FreeUserDictionary();
  EndDialog(dialog, IDOK);
}

BOOL Command(HWND dialog, int id, int code) {
  switch (id) {
    case IDC_ZIPUSER_CODE:
      if (code == EN_SETFOCUS) CloseInputMethod(Item(dialog, id));
      if (code == EN_KILLFOCUS) NarrowCode(dialog);
      return TRUE;
    case IDC_ZIPUSER_ADDRESS:
      if (code == EN_SETFOCUS) OpenInputMethod(Item(dialog, id));
      return TRUE;
    case IDC_ZIPUSER_LIST:
      if (code == LBN_SELCHANGE) ShowSelected(dialog);
      return TRUE;
    case IDC_ZIPUSER_ADD: Add(dialog); return TRUE;
    case IDC_ZIPUSER_DELETE: Delete(dialog); return TRUE;
    case IDC_ZIPUSER_DELETE_ALL: DeleteAll(dialog); return TRUE;
    case IDOK: Finish(dialog); return TRUE;
    default: return FALSE;  // Escape too: the dialog closes only through 終了, which saves
  }
}

// Marks the address of one of the library's own functions, to find its module.
const int kModuleMark = 0;

}  // namespace

INT_PTR ZipAdrUserDicDlgProc7(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      Initialise(dialog);
      return FALSE;  // the focus is set
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item.CtlID != IDC_ZIPUSER_CODE_ARROW && item.CtlID != IDC_ZIPUSER_ADDRESS_ARROW) return FALSE;
      DrawArrow(item);
      return TRUE;
    }
    case WM_COMMAND:
      return Command(dialog, LOWORD(wParam), HIWORD(wParam));
    default:
      return FALSE;
  }
}

int ZipAdrUserDicDialog7(HWND owner) {
  return int(DialogBoxParamA(ModuleOfAddress(&kModuleMark), kUserDictionaryDialog, owner, ZipAdrUserDicDlgProc7, 0));
}
