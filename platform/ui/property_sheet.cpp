// Property sheets and wizards over the dialog manager: the sheet is a modal dialog made from a
// template built here, its pages child dialogs made from theirs on first showing.
#include "platform/ui/property_sheet.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/handle_table.h"
#include "platform/base/last_error.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/control_support.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/ui.h"

namespace {

// A page as the sheet keeps it: its own copy of the description, whose address the page's
// WM_INITDIALOG carries, and its template made into a child's.
struct SheetPageObject : KernelObject {
  PROPSHEETPAGEA description{};
  std::string title;
  const DialogTemplate* source = nullptr;
  DialogTemplate child{};
};

struct SheetPage {
  HPROPSHEETPAGE handle = 0;
  std::shared_ptr<SheetPageObject> page;
  HWND hwnd = 0;
  bool changed = false;
};

struct Sheet {
  DWORD flags = 0;
  HINSTANCE instance = 0;
  std::vector<SheetPage> pages;
  int current = -1;
  int start = 0;
  RECT pageArea{};
  DialogTemplate frame{};
};

std::map<HWND, std::shared_ptr<Sheet>>& Sheets() {
  static auto* sheets = new std::map<HWND, std::shared_ptr<Sheet>>;
  return *sheets;
}

std::shared_ptr<Sheet> FindSheet(HWND hwnd) {
  auto it = Sheets().find(hwnd);
  return it != Sheets().end() ? it->second : nullptr;
}

bool Wizard(const Sheet& s) { return (s.flags & PSH_WIZARD) != 0; }

// The page's template, given or from its module's resources; null (with the last error set)
// for none.
const DialogTemplate* TemplateOf(const PROPSHEETPAGEA& page) {
  if (page.dwFlags & PSP_DLGINDIRECT) return page.pResource;
  HRSRC found = FindResourceA(page.hInstance, page.pszTemplate, RT_DIALOG);
  if (found == 0) return nullptr;
  return static_cast<const DialogTemplate*>(LockResource(LoadResource(page.hInstance, found)));
}

std::shared_ptr<SheetPageObject> MakePageObject(const PROPSHEETPAGEA& description) {
  const DialogTemplate* source = TemplateOf(description);
  if (source == nullptr) return nullptr;
  auto page = std::make_shared<SheetPageObject>();
  page->description = description;
  page->source = source;
  if ((description.dwFlags & PSP_USETITLE) && description.pszTitle != nullptr) page->title = description.pszTitle;
  else if (source->caption != nullptr) page->title = source->caption;
  page->description.pszTitle = page->title.c_str();
  // A page lies inside the sheet: no frame or caption of its own, and the sheet shows it.
  page->child = *source;
  page->child.style = (source->style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME |
                                         DS_CENTER | WS_VISIBLE | WS_DISABLED)) | WS_CHILD | DS_CONTROL;
  page->child.x = page->child.y = 0;
  page->child.caption = nullptr;
  page->child.exStyle |= WS_EX_CONTROLPARENT;
  return page;
}

// Tells a page; its answer comes back as the dialog's message result.
LRESULT NotifyPage(HWND sheet, HWND page, UINT code, LPARAM lParam = 0) {
  if (page == 0) return 0;
  PSHNOTIFY note{};
  note.hdr.hwndFrom = sheet;
  note.hdr.idFrom = 0;
  note.hdr.code = code;
  note.lParam = lParam;
  return SendMessageA(page, WM_NOTIFY, 0, LPARAM(&note));
}

HWND Tabs(HWND sheet) { return GetDlgItem(sheet, IDC_PROPSHEET_TABCONTROL); }

std::string Text(const char* utf8) { return Utf8ToCp932(utf8); }

// The sheet's own template: its buttons and, unless it is a wizard, the tabs. The pages' size
// and the places of the controls are worked out once the sheet exists.
void BuildFrame(Sheet& s, const PROPSHEETHEADERA& header, const DialogTemplate& firstPage) {
  static const std::string ok = "OK", cancel = Text("キャンセル"), apply = Text("適用(&A)"), help = Text("ヘルプ"),
                           back = Text("< 戻る(&B)"), next = Text("次へ(&N) >"), finish = Text("完了");
  DialogTemplate& t = s.frame;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
  t.x = t.y = 0;
  t.cx = firstPage.cx;
  t.cy = firstPage.cy;
  t.caption = header.pszCaption;
  t.fontFace = firstPage.fontFace;
  t.pointSize = firstPage.pointSize;
  constexpr DWORD push = BS_PUSHBUTTON | WS_TABSTOP;
  if (Wizard(s)) {
    t.items.push_back({ID_WIZBACK, "Button", back.c_str(), push, 0, 0, 50, 14});
    t.items.push_back({ID_WIZNEXT, "Button", next.c_str(), BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0, 50, 14});
    t.items.push_back({ID_WIZFINISH, "Button", finish.c_str(), push, 0, 0, 50, 14, 0, true});
    t.items.push_back({IDCANCEL, "Button", cancel.c_str(), push, 0, 0, 50, 14});
    t.items.push_back({0xFFFF, "Static", "", SS_ETCHEDHORZ, 0, 0, 10, 2});
  } else {
    t.items.push_back({IDC_PROPSHEET_TABCONTROL, WC_TABCONTROLA, "", WS_TABSTOP, 0, 0, 10, 10});
    t.items.push_back({IDOK, "Button", ok.c_str(), BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0, 50, 14});
    t.items.push_back({IDCANCEL, "Button", cancel.c_str(), push, 0, 0, 50, 14});
    if (!(header.dwFlags & PSH_NOAPPLYNOW)) {
      t.items.push_back({ID_APPLY_NOW, "Button", apply.c_str(), push | WS_DISABLED, 0, 0, 50, 14});
    }
  }
  if (header.dwFlags & PSH_HASHELP) t.items.push_back({IDHELP, "Button", help.c_str(), push, 0, 0, 50, 14});
}

RECT DialogUnits(HWND sheet, int x, int y, int cx, int cy) {
  RECT r{x, y, x + cx, y + cy};
  MapDialogRect(sheet, &r);
  return r;
}

void Place(HWND sheet, int id, const RECT& r) {
  if (HWND item = GetDlgItem(sheet, id)) MoveWindow(item, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
}

// Lays the sheet out for pages as large as the largest, and sizes and centres it.
void Layout(HWND sheet, Sheet& s) {
  int cx = 0, cy = 0;
  for (const SheetPage& p : s.pages) {
    cx = std::max(cx, int(p.page->source->cx));
    cy = std::max(cy, int(p.page->source->cy));
  }
  RECT margin = DialogUnits(sheet, 0, 0, 7, 7);
  RECT button = DialogUnits(sheet, 0, 0, 50, 14);
  RECT gap = DialogUnits(sheet, 0, 0, 4, 4);
  int m = margin.right, bw = button.right, bh = button.bottom, g = gap.right;
  RECT page = DialogUnits(sheet, 0, 0, cx, cy);
  OffsetRect(&page, m, m);
  int right = page.right, bottom = page.bottom;
  if (!Wizard(s)) {
    RECT tabs = page;
    SendMessageA(Tabs(sheet), TCM_ADJUSTRECT, TRUE, LPARAM(&tabs));
    OffsetRect(&page, m - tabs.left, m - tabs.top);
    OffsetRect(&tabs, m - tabs.left, m - tabs.top);
    Place(sheet, IDC_PROPSHEET_TABCONTROL, tabs);
    right = tabs.right;
    bottom = tabs.bottom;
  }
  s.pageArea = page;
  int top = bottom + m;
  if (Wizard(s)) {
    Place(sheet, 0xFFFF, RECT{m, top, right, top + 2});
    top += 2 + m;
  }
  // From the right: Help, then the others in reverse; Back and Next touch as one pair.
  std::vector<int> row;
  if (Wizard(s)) row = {IDHELP, IDCANCEL, ID_WIZNEXT, ID_WIZBACK};
  else row = {IDHELP, ID_APPLY_NOW, IDCANCEL, IDOK};
  int x = right;
  for (int id : row) {
    if (GetDlgItem(sheet, id) == 0) continue;
    Place(sheet, id, RECT{x - bw, top, x, top + bh});
    if (id == ID_WIZNEXT) Place(sheet, ID_WIZFINISH, RECT{x - bw, top, x, top + bh});
    x -= bw + (id == ID_WIZNEXT ? 0 : g);
  }
  RECT window{}, client{};
  GetWindowRect(sheet, &window);
  GetClientRect(sheet, &client);
  int width = right + m + (window.right - window.left - client.right);
  int height = top + bh + m + (window.bottom - window.top - client.bottom);
  RECT area{};
  HWND owner = GetWindow(sheet, GW_OWNER);
  GetWindowRect(owner != 0 ? owner : GetDesktopWindow(), &area);
  MoveWindow(sheet, area.left + (area.right - area.left - width) / 2, area.top + (area.bottom - area.top - height) / 2,
             width, height, FALSE);
}

HWND MakePageWindow(HWND sheet, Sheet& s, int index) {
  SheetPage& entry = s.pages[size_t(index)];
  if (entry.hwnd != 0 && IsWindow(entry.hwnd)) return entry.hwnd;
  std::shared_ptr<SheetPageObject> page = entry.page;
  HWND hwnd = CreateDialogIndirectParamA(page->description.hInstance, &page->child, sheet,
                                         page->description.pfnDlgProc, LPARAM(&page->description));
  // The page's own code may have changed the sheet meanwhile.
  auto at = std::find_if(s.pages.begin(), s.pages.end(), [&](const SheetPage& p) { return p.page == page; });
  if (hwnd == 0 || at == s.pages.end()) return 0;
  at->hwnd = hwnd;
  MoveWindow(hwnd, s.pageArea.left, s.pageArea.top, s.pageArea.right - s.pageArea.left,
             s.pageArea.bottom - s.pageArea.top, FALSE);
  return hwnd;
}

int IndexOfWindow(const Sheet& s, HWND page) {
  for (size_t i = 0; i < s.pages.size(); ++i) {
    if (s.pages[i].hwnd == page && page != 0) return int(i);
  }
  return -1;
}

int IndexOfHandle(const Sheet& s, HPROPSHEETPAGE handle) {
  for (size_t i = 0; i < s.pages.size(); ++i) {
    if (s.pages[i].handle == handle && handle != 0) return int(i);
  }
  return -1;
}

// The page whose template has a resource id (a page's answer to PSN_SETACTIVE or PSN_WIZ*).
int IndexOfTemplateId(const Sheet& s, LRESULT id) {
  for (size_t i = 0; i < s.pages.size(); ++i) {
    const PROPSHEETPAGEA& d = s.pages[i].page->description;
    if (!(d.dwFlags & PSP_DLGINDIRECT) && IS_INTRESOURCE(d.pszTemplate) &&
        LRESULT(reinterpret_cast<uintptr_t>(d.pszTemplate)) == id) {
      return int(i);
    }
  }
  return -1;
}

void UpdateHelp(HWND sheet, const Sheet& s) {
  bool help = s.current >= 0 && (s.pages[size_t(s.current)].page->description.dwFlags & PSP_HASHELP);
  if (HWND button = GetDlgItem(sheet, IDHELP)) EnableWindow(button, help);
}

void UpdateApply(HWND sheet, const Sheet& s) {
  bool changed = std::any_of(s.pages.begin(), s.pages.end(), [](const SheetPage& p) { return p.changed; });
  if (HWND apply = GetDlgItem(sheet, ID_APPLY_NOW)) EnableWindow(apply, changed);
}

// Shows page `index`, going on in `direction` (1 or -1) past pages that ask to be passed
// over; false when no page would be shown.
bool ShowPage(HWND sheet, Sheet& s, int index, int direction) {
  for (size_t tries = 0; tries <= s.pages.size(); ++tries) {
    if (index < 0 || index >= int(s.pages.size())) return false;
    HWND page = MakePageWindow(sheet, s, index);
    if (page == 0 || !IsWindow(sheet)) return false;
    LRESULT answer = NotifyPage(sheet, page, PSN_SETACTIVE);
    if (!IsWindow(sheet)) return false;
    index = IndexOfWindow(s, page);
    if (answer == 0 && index >= 0) break;
    index = answer == -1 || index < 0 ? index + direction : IndexOfTemplateId(s, answer);
  }
  if (index < 0 || index >= int(s.pages.size())) return false;
  HWND shown = s.pages[size_t(index)].hwnd;
  HWND hidden = s.current >= 0 && s.current < int(s.pages.size()) ? s.pages[size_t(s.current)].hwnd : 0;
  HWND focus = GetFocus();
  bool focusInPage = focus == 0 || focus == sheet || (hidden != 0 && (focus == hidden || IsChild(hidden, focus)));
  ShowWindow(shown, SW_SHOW);
  if (hidden != 0 && hidden != shown) ShowWindow(hidden, SW_HIDE);
  s.current = index;
  if (HWND tabs = Tabs(sheet)) SendMessageA(tabs, TCM_SETCURSEL, WPARAM(index), 0);
  UpdateHelp(sheet, s);
  if (focusInPage) {
    if (HWND first = GetNextDlgTabItem(shown, 0, FALSE)) SetFocus(first);
  }
  return true;
}

HWND CurrentPage(const Sheet& s) {
  return s.current >= 0 && s.current < int(s.pages.size()) ? s.pages[size_t(s.current)].hwnd : 0;
}

// The page shown asks to be left; false when it keeps the sheet on it.
bool LeavePage(HWND sheet, Sheet& s) { return NotifyPage(sheet, CurrentPage(s), PSN_KILLACTIVE) == 0; }

bool ChangePage(HWND sheet, Sheet& s, int index, int direction) {
  if (index == s.current) return true;
  if (index < 0 || index >= int(s.pages.size())) return false;
  HWND old = CurrentPage(s);
  if (!LeavePage(sheet, s)) return false;
  if (ShowPage(sheet, s, index, direction)) return true;
  int back = IndexOfWindow(s, old);
  if (back >= 0) ShowPage(sheet, s, back, direction);
  return false;
}

bool Apply(HWND sheet, Sheet& s, bool ok) {
  if (!LeavePage(sheet, s)) return false;
  for (size_t i = 0; i < s.pages.size(); ++i) {
    HWND page = s.pages[i].hwnd;
    if (page == 0) continue;
    LRESULT answer = NotifyPage(sheet, page, PSN_APPLY, ok ? TRUE : FALSE);
    if (!IsWindow(sheet)) return false;
    if (answer == PSNRET_INVALID) {
      int index = IndexOfWindow(s, page);
      if (index >= 0) ShowPage(sheet, s, index, 1);
      return false;
    }
    if (answer == PSNRET_INVALID_NOCHANGEPAGE) return false;
  }
  for (SheetPage& p : s.pages) p.changed = false;
  UpdateApply(sheet, s);
  return true;
}

void Cancel(HWND sheet, Sheet& s) {
  if (NotifyPage(sheet, CurrentPage(s), PSN_QUERYCANCEL) != 0 || !IsWindow(sheet)) return;
  for (size_t i = 0; i < s.pages.size(); ++i) NotifyPage(sheet, s.pages[i].hwnd, PSN_RESET);
  if (IsWindow(sheet)) EndDialog(sheet, 0);
}

void PressWizardButton(HWND sheet, Sheet& s, int id) {
  HWND page = CurrentPage(s);
  if (id == ID_WIZFINISH) {
    if (NotifyPage(sheet, page, PSN_WIZFINISH) == 0 && IsWindow(sheet)) EndDialog(sheet, 1);
    return;
  }
  int direction = id == ID_WIZNEXT ? 1 : -1;
  LRESULT answer = NotifyPage(sheet, page, id == ID_WIZNEXT ? PSN_WIZNEXT : PSN_WIZBACK);
  if (answer == -1 || !IsWindow(sheet)) return;
  int index = IndexOfWindow(s, page);
  int target = answer == 0 ? (index >= 0 ? index + direction : -1) : IndexOfTemplateId(s, answer);
  ChangePage(sheet, s, target, direction);
}

void SetWizardButtons(HWND sheet, DWORD flags) {
  bool finish = (flags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
  HWND back = GetDlgItem(sheet, ID_WIZBACK), next = GetDlgItem(sheet, ID_WIZNEXT);
  HWND done = GetDlgItem(sheet, ID_WIZFINISH);
  if (back == 0 || next == 0 || done == 0) return;
  EnableWindow(back, (flags & PSWIZB_BACK) != 0);
  EnableWindow(next, (flags & PSWIZB_NEXT) != 0);
  EnableWindow(done, (flags & PSWIZB_FINISH) != 0);
  ShowWindow(next, finish ? SW_HIDE : SW_SHOW);
  ShowWindow(done, finish ? SW_SHOW : SW_HIDE);
  SendMessageA(sheet, DM_SETDEFID, finish ? ID_WIZFINISH : ID_WIZNEXT, 0);
}

bool AddPage(HWND sheet, Sheet& s, HPROPSHEETPAGE handle) {
  std::shared_ptr<SheetPageObject> page = FindHandleAs<SheetPageObject>(handle);
  if (!page || IndexOfHandle(s, handle) >= 0) return false;
  s.pages.push_back(SheetPage{handle, page});
  if (HWND tabs = Tabs(sheet)) {
    TCITEMA tab{};
    tab.mask = TCIF_TEXT;
    tab.pszText = const_cast<char*>(page->title.c_str());
    SendMessageA(tabs, TCM_INSERTITEMA, s.pages.size() - 1, LPARAM(&tab));
  }
  return true;
}

bool RemovePage(HWND sheet, Sheet& s, int index) {
  if (index < 0 || index >= int(s.pages.size())) return false;
  if (index == s.current) {
    // The sheet keeps a page shown: the next one, else the one before.
    int other = index + 1 < int(s.pages.size()) ? index + 1 : index - 1;
    if (other >= 0) ShowPage(sheet, s, other, other > index ? 1 : -1);
    if (index == s.current) s.current = -1;
  }
  SheetPage removed = s.pages[size_t(index)];
  s.pages.erase(s.pages.begin() + index);
  if (s.current > index) --s.current;
  if (HWND tabs = Tabs(sheet)) {
    SendMessageA(tabs, TCM_DELETEITEM, WPARAM(index), 0);
    if (s.current >= 0) SendMessageA(tabs, TCM_SETCURSEL, WPARAM(s.current), 0);
  }
  if (removed.hwnd != 0 && IsWindow(removed.hwnd)) DestroyWindow(removed.hwnd);
  RemoveHandle(removed.handle);
  UpdateApply(sheet, s);
  return true;
}

INT_PTR Answer(HWND sheet, LRESULT value) {
  SetWindowLongPtrA(sheet, DWLP_MSGRESULT, value);
  return TRUE;
}

INT_PTR CALLBACK SheetProc(HWND sheet, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* init = reinterpret_cast<std::shared_ptr<Sheet>*>(lParam);
    std::shared_ptr<Sheet> s = *init;
    Sheets()[sheet] = s;
    std::vector<SheetPage> pages = std::move(s->pages);
    s->pages.clear();
    for (const SheetPage& p : pages) AddPage(sheet, *s, p.handle);
    Layout(sheet, *s);
    if (Wizard(*s)) SetWizardButtons(sheet, PSWIZB_BACK | PSWIZB_NEXT);
    if (!ShowPage(sheet, *s, s->start, 1)) ShowPage(sheet, *s, 0, 1);
    if (HWND page = CurrentPage(*s)) {
      if (HWND first = GetNextDlgTabItem(page, 0, FALSE)) SetFocus(first);
    }
    return FALSE;  // the page has the focus
  }
  std::shared_ptr<Sheet> s = FindSheet(sheet);
  if (!s) return FALSE;
  switch (message) {
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->hwndFrom != Tabs(sheet)) return FALSE;
      if (header->code == TCN_SELCHANGING) return Answer(sheet, LeavePage(sheet, *s) ? FALSE : TRUE);
      if (header->code == TCN_SELCHANGE) {
        int chosen = int(SendMessageA(Tabs(sheet), TCM_GETCURSEL, 0, 0));
        int old = s->current;
        if (!ShowPage(sheet, *s, chosen, chosen < old ? -1 : 1) && old >= 0) ShowPage(sheet, *s, old, 1);
        return Answer(sheet, 0);
      }
      return FALSE;
    }
    case WM_COMMAND:
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      switch (LOWORD(wParam)) {
        case IDOK:
          if (Apply(sheet, *s, true) && IsWindow(sheet)) EndDialog(sheet, 1);
          return TRUE;
        case IDCANCEL: Cancel(sheet, *s); return TRUE;
        case ID_APPLY_NOW: Apply(sheet, *s, false); return TRUE;
        case IDHELP: NotifyPage(sheet, CurrentPage(*s), PSN_HELP); return TRUE;
        case ID_WIZBACK:
        case ID_WIZNEXT:
        case ID_WIZFINISH: PressWizardButton(sheet, *s, LOWORD(wParam)); return TRUE;
        default: return FALSE;
      }
    case PSM_SETCURSEL: {
      int index = lParam != 0 ? IndexOfHandle(*s, HPROPSHEETPAGE(lParam)) : int(wParam);
      return Answer(sheet, ChangePage(sheet, *s, index, index < s->current ? -1 : 1));
    }
    case PSM_ADDPAGE: return Answer(sheet, AddPage(sheet, *s, HPROPSHEETPAGE(lParam)));
    case PSM_REMOVEPAGE: {
      int index = lParam != 0 ? IndexOfHandle(*s, HPROPSHEETPAGE(lParam)) : int(wParam);
      return Answer(sheet, RemovePage(sheet, *s, index));
    }
    case PSM_CHANGED:
    case PSM_UNCHANGED: {
      int index = IndexOfWindow(*s, HWND(wParam));
      if (index >= 0) s->pages[size_t(index)].changed = message == PSM_CHANGED;
      UpdateApply(sheet, *s);
      return Answer(sheet, 0);
    }
    case PSM_SETWIZBUTTONS:
      SetWizardButtons(sheet, DWORD(lParam));
      return Answer(sheet, 0);
    case PSM_GETCURRENTPAGEHWND: return Answer(sheet, CurrentPage(*s));
    case WM_NCDESTROY:
      for (const SheetPage& p : s->pages) RemoveHandle(p.handle);
      Sheets().erase(sheet);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

HPROPSHEETPAGE CreatePropertySheetPageA(const PROPSHEETPAGEA* description) {
  if (description == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::shared_ptr<SheetPageObject> page = MakePageObject(*description);
  if (!page) {
    if (description->dwFlags & PSP_DLGINDIRECT) SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return AddHandle(page);
}

BOOL DestroyPropertySheetPage(HPROPSHEETPAGE page) {
  if (!FindHandleAs<SheetPageObject>(page)) return FailWith(ERROR_INVALID_HANDLE);
  return RemoveHandle(page) ? TRUE : FALSE;
}

INT_PTR PropertySheetA(const PROPSHEETHEADERA* header) {
  if (header == nullptr || header->nPages == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  auto sheet = std::make_shared<Sheet>();
  sheet->flags = header->dwFlags;
  sheet->instance = header->hInstance;
  sheet->start = int(header->nStartPage);
  for (UINT i = 0; i < header->nPages; ++i) {
    HPROPSHEETPAGE handle = (header->dwFlags & PSH_PROPSHEETPAGE) ? CreatePropertySheetPageA(&header->ppsp[i])
                                                                  : header->phpage[i];
    if (FindHandleAs<SheetPageObject>(handle)) sheet->pages.push_back(SheetPage{handle, nullptr});
  }
  if (sheet->pages.empty()) return -1;
  BuildFrame(*sheet, *header, *FindHandleAs<SheetPageObject>(sheet->pages[0].handle)->source);
  INT_PTR result = DialogBoxIndirectParamA(header->hInstance, &sheet->frame, header->hwndParent, SheetProc,
                                           LPARAM(&sheet));
  return result == 1 ? 1 : result == -1 ? -1 : 0;
}
