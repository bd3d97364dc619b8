// A sheet of CPropertyPage objects works as the paper settings do: pages hand their values to
// the sheet as they are left, the sheet swaps a page while one is left, filters keys before the
// pages see them and lays its buttons out; a wizard of pages leads to Finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/afx/afx.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/modal_script.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/qt_input.h"

namespace {

// Sent by a page to its sheet, with the page's kind in wParam. The help message below goes the
// other way, from the sheet to the page shown.
constexpr UINT WM_PAPERSHEET_COLLECT = 0x464;
constexpr UINT WM_PAPERSHEET_HELP = 0x475;
constexpr int IDC_CATEGORY = 4868;
constexpr int IDC_UP = 4068;
constexpr int IDC_LEFT = 4069;
constexpr int IDC_KANJI = 1000;
constexpr int IDC_LINEBREAK = 1002;
constexpr int IDC_FORMNAME = 4869;

// The labels carry 0xFFFF because no code looks them up; only controls that are read or filled
// have an id of their own.
const DialogTemplate kPaperPage{WS_CHILD, 0, 0, 220, 110, "印刷用紙",
                                {
                                    {0xFFFF, "Static", "分類(&T)：", SS_LEFT, 7, 9, 40, 8},
                                    {IDC_CATEGORY, "ComboBox", "", CBS_DROPDOWNLIST | WS_TABSTOP | WS_VSCROLL, 50, 7, 100, 60},
                                }};
const DialogTemplate kItemFormPage{WS_CHILD, 0, 0, 220, 110, "ﾌｫｰﾑ設定",
                                   {
                                       {0xFFFF, "Static", "ﾌｫｰﾑ名 (&N)：", SS_LEFT, 7, 9, 50, 8},
                                       {IDC_FORMNAME, "Static", "はがき　縦書き", SS_LEFT, 60, 9, 100, 8},
                                   }};
const DialogTemplate kLabelFormPage{WS_CHILD, 0, 0, 220, 110, "ﾌｫｰﾑ設定",
                                    {
                                        {0xFFFF, "Static", "ﾌｫｰﾑ名 (&N)：", SS_LEFT, 7, 9, 50, 8},
                                        {IDC_FORMNAME, "Static", "ﾀｯｸｼｰﾙ 2列6段", SS_LEFT, 60, 9, 100, 8},
                                    }};
const DialogTemplate kPositionPage{WS_CHILD, 0, 0, 220, 110, "印字位置調整",
                                   {
                                       {0xFFFF, "Static", "上に", SS_LEFT, 7, 9, 20, 8},
                                       {IDC_UP, "Edit", "0", WS_BORDER | WS_TABSTOP, 30, 7, 30, 12},
                                       {0xFFFF, "Static", "mmずらす", SS_LEFT, 64, 9, 40, 8},
                                       {0xFFFF, "Static", "左に", SS_LEFT, 7, 27, 20, 8},
                                       {IDC_LEFT, "Edit", "0", WS_BORDER | WS_TABSTOP, 30, 25, 30, 12},
                                       {0xFFFF, "Static", "mmずらす", SS_LEFT, 64, 27, 40, 8},
                                   }};
const DialogTemplate kLayoutPage{WS_CHILD, 0, 0, 220, 110, "自動ﾚｲｱｳﾄ",
                                 {
                                     {IDC_KANJI, "Button", "算用数字を漢数字に変換する(&K)", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 7, 200, 10},
                                     {IDC_LINEBREAK, "Button", "住所を枠の大きさに応じて自動改行する(&W)", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 23, 200, 10},
                                 }};

class PaperSheet;

// A page that tells the sheet its kind when it is left, and counts what the sheet asks of it.
class PaperSheetPage : public CPropertyPage {
 public:
  // The kind is what the sheet receives when the page is left. Both form pages use 3, so the sheet
  // treats them alike whichever of them is in place.
  PaperSheetPage(const DialogTemplate* dialog, int kind) : CPropertyPage(dialog), kind_(kind) {
    // This flag enables the sheet's Help button while the page is active; the button itself comes
    // from PSH_HASHELP on the sheet.
    m_psp.dwFlags |= PSP_HASHELP;
  }
  int initialised = 0, oks = 0, cancels = 0, helps = 0;
  bool refuseToLeave = false;

  BOOL OnInitDialog() override {
    ++initialised;
    return TRUE;
  }
  // The sheet calls this when another tab is chosen and also on OK. FALSE keeps the page active,
  // and the early return means that the sheet collects nothing from a page that refuses.
  BOOL OnKillActive() override {
    if (refuseToLeave) return FALSE;
    GetParent()->SendMessage(WM_PAPERSHEET_COLLECT, WPARAM(kind_));
    return TRUE;
  }
  void OnOK() override { ++oks; }
  void OnCancel() override { ++cancels; }

 protected:
  LRESULT OnSheetHelp(WPARAM, LPARAM) {
    ++helps;
    return 0;
  }
  DECLARE_MESSAGE_MAP()

 private:
  int kind_;
};

BEGIN_MESSAGE_MAP(PaperSheetPage, CPropertyPage)
  ON_MESSAGE(WM_PAPERSHEET_HELP, OnSheetHelp)
END_MESSAGE_MAP()

class PaperPage : public PaperSheetPage {
 public:
  PaperPage() : PaperSheetPage(&kPaperPage, 0) {}
  BOOL OnInitDialog() override {
    PaperSheetPage::OnInitDialog();
    // The member must be attached to the template's combo box before strings are added, since it
    // has no window until then. For the same reason Category() means something only after this
    // page has been shown.
    categories.SubclassDlgItem(IDC_CATEGORY, this);
    categories.AddString("はがき");
    categories.AddString("ﾀｯｸｼｰﾙ");
    // The list is not sorted, so indices follow the order of adding: 0 for the first string, 1 for
    // the second. OnCollect relies on this, and on the selection starting at 0 like the sheet's
    // own category.
    categories.SetCurSel(0);
    return TRUE;
  }
  int Category() const { return categories.GetCurSel(); }
  CComboBox categories;
};

class PaperSheet : public CPropertySheet {
 public:
  PaperSheet() : CPropertySheet("印刷用紙の設定") {
    // Without an Apply button the row is OK, Cancel and Help. OnInitDialog uses all three without
    // testing for null, so Help has to be asked for here.
    m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;
    AddPage(&paper);
    AddPage(&itemForm);
    AddPage(&position);
    AddPage(&layout);
  }
  // The pages are members, so they are constructed before the constructor body adds them and live
  // as long as the sheet object. A page taken out of the sheet can therefore be added again later.
  PaperPage paper;
  PaperSheetPage itemForm{&kItemFormPage, 3};
  PaperSheetPage labelForm{&kLabelFormPage, 3};
  PaperSheetPage position{&kPositionPage, 1};
  PaperSheetPage layout{&kLayoutPage, 2};
  int category = 0;
  int shiftUp = 0;
  // The kinds of the pages in the order they were left, one entry for each time a page lets go.
  std::vector<int> collected;

  BOOL OnInitDialog() override {
    // OK, Cancel and Help keep their size and stand in one row, 10 pixels apart, centred.
    CWnd* buttons[] = {GetDlgItem(IDOK), GetDlgItem(IDCANCEL), GetDlgItem(IDHELP)};
    CRect client, first;
    GetClientRect(&client);
    buttons[0]->GetWindowRect(&first);
    // GetWindowRect gives screen coordinates while MoveWindow wants those of the sheet's client
    // area, so the rectangle is converted before its top is used.
    ScreenToClient(&first);
    int width = 3 * first.Width() + 2 * 10;
    // With buttons 75 wide in a client area of 400, the row is 245 wide and starts at 77; the
    // buttons then stand at 77, 162 and 247.
    int x = (client.Width() - width) / 2;
    for (CWnd* button : buttons) {
      button->MoveWindow(x, first.top, first.Width(), first.Height());
      x += first.Width() + 10;
    }
    buttons[2]->SetWindowText("ﾍﾙﾌﾟ(&H)");
    buttons[1]->SetWindowText("ｷｬﾝｾﾙ");
    return TRUE;
  }
  // Alt+H asks the page shown for its help, before any page sees the key.
  BOOL PreTranslateMessage(MSG* msg) override {
    // With Alt held the key arrives as WM_SYSKEYDOWN, not WM_KEYDOWN. Returning TRUE marks it as
    // handled, so it is not dispatched any further; other messages take the base class's way.
    if (msg->message == WM_SYSKEYDOWN && msg->wParam == 'H') {
      GetActivePage()->SendMessage(WM_PAPERSHEET_HELP);
      return TRUE;
    }
    return CPropertySheet::PreTranslateMessage(msg);
  }

 protected:
  // A page leaves: its values come over; a new category brings the form page of its kind.
  LRESULT OnCollect(WPARAM kind, LPARAM) {
    collected.push_back(int(kind));
    // Only a real change rebuilds the pages. Leaving the first page with its selection untouched
    // compares 0 with 0 and keeps the form page that is there.
    if (kind == 0 && paper.Category() != category) {
      // The new category is stored before the pages change. Each removal moves the next page down
      // to index 1, so the loop empties everything behind the first page, which is the one being
      // left and must stay. Position and layout are then added again behind the form page to keep
      // the tab order.
      category = paper.Category();
      while (GetPageCount() > 1) RemovePage(1);
      AddPage(category == 1 ? &labelForm : &itemForm);
      AddPage(&position);
      AddPage(&layout);
    }
    if (kind == 1) {
      BOOL ok = FALSE;
      int up = int(position.GetDlgItemInt(IDC_UP, &ok, TRUE));
      // The text is read as a signed number and limited instead of refused: 150 becomes 100 and
      // -150 becomes -100. Text that is no number leaves ok FALSE and gives 0.
      shiftUp = ok ? std::clamp(up, -100, 100) : 0;
    }
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaperSheet, CPropertySheet)
  ON_MESSAGE(WM_PAPERSHEET_COLLECT, OnCollect)
END_MESSAGE_MAP()

HWND Sheet(CPropertySheet& sheet) { return sheet.m_hWnd; }

// The program's own resources: the templates of the first three pages and the texts of a
// sheet's caption and a tab.
constexpr UINT IDD_PAPER = 132, IDD_POSITION = 133, IDD_LAYOUT = 134;
constexpr UINT IDS_SHEET = 5000, IDS_PAPER_TAB = 5001;
// Pages and sheets built from a number find their template or text here, so an id in this table
// must match the one handed to the constructor.
const ModuleResources kSheetResources({{RT_DIALOG, MAKEINTRESOURCEA(IDD_PAPER), &kPaperPage, sizeof kPaperPage},
                                       {RT_DIALOG, MAKEINTRESOURCEA(IDD_POSITION), &kPositionPage, sizeof kPositionPage},
                                       {RT_DIALOG, MAKEINTRESOURCEA(IDD_LAYOUT), &kLayoutPage, sizeof kLayoutPage}},
                                      {{IDS_SHEET, "印刷用紙の設定"}, {IDS_PAPER_TAB, "用紙"}});

// A page whose shift goes through dialog data exchange: a value beyond -100..100 is refused
// with a message, and the page is not left.
class ShiftPage : public CPropertyPage {
 public:
  ShiftPage() : CPropertyPage(IDD_POSITION) {}
  int up = 5;
  // The same two calls serve both directions: the member fills the edit box when the page opens,
  // and the text returns to the member when it is left. The check follows its DDX call directly
  // because a failed check refers to the control exchanged last. DDX_Text stores before the check,
  // so a refused 150 is already in the member.
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, IDC_UP, up);
    DDV_MinMaxInt(dx, up, -100, 100);
  }
};

// The tab control reports the tab's rectangle in its own client coordinates, which are also those
// of the click, so no conversion is needed. A tab from 2 to 62 across is clicked at 32.
void ClickTab(CPropertySheet& sheet, int index) {
  HWND tabs = GetDlgItem(Sheet(sheet), IDC_PROPSHEET_TABCONTROL);
  RECT r{};
  SendMessageA(tabs, TCM_GETITEMRECT, WPARAM(index), LPARAM(&r));
  ClickAsUser(tabs, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void ClickButton(CPropertySheet& sheet, int id) {
  HWND button = GetDlgItem(Sheet(sheet), id);
  RECT r{};
  GetClientRect(button, &r);
  ClickAsUser(button, r.right / 2, r.bottom / 2);
}

// The buffer has room for 31 bytes and the terminating zero; a longer caption would be cut.
std::string TabText(CPropertySheet& sheet, int index) {
  char text[32] = "";
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  SendMessageA(GetDlgItem(Sheet(sheet), IDC_PROPSHEET_TABCONTROL), TCM_GETITEMA, WPARAM(index), LPARAM(&item));
  return text;
}

TEST(CPropertySheetTest, PagesHandTheirValuesOverAsTheyAreLeftAndAFormPageIsSwapped) {
  PaperSheet sheet;
  std::string secondTab;
  RECT ok{}, cancel{}, help{};
  CString helpText;
  // DoModal does not return until the sheet closes, so the steps are laid down beforehand and run
  // while it is open. Each step ends with an input whose effect a later step or the final checks
  // look at.
  ModalScript script({
      [&] {
        // The rectangles are copied now because the buttons no longer exist when they are
        // compared.
        GetWindowRect(GetDlgItem(Sheet(sheet), IDOK), &ok);
        GetWindowRect(GetDlgItem(Sheet(sheet), IDCANCEL), &cancel);
        GetWindowRect(GetDlgItem(Sheet(sheet), IDHELP), &help);
        sheet.GetDlgItem(IDHELP)->GetWindowText(helpText);
        // Label sheets are chosen, as with the arrow key in the list.
        SetFocus(sheet.paper.GetDlgItem(IDC_CATEGORY)->m_hWnd);
        PressKeyAsUser(VK_DOWN);
      },
      [&] { ClickTab(sheet, 1); },
      [&] {
        secondTab = TabText(sheet, 1);
        // Both form templates have the same title, so the caption alone cannot tell which one is
        // in place; the page pointer can.
        EXPECT_EQ(sheet.GetActivePage(), &sheet.labelForm);
        ClickTab(sheet, 2);
      },
      [&] {
        EXPECT_EQ(sheet.GetActivePage(), &sheet.position);
        HWND up = sheet.position.GetDlgItem(IDC_UP)->m_hWnd;
        SetFocus(up);
        // Selecting the whole text makes the typed digits replace the "0" instead of joining it.
        SendMessageA(up, EM_SETSEL, 0, -1);
        CommitInputTextAsUser("150");
      },
      [&] { ClickTab(sheet, 3); },
      [&] { PressKeyAsUser('H', "", false, false, true); },  // Alt+H
      [&] {
        SnapshotWindow(Sheet(sheet), "cpropertysheet_paper_settings");
        ClickButton(sheet, IDOK);
      },
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(sheet.category, 1);
  EXPECT_EQ(secondTab, "ﾌｫｰﾑ設定");
  EXPECT_EQ(sheet.shiftUp, 100);  // 150 is beyond the shifts allowed
  // Leaving the first page gives 0, the label form 3 and the position page 1; OK then makes the
  // layout page let go and adds 2.
  EXPECT_EQ(sheet.collected, (std::vector<int>{0, 3, 1, 2}));
  EXPECT_EQ(sheet.layout.helps, 1);
  // The item form page was never shown; every page that was shown is applied once.
  EXPECT_EQ(sheet.itemForm.initialised, 0);
  EXPECT_EQ(sheet.itemForm.oks, 0);
  for (PaperSheetPage* page : {static_cast<PaperSheetPage*>(&sheet.paper), &sheet.labelForm, &sheet.position, &sheet.layout}) {
    EXPECT_EQ(page->initialised, 1);
    EXPECT_EQ(page->oks, 1);
    EXPECT_EQ(page->m_hWnd, 0u);  // the windows went with the sheet
  }
  EXPECT_EQ(sheet.m_hWnd, 0u);
  // The three buttons stand in a row, 10 pixels apart, as wide as before.
  EXPECT_EQ(ok.top, cancel.top);
  EXPECT_EQ(cancel.left - ok.right, 10);
  EXPECT_EQ(help.left - cancel.right, 10);
  EXPECT_EQ(helpText, CString("ﾍﾙﾌﾟ(&H)"));
}

TEST(CPropertySheetTest, PagesAndTheCaptionComeFromTheModulesResourcesAndDataGoesThroughExchange) {
  CPropertySheet sheet(IDS_SHEET);
  // A second id replaces the template's title on the tab. The other two pages give none, so their
  // tabs show the titles of their templates.
  CPropertyPage paper(IDD_PAPER, IDS_PAPER_TAB);
  ShiftPage shift;
  CPropertyPage layout(IDD_LAYOUT);
  sheet.AddPage(&paper);
  sheet.AddPage(&shift);
  sheet.AddPage(&layout);
  ScriptedResponder responder;
  CString caption, shownUp;
  std::string tabs[3];
  CPropertyPage* refusedOn = nullptr;
  ModalScript script({
      [&] {
        sheet.GetWindowText(caption);
        for (int i = 0; i < 3; ++i) tabs[i] = TabText(sheet, i);
        ClickTab(sheet, 1);
      },
      [&] {
        shift.GetDlgItemText(IDC_UP, shownUp);  // filled from the member
        HWND up = shift.GetDlgItem(IDC_UP)->m_hWnd;
        SetFocus(up);
        SendMessageA(up, EM_SETSEL, 0, -1);
        CommitInputTextAsUser("150");
      },
      [&] { ClickTab(sheet, 2); },
      [&] {
        // The click on the third tab came while the box held 150, so the exchange failed and the
        // page must still be the active one. The next value, -30, lies within the range and lets
        // the following click through.
        refusedOn = sheet.GetActivePage();
        HWND up = shift.GetDlgItem(IDC_UP)->m_hWnd;
        SetFocus(up);
        SendMessageA(up, EM_SETSEL, 0, -1);
        CommitInputTextAsUser("-30");
      },
      [&] { ClickTab(sheet, 2); },
      [&] { ClickButton(sheet, IDOK); },
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(caption, CString("印刷用紙の設定"));
  EXPECT_EQ(tabs[0], "用紙");
  EXPECT_EQ(tabs[1], "印字位置調整");
  EXPECT_EQ(tabs[2], "自動ﾚｲｱｳﾄ");
  EXPECT_EQ(shownUp, CString("5"));
  EXPECT_EQ(refusedOn, &shift);
  EXPECT_EQ(responder.asked().size(), 1u);  // the refusal told the user
  EXPECT_EQ(shift.up, -30);
}

TEST(CPropertySheetTest, APageThatRefusesKeepsTheSheetAndCancelResetsThePagesShown) {
  PaperSheet sheet;
  sheet.paper.refuseToLeave = true;
  CPropertyPage* stayedOn = nullptr;
  ModalScript script({
      [&] { ClickTab(sheet, 2); },
      [&] {
        stayedOn = sheet.GetActivePage();
        // OK asks the active page just as a tab click does. Cancel does not, which is why the
        // sheet can close although refuseToLeave stays set.
        ClickButton(sheet, IDOK);  // refused as well
      },
      [&] { ClickButton(sheet, IDCANCEL); },
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(stayedOn, &sheet.paper);
  EXPECT_EQ(sheet.paper.cancels, 1);
  EXPECT_EQ(sheet.paper.oks, 0);
  // Pages are initialised only when first shown. The click never reached this one, so it has
  // nothing to reset and hears nothing of the cancel.
  EXPECT_EQ(sheet.position.initialised, 0);
  EXPECT_EQ(sheet.position.cancels, 0);
}

// A wizard page that shows Back, Next or Finish as its place asks, and may hold the user.
class StepPage : public CPropertyPage {
 public:
  StepPage(const DialogTemplate* dialog, DWORD buttons) : CPropertyPage(dialog), buttons_(buttons) {}
  bool holdNext = false;
  int finishes = 0;
  BOOL OnSetActive() override {
    // The buttons belong to the wizard and not to the page, so they are set on every activation;
    // otherwise going back from the last page would leave Finish in place of Next. The cast is
    // unchecked and requires the parent to be a CPropertySheet.
    static_cast<CPropertySheet*>(GetParent())->SetWizardButtons(buttons_);
    return TRUE;
  }
  // 0 lets the wizard go on to the next page, and -1 keeps it on this one.
  LRESULT OnWizardNext() override { return holdNext ? -1 : 0; }
  BOOL OnWizardFinish() override {
    ++finishes;
    return TRUE;
  }

 private:
  DWORD buttons_;
};

TEST(CPropertySheetTest, AWizardGoesForwardAndBackAndEndsWithFinish) {
  CPropertySheet wizard("はがきの印刷");
  StepPage kind(&kPaperPage, PSWIZB_NEXT), form(&kItemFormPage, PSWIZB_BACK | PSWIZB_NEXT),
      printer(&kLayoutPage, PSWIZB_BACK | PSWIZB_FINISH);
  wizard.AddPage(&kind);
  wizard.AddPage(&form);
  wizard.AddPage(&printer);
  wizard.SetWizardMode();
  kind.holdNext = true;
  std::vector<CPropertyPage*> shown;
  // It starts as true so that the check fails if the step that reads the button never runs.
  bool backEnabledOnFirst = true;
  ModalScript script({
      [&] {
        backEnabledOnFirst = IsWindowEnabled(GetDlgItem(Sheet(wizard), ID_WIZBACK));
        ClickButton(wizard, ID_WIZNEXT);  // held
      },
      [&] {
        shown.push_back(wizard.GetActivePage());
        kind.holdNext = false;
        ClickButton(wizard, ID_WIZNEXT);
      },
      [&] {
        shown.push_back(wizard.GetActivePage());
        ClickButton(wizard, ID_WIZNEXT);
      },
      [&] {
        shown.push_back(wizard.GetActivePage());
        ClickButton(wizard, ID_WIZBACK);
      },
      [&] {
        shown.push_back(wizard.GetActivePage());
        ClickButton(wizard, ID_WIZNEXT);
      },
      [&] {
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(Sheet(wizard), ID_WIZFINISH)));
        SnapshotWindow(Sheet(wizard), "cpropertysheet_wizard_last_page");
        ClickButton(wizard, ID_WIZFINISH);
      },
  });
  EXPECT_EQ(wizard.DoModal(), ID_WIZFINISH);
  EXPECT_TRUE(script.Done());
  EXPECT_FALSE(backEnabledOnFirst);
  // The first entry is the page that held the user, followed by two steps forward and one back.
  // The last move forward is not recorded; the Finish button is checked there instead.
  EXPECT_EQ(shown, (std::vector<CPropertyPage*>{&kind, &form, &printer, &form}));
  EXPECT_EQ(printer.finishes, 1);
}

}  // namespace
