// A property sheet makes each page when it is first shown, asks the page it leaves and the
// page it shows, applies or resets every page it made, and as a wizard leads through the
// pages with Back, Next and Finish; all of it driven by clicks and keys while it runs.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/base/last_error.h"
#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/modal_script.h"
#include "testsupport/qt_input.h"

namespace {

constexpr int IDC_NAME = 1001;
constexpr int IDC_ALARM = 1002;
constexpr int IDC_DAILY = 1003;
constexpr int IDC_WEEKLY = 1004;
constexpr int IDC_NOTE = 1005;

const DialogTemplate kNamePage{WS_CHILD | DS_CONTROL, 0, 0, 212, 96, "基本",
                               {
                                   {0xFFFF, "Static", "件名(&S):", SS_LEFT, 7, 9, 40, 8},
                                   {IDC_NAME, "Edit", "打ち合わせ", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 50, 7, 150, 12},
                                   {IDC_ALARM, "Button", "ｱﾗｰﾑを鳴らす(&A)", WS_TABSTOP | BS_AUTOCHECKBOX, 50, 25, 120, 10},
                               }};
const DialogTemplate kRepeatPage{WS_CHILD | DS_CONTROL, 0, 0, 212, 96, "繰り返し",
                                 {
                                     {0xFFFF, "Button", "間隔", BS_GROUPBOX, 7, 7, 198, 50},
                                     {IDC_DAILY, "Button", "毎日(&D)", WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 16, 20, 80, 10},
                                     {IDC_WEEKLY, "Button", "毎週(&W)", BS_AUTORADIOBUTTON, 16, 36, 80, 10},
                                 }};
const DialogTemplate kNotePage{WS_CHILD | DS_CONTROL, 0, 0, 180, 80, "ﾒﾓ",
                               {
                                   {IDC_NOTE, "Edit", "", WS_BORDER | WS_TABSTOP | ES_MULTILINE, 7, 7, 166, 60},
                               }};
const DialogTemplate* const kTemplates[] = {&kNamePage, &kRepeatPage, &kNotePage};

// What happened to the pages, in order: the page's number and the notification or message.
struct Event {
  int page;
  UINT code;  // PSN_ code, or WM_INITDIALOG
  LPARAM lParam = 0;
  bool operator==(const Event&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Event& e) {
  return out << "{page " << e.page << " code " << int(e.code) << " lParam " << e.lParam << "}";
}

std::vector<Event> events;
// The pages' answers: page number and code to the answer; unlisted ones answer 0.
std::map<std::pair<int, UINT>, LRESULT> answers;
// Extra work of a page on a notification, before it answers.
std::function<void(int page, HWND hwnd, UINT code)> onNotify;
std::map<int, HWND> pageWindows;

INT_PTR CALLBACK PageProc(HWND hwnd, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    // lParam is the sheet's copy of the page's description, with the caller's value in it.
    int page = int(reinterpret_cast<const PROPSHEETPAGEA*>(lParam)->lParam);
    SetWindowLongPtrA(hwnd, DWLP_USER, page);
    pageWindows[page] = hwnd;
    events.push_back({page, WM_INITDIALOG});
    return TRUE;
  }
  if (message != WM_NOTIFY) return FALSE;
  int page = int(GetWindowLongPtrA(hwnd, DWLP_USER));
  const auto* note = reinterpret_cast<const PSHNOTIFY*>(lParam);
  events.push_back({page, note->hdr.code, note->hdr.code == PSN_APPLY ? note->lParam : 0});
  if (onNotify) onNotify(page, hwnd, note->hdr.code);
  auto it = answers.find({page, note->hdr.code});
  SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, it != answers.end() ? it->second : 0);
  return TRUE;
}

PROPSHEETPAGEA PageDescription(int page, DWORD flags = 0) {
  PROPSHEETPAGEA d{};
  d.dwSize = sizeof d;
  d.dwFlags = PSP_DLGINDIRECT | flags;
  d.pResource = kTemplates[page];
  d.pfnDlgProc = PageProc;
  d.lParam = page;
  return d;
}

HWND ActiveSheet() { return GetParent(pageWindows.begin()->second); }

void ClickControl(HWND control) { ClickMiddleAsUser(control); }

void ClickButton(int id) { ClickControl(GetDlgItem(ActiveSheet(), id)); }

void ClickTab(int index) {
  HWND tabs = GetDlgItem(ActiveSheet(), IDC_PROPSHEET_TABCONTROL);
  RECT r{};
  SendMessageA(tabs, TCM_GETITEMRECT, WPARAM(index), LPARAM(&r));
  ClickAsUser(tabs, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

HWND Current() { return HWND(SendMessageA(ActiveSheet(), PSM_GETCURRENTPAGEHWND, 0, 0)); }

class PropertySheetTest : public testing::Test {
 protected:
  void SetUp() override {
    owner_ = MakeTopLevel(600, 400);
    events.clear();
    answers.clear();
    onNotify = nullptr;
    pageWindows.clear();
  }
  void TearDown() override {
    onNotify = nullptr;
    ResetTestWindows();
  }
  INT_PTR Run(DWORD flags, std::vector<PROPSHEETPAGEA> pages, UINT start = 0) {
    pages_ = std::move(pages);
    PROPSHEETHEADERA header{};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_PROPSHEETPAGE | flags;
    header.hwndParent = owner_;
    header.pszCaption = "予定の設定";
    header.nPages = UINT(pages_.size());
    header.nStartPage = start;
    header.ppsp = pages_.data();
    return PropertySheetA(&header);
  }
  std::vector<PROPSHEETPAGEA> ThreePages(DWORD flags = 0) {
    return {PageDescription(0, flags), PageDescription(1, flags), PageDescription(2, flags)};
  }

  HWND owner_ = 0;
  std::vector<PROPSHEETPAGEA> pages_;
};

TEST_F(PropertySheetTest, ATabLeavesOnePageAndShowsTheNextMadeOnFirstShowing) {
  bool firstShown = false, secondShown = false, firstHidden = false;
  ModalScript script({
      [&] {
        firstShown = IsWindowVisible(pageWindows[0]) && Current() == pageWindows[0];
        EXPECT_EQ(GetFocus(), GetDlgItem(pageWindows[0], IDC_NAME));
        events.clear();
        ClickTab(1);
      },
      [&] {
        secondShown = IsWindowVisible(pageWindows[1]) && Current() == pageWindows[1];
        firstHidden = !IsWindowVisible(pageWindows[0]);
        ClickButton(IDOK);
      },
  });
  EXPECT_EQ(Run(0, ThreePages()), 1);
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(firstShown);
  EXPECT_TRUE(secondShown);
  EXPECT_TRUE(firstHidden);
  // The third page was never shown: it was never made and is not applied.
  EXPECT_EQ(events, (std::vector<Event>{{0, PSN_KILLACTIVE},
                                        {1, WM_INITDIALOG},
                                        {1, PSN_SETACTIVE},
                                        {1, PSN_KILLACTIVE},
                                        {0, PSN_APPLY, TRUE},
                                        {1, PSN_APPLY, TRUE}}));
  EXPECT_EQ(pageWindows.count(2), 0u);
}

TEST_F(PropertySheetTest, TheOwnerIsDisabledWhileTheSheetRuns) {
  bool ownerDisabled = false;
  ModalScript script({[&] {
    ownerDisabled = !IsWindowEnabled(owner_);
    PressKeyAsUser(VK_ESCAPE, "\x1b");
  }});
  EXPECT_EQ(Run(0, ThreePages()), 0);
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(ownerDisabled);
  EXPECT_TRUE(IsWindowEnabled(owner_));
}

TEST_F(PropertySheetTest, APageThatRefusesToBeLeftKeepsTheSheetOnIt) {
  answers[{0, PSN_KILLACTIVE}] = TRUE;
  int tabAfterClick = -1;
  bool stillOpen = false;
  ModalScript script({
      [&] { ClickTab(2); },
      [&] {
        tabAfterClick = int(SendMessageA(GetDlgItem(ActiveSheet(), IDC_PROPSHEET_TABCONTROL), TCM_GETCURSEL, 0, 0));
        ClickButton(IDOK);
      },
      [&] {
        stillOpen = IsWindow(ActiveSheet()) && IsWindowVisible(ActiveSheet());
        answers.clear();
        PressKeyAsUser(VK_RETURN, "\r");  // Enter presses OK
      },
  });
  EXPECT_EQ(Run(0, ThreePages()), 1);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(tabAfterClick, 0);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(pageWindows.count(2), 0u);
}

TEST_F(PropertySheetTest, CancelAsksThePageShownAndResetsEveryPageMade) {
  answers[{1, PSN_QUERYCANCEL}] = TRUE;
  ModalScript script({
      [&] { ClickTab(1); },
      [&] { PressKeyAsUser(VK_ESCAPE, "\x1b"); },  // refused: the sheet stays
      [&] {
        EXPECT_TRUE(IsWindowVisible(ActiveSheet()));
        answers.clear();
        events.clear();
        ClickButton(IDCANCEL);
      },
  });
  EXPECT_EQ(Run(0, ThreePages()), 0);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(events, (std::vector<Event>{{1, PSN_QUERYCANCEL}, {0, PSN_RESET}, {1, PSN_RESET}}));
}

TEST_F(PropertySheetTest, ApplyFollowsThePagesThatChangedAndAnInvalidPageIsShown) {
  bool applyAtStart = true, applyAfterChange = false, applyAfterApply = true, sheetOpen = false;
  HWND shownAfterInvalid = 0;
  ModalScript script({
      [&] {
        applyAtStart = IsWindowEnabled(GetDlgItem(ActiveSheet(), ID_APPLY_NOW));
        SendMessageA(ActiveSheet(), PSM_CHANGED, WPARAM(pageWindows[0]), 0);
        applyAfterChange = IsWindowEnabled(GetDlgItem(ActiveSheet(), ID_APPLY_NOW));
        events.clear();
        ClickButton(ID_APPLY_NOW);
      },
      [&] {
        applyAfterApply = IsWindowEnabled(GetDlgItem(ActiveSheet(), ID_APPLY_NOW));
        ClickTab(1);
      },
      [&] {
        ClickTab(0);
      },
      [&] {
        answers[{1, PSN_APPLY}] = PSNRET_INVALID;
        ClickButton(IDOK);
      },
      [&] {
        sheetOpen = IsWindowVisible(ActiveSheet());
        shownAfterInvalid = Current();
        answers.clear();
        ClickButton(IDOK);
      },
  });
  EXPECT_EQ(Run(0, ThreePages()), 1);
  EXPECT_TRUE(script.Done());
  EXPECT_FALSE(applyAtStart);
  EXPECT_TRUE(applyAfterChange);
  EXPECT_FALSE(applyAfterApply);
  EXPECT_TRUE(sheetOpen);
  EXPECT_EQ(shownAfterInvalid, pageWindows[1]);
  EXPECT_EQ(events.front(), (Event{0, PSN_KILLACTIVE}));
  EXPECT_EQ(events[1], (Event{0, PSN_APPLY, FALSE}));
}

TEST_F(PropertySheetTest, HelpWorksOnlyOnPagesThatHaveIt) {
  std::vector<PROPSHEETPAGEA> pages{PageDescription(0, PSP_HASHELP), PageDescription(1)};
  bool helpOnFirst = false, helpOnSecond = true;
  ModalScript script({
      [&] {
        helpOnFirst = IsWindowEnabled(GetDlgItem(ActiveSheet(), IDHELP));
        events.clear();
        ClickButton(IDHELP);
      },
      [&] { ClickTab(1); },
      [&] {
        helpOnSecond = IsWindowEnabled(GetDlgItem(ActiveSheet(), IDHELP));
        ClickButton(IDCANCEL);
      },
  });
  EXPECT_EQ(Run(PSH_HASHELP | PSH_NOAPPLYNOW, pages), 0);
  EXPECT_TRUE(helpOnFirst);
  EXPECT_FALSE(helpOnSecond);
  EXPECT_EQ(events.front(), (Event{0, PSN_HELP}));
}

TEST_F(PropertySheetTest, PagesCanBeSwappedWhileOneIsLeft) {
  // As the paper settings do: leaving the first page replaces the pages after it.
  PROPSHEETPAGEA replacement = PageDescription(2, PSP_USETITLE);
  replacement.pszTitle = "ﾗﾍﾞﾙ";
  onNotify = [&](int page, HWND hwnd, UINT code) {
    if (page != 0 || code != PSN_KILLACTIVE) return;
    HWND sheet = GetParent(hwnd);
    SendMessageA(sheet, PSM_REMOVEPAGE, 1, 0);
    SendMessageA(sheet, PSM_ADDPAGE, 0, LPARAM(CreatePropertySheetPageA(&replacement)));
    onNotify = nullptr;
  };
  std::string tabText;
  bool replacementShown = false;
  ModalScript script({
      [&] { ClickTab(1); },
      [&] {
        HWND tabs = GetDlgItem(ActiveSheet(), IDC_PROPSHEET_TABCONTROL);
        char text[32] = "";
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessageA(tabs, TCM_GETITEMA, 1, LPARAM(&item));
        tabText = text;
        replacementShown = pageWindows.count(2) != 0 && Current() == pageWindows[2];
        EXPECT_EQ(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 2);
        ClickButton(IDOK);
      },
  });
  EXPECT_EQ(Run(0, {PageDescription(0), PageDescription(1)}), 1);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(tabText, "ﾗﾍﾞﾙ");
  EXPECT_TRUE(replacementShown);
  EXPECT_EQ(pageWindows.count(1), 0u);  // the removed page was never made
}

TEST_F(PropertySheetTest, TabMovesFromTheTabsIntoThePageShown) {
  std::vector<int> order;
  ModalScript script({
      [&] { SetFocus(GetDlgItem(ActiveSheet(), IDC_PROPSHEET_TABCONTROL)); },
      [&] { PressKeyAsUser(VK_TAB, "\t"); },
      [&] { order.push_back(GetDlgCtrlID(GetFocus())); PressKeyAsUser(VK_TAB, "\t"); },
      [&] { order.push_back(GetDlgCtrlID(GetFocus())); PressKeyAsUser(VK_TAB, "\t"); },
      [&] {
        order.push_back(GetDlgCtrlID(GetFocus()));
        ClickButton(IDCANCEL);
      },
  });
  EXPECT_EQ(Run(PSH_NOAPPLYNOW, ThreePages()), 0);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(order, (std::vector<int>{IDC_NAME, IDC_ALARM, IDOK}));
}

TEST_F(PropertySheetTest, AWizardLeadsThroughItsPagesWithItsButtons) {
  // The second page passes itself over when shown; the last shows Finish in place of Next.
  answers[{1, PSN_SETACTIVE}] = -1;
  onNotify = [](int page, HWND hwnd, UINT code) {
    if (code != PSN_SETACTIVE) return;
    DWORD buttons = page == 0 ? PSWIZB_NEXT : page == 2 ? PSWIZB_BACK | PSWIZB_FINISH : PSWIZB_BACK | PSWIZB_NEXT;
    SendMessageA(GetParent(hwnd), PSM_SETWIZBUTTONS, 0, LPARAM(buttons));
  };
  bool backOnFirst = true, finishOnLast = false, nextOnLast = true;
  HWND afterNext = 0, afterBack = 0;
  ModalScript script({
      [&] {
        backOnFirst = IsWindowEnabled(GetDlgItem(ActiveSheet(), ID_WIZBACK));
        events.clear();
        ClickButton(ID_WIZNEXT);
      },
      [&] {
        afterNext = Current();
        finishOnLast = IsWindowVisible(GetDlgItem(ActiveSheet(), ID_WIZFINISH));
        nextOnLast = IsWindowVisible(GetDlgItem(ActiveSheet(), ID_WIZNEXT));
        ClickButton(ID_WIZBACK);
      },
      [&] {
        afterBack = Current();
        ClickButton(ID_WIZNEXT);
      },
      [&] {
        answers[{2, PSN_WIZFINISH}] = TRUE;  // not yet
        ClickButton(ID_WIZFINISH);
      },
      [&] {
        EXPECT_TRUE(IsWindowVisible(ActiveSheet()));
        answers.erase({2, PSN_WIZFINISH});
        ClickButton(ID_WIZFINISH);
      },
  });
  EXPECT_EQ(Run(PSH_WIZARD, ThreePages()), 1);
  EXPECT_TRUE(script.Done());
  EXPECT_FALSE(backOnFirst);
  EXPECT_EQ(afterNext, pageWindows[2]);
  EXPECT_TRUE(finishOnLast);
  EXPECT_FALSE(nextOnLast);
  EXPECT_EQ(afterBack, pageWindows[0]);  // back past the page that passes itself over
  std::vector<Event> first(events.begin(), events.begin() + 6);
  EXPECT_EQ(first, (std::vector<Event>{{0, PSN_WIZNEXT},
                                       {0, PSN_KILLACTIVE},
                                       {1, WM_INITDIALOG},
                                       {1, PSN_SETACTIVE},
                                       {2, WM_INITDIALOG},
                                       {2, PSN_SETACTIVE}}));
  EXPECT_EQ(events.back(), (Event{2, PSN_WIZFINISH}));
}

TEST_F(PropertySheetTest, APageCanKeepTheWizardWhereItIs) {
  answers[{0, PSN_WIZNEXT}] = -1;
  HWND stayed = 0;
  ModalScript script({
      [&] { ClickButton(ID_WIZNEXT); },
      [&] {
        stayed = Current();
        ClickButton(IDCANCEL);
      },
  });
  EXPECT_EQ(Run(PSH_WIZARD, ThreePages()), 0);
  EXPECT_EQ(stayed, pageWindows[0]);
  EXPECT_EQ(pageWindows.count(1), 0u);
}

TEST_F(PropertySheetTest, PagesComeFromTemplatesByNumberAndAWizardPageCanNameTheNextOne) {
  // The program's own templates 601 to 603; page 0 sends Next straight to template 603.
  for (int i = 0; i < 3; ++i) RegisterDialogTemplate(MAKEINTRESOURCEA(601 + i), kTemplates[i]);
  std::vector<PROPSHEETPAGEA> pages;
  for (int i = 0; i < 3; ++i) {
    PROPSHEETPAGEA d = PageDescription(i);
    d.dwFlags = PSP_DEFAULT;
    d.pResource = nullptr;
    d.pszTemplate = MAKEINTRESOURCEA(601 + i);
    pages.push_back(d);
  }
  answers[{0, PSN_WIZNEXT}] = 603;
  HWND afterNext = 0;
  ModalScript script({
      [&] { ClickButton(ID_WIZNEXT); },
      [&] {
        afterNext = Current();
        ClickButton(IDCANCEL);
      },
  });
  EXPECT_EQ(Run(PSH_WIZARD, pages), 0);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(afterNext, pageWindows[2]);
  EXPECT_EQ(pageWindows.count(1), 0u);  // passed by

  // A page whose template is not there is no page; a sheet of none cannot run.
  PROPSHEETPAGEA missing = pages[0];
  missing.pszTemplate = MAKEINTRESOURCEA(699);
  EXPECT_EQ(CreatePropertySheetPageA(&missing), 0u);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_RESOURCE_NAME_NOT_FOUND));
  EXPECT_EQ(Run(0, {missing}), -1);
}

TEST_F(PropertySheetTest, TheSheetAndTheWizardAreDrawnWithTheirPagesAndButtons) {
  struct Case {
    DWORD flags;
    const char* name;
    int tab;
  };
  const Case cases[] = {{PSH_HASHELP, "property_sheet_three_pages", 1}, {PSH_WIZARD | PSH_HASHELP, "wizard_three_pages", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    pageWindows.clear();
    onNotify = [&](int page, HWND hwnd, UINT code) {
      if (code == PSN_SETACTIVE && (c.flags & PSH_WIZARD) && page == 1) {
        SendMessageA(GetParent(hwnd), PSM_SETWIZBUTTONS, 0, LPARAM(PSWIZB_BACK | PSWIZB_FINISH));
      }
    };
    WindowImage image;
    RECT pageRect{}, sheetRect{};
    POINT inside{};
    ModalScript script({
        [&] {
          if (c.tab >= 0) ClickTab(c.tab);
          else ClickButton(ID_WIZNEXT);
        },
        [&] {
          CheckRadioButton(pageWindows[1], IDC_DAILY, IDC_WEEKLY, IDC_WEEKLY);
          GetWindowRect(Current(), &pageRect);
          GetWindowRect(ActiveSheet(), &sheetRect);
          inside = POINT{pageRect.right - 4, pageRect.bottom - 4};
          ScreenToClient(ActiveSheet(), &inside);
          image = SnapshotWindow(ActiveSheet(), c.name);
          ClickButton(IDCANCEL);
        },
    });
    EXPECT_EQ(Run(c.flags, ThreePages(PSP_HASHELP)), 0);
    ASSERT_FALSE(image.empty());
    // The page lies wholly inside the sheet, above the buttons.
    EXPECT_GE(pageRect.left, sheetRect.left);
    EXPECT_LE(pageRect.right, sheetRect.right);
    EXPECT_GE(pageRect.top, sheetRect.top);
    EXPECT_LT(pageRect.bottom, sheetRect.bottom);
    // Where the page has no control it shows the dialog's face.
    EXPECT_EQ(image.At(inside.x, inside.y), GetSysColor(COLOR_BTNFACE));
  }
}

}  // namespace
