// The open list of a drop-down combo box taken as a person takes it: clicks on and beside it,
// the pointer over it, the keys while it is open, and what it shows (the box's font and item
// height, owner-drawn items, up to 30 items however low the box was made).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

constexpr int IDC_COMBO = 1001;
constexpr int IDC_BENEATH = 1002;
constexpr int IDC_NOTE = 1003;
constexpr int kItemHeight = 14;  // the 12-pixel line of the 9-point dialog font and 2

using Codes = std::vector<WORD>;

// The notifications of choosing, without those of the focus and the edit's text.
Codes Choices(const Codes& codes) {
  Codes kept;
  for (WORD code : codes) {
    if (code != CBN_SETFOCUS && code != CBN_KILLFOCUS && code != CBN_EDITCHANGE && code != CBN_EDITUPDATE) {
      kept.push_back(code);
    }
  }
  return kept;
}

struct Drawn {
  UINT type, id, item;
  HWND control;
  LONG height;
};

// What the dialog hears: the box's notifications, the dialog's own OK and Cancel, and the
// owner-drawn items it was asked to draw (a swatch of the item's colour, then its text).
struct Heard {
  Codes codes;
  bool heldAtSelChange = false;  // the list still open or holding the mouse when the choice was told
  std::vector<WORD> dialogCommands;
  std::vector<Drawn> drawn;
};
Heard* heard = nullptr;

INT_PTR ListeningDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (heard == nullptr) return FALSE;
  if (message == WM_COMMAND && LOWORD(wParam) == IDC_COMBO) {
    heard->codes.push_back(HIWORD(wParam));
    if (HIWORD(wParam) == CBN_SELCHANGE) {
      heard->heldAtSelChange = SendMessageA(HWND(lParam), CB_GETDROPPEDSTATE, 0, 0) || GetCapture() != 0;
    }
  }
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    heard->dialogCommands.push_back(LOWORD(wParam));
    return TRUE;
  }
  if (message == WM_MEASUREITEM && wParam == IDC_COMBO) {
    reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = kItemHeight;  // the font's line and 2
    return TRUE;
  }
  if (message == WM_DRAWITEM && wParam == IDC_COMBO) {
    auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
    heard->drawn.push_back({item->CtlType, item->CtlID, item->itemID, item->hwndItem,
                            item->rcItem.bottom - item->rcItem.top});
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    FillRect(item->hDC, &item->rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (item->itemID == UINT(-1)) return TRUE;
    RECT swatch{item->rcItem.left + 2, item->rcItem.top + 2, item->rcItem.left + 26, item->rcItem.bottom - 2};
    HBRUSH brush = CreateSolidBrush(COLORREF(item->itemData));
    FillRect(item->hDC, &swatch, brush);
    DeleteObject(brush);
    char text[64] = {};
    SendMessageA(item->hwndItem, CB_GETLBTEXT, item->itemID, LPARAM(text));
    RECT label = item->rcItem;
    label.left += 30;
    SetBkMode(item->hDC, TRANSPARENT);
    SetTextColor(item->hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawTextA(item->hDC, text, -1, &label, DT_SINGLELINE | DT_VCENTER);
    SetWindowLongPtrA(dialog, DWLP_MSGRESULT, TRUE);
    return TRUE;
  }
  return FALSE;
}

const char* const kCities[] = {"札幌", "仙台", "東京", "横浜", "名古屋", "京都", "大阪", "神戸", "広島", "福岡"};

using Step = std::function<void()>;

// The dialog of a test, run modally as the program runs its dialogs: its box of `style` made
// `cy` units high gets `items` items (the ten cities first, numbers after them), the first
// chosen, and the focus; then the steps are taken one after the other, each once the dialog's
// loop has handled what the step before caused, and the dialog ends.
struct ModalRun {
  DWORD style;
  short cy;
  int items;
  std::vector<Step> steps;
  HWND dialog = 0;
  HWND combo = 0;
};
ModalRun* run = nullptr;

void TakeSteps(size_t next) {
  OnceIdle([next] {
    if (next == run->steps.size()) {
      EndDialog(run->dialog, IDABORT);
      return;
    }
    run->steps[next]();
    TakeSteps(next + 1);
  });
}

INT_PTR ModalDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    run->dialog = dialog;
    run->combo = GetDlgItem(dialog, IDC_COMBO);
    for (int i = 0; i < run->items; ++i) {
      std::string text = i < 10 ? kCities[i] : std::to_string(i);
      SendMessageA(run->combo, CB_ADDSTRING, 0, LPARAM(text.c_str()));
    }
    SendMessageA(run->combo, CB_SETCURSEL, 0, 0);
    HWND edit = GetWindow(run->combo, GW_CHILD);
    SetFocus(edit != 0 ? edit : run->combo);
    TakeSteps(0);
    return FALSE;
  }
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    if (heard != nullptr) heard->dialogCommands.push_back(LOWORD(wParam));
    return TRUE;  // recorded, the dialog stays
  }
  return ListeningDialogProc(dialog, message, wParam, lParam);
}

class ComboBoxListTest : public testing::Test {
 protected:
  void SetUp() override {
    heard = &heard_;
    owner_ = MakeTopLevel(400, 300);
  }
  void TearDown() override {
    heard = nullptr;
    run = nullptr;
    ResetTestWindows();
  }

  void RunModal(DWORD style, short cy, int items, std::vector<Step> steps) {
    heard_ = {};
    ModalRun modal{style, cy, items, std::move(steps)};
    run = &modal;
    DialogTemplate dialog{WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, 0, 160, 120, "地域",
                          {{IDC_COMBO, "ComboBox", "", style | WS_TABSTOP | WS_VSCROLL, 10, 10, 100, cy},
                           {IDC_BENEATH, "Button", "郵便", WS_TABSTOP | BS_AUTOCHECKBOX, 115, 30, 40, 10},
                           {IDC_NOTE, "Edit", "", WS_TABSTOP | WS_BORDER, 115, 50, 40, 12},
                           {IDOK, "Button", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 100, 100, 50, 14}}};
    EXPECT_EQ(DialogBoxIndirectParamA(0, &dialog, owner_, ModalDialogProc, 0), IDABORT);
    run = nullptr;
  }

  static HWND Dialog() { return run->dialog; }
  static HWND Combo() { return run->combo; }
  static HWND List() {
    return SendMessageA(Combo(), CB_GETDROPPEDSTATE, 0, 0) ? FindWindowA("ComboLBox", nullptr) : 0;
  }
  static int Selection() { return int(SendMessageA(Combo(), CB_GETCURSEL, 0, 0)); }
  // Opens the list with a click on the box's button, as a person does.
  static void ClickTheButton() {
    RECT client;
    GetClientRect(Combo(), &client);
    ClickAsUser(Combo(), client.right - 8, 10);
  }

  // The rows of the list drawn in the highlight colour at its right end (where no text
  // reaches), as [first, last] pixel rows.
  static std::pair<int, int> HighlightedRows(HWND list) {
    WindowImage image = RenderWindow(list);
    int first = -1, last = -1;
    for (int y = 0; y < image.height; ++y) {
      RECT row{image.width - 30, y, image.width - 26, y + 1};
      if (image.Count(row, GetSysColor(COLOR_HIGHLIGHT)) == 4) {
        if (first < 0) first = y;
        last = y;
      }
    }
    return {first, last};
  }

  Heard heard_;
  HWND owner_ = 0;
};

// Where a click lands once the list is open, and what it does.
TEST_F(ComboBoxListTest, AClickOnAnItemChoosesItAndAClickBesideTheListCancels) {
  enum class Where { ThirdItem, CheckBoxBeside, EditBeside, BoxField, DialogCorner };
  struct Case {
    const char* name;
    Where where;
    int selection;
    Codes codes;
  };
  const Case cases[] = {
      {"item", Where::ThirdItem, 3, {CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}},
      {"check box", Where::CheckBoxBeside, 0, {CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}},
      {"edit", Where::EditBeside, 0, {CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}},
      {"own field", Where::BoxField, 0, {CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}},
      {"dialog", Where::DialogCorner, 0, {CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int selection = -9;
    bool open = true, focused = false;
    UINT checked = 9, checkedLater = 9;
    RunModal(CBS_DROPDOWNLIST, 80, 10,
             {ClickTheButton,
              [&] {
                HWND list = List();
                ASSERT_NE(list, 0u);
                switch (c.where) {
                  case Where::ThirdItem: ClickAsUser(list, 30, 3 * kItemHeight + kItemHeight / 2); break;
                  case Where::CheckBoxBeside: ClickAsUser(GetDlgItem(Dialog(), IDC_BENEATH), 5, 5); break;
                  case Where::EditBeside: ClickAsUser(GetDlgItem(Dialog(), IDC_NOTE), 5, 5); break;
                  case Where::BoxField: ClickAsUser(Combo(), 10, 10); break;
                  case Where::DialogCorner: ClickAsUser(Dialog(), 3, 3); break;
                }
              },
              [&] {
                selection = Selection();
                open = List() != 0;
                checked = IsDlgButtonChecked(Dialog(), IDC_BENEATH);
                focused = GetFocus() == Combo();
                // With the list closed, a click is the check box's again.
                ClickAsUser(GetDlgItem(Dialog(), IDC_BENEATH), 5, 5);
              },
              [&] { checkedLater = IsDlgButtonChecked(Dialog(), IDC_BENEATH); }});
    EXPECT_EQ(Choices(heard_.codes), c.codes);
    EXPECT_EQ(selection, c.selection);
    EXPECT_FALSE(open) << "the list stays open";
    EXPECT_EQ(checked, UINT(BST_UNCHECKED)) << "the click went through the open list";
    EXPECT_EQ(checkedLater, UINT(BST_CHECKED));
    EXPECT_TRUE(focused) << "the click beside the list moved the focus";
    // What the owner does on the choice (a message box) gets the mouse.
    EXPECT_FALSE(heard_.heldAtSelChange);
  }
}

TEST_F(ComboBoxListTest, TheItemUnderThePointerIsHighlightedInTheBoxsItemHeight) {
  std::pair<int, int> atFirst, over, afterLeaving;
  int textPixels = 0, selection = -9;
  Codes codes;
  RunModal(CBS_DROPDOWNLIST, 80, 10,
           {ClickTheButton,
            [&] {
              ASSERT_NE(List(), 0u);
              atFirst = HighlightedRows(List());
              MoveMouseAsUser(List(), 40, 5 * kItemHeight + 3);
            },
            [&] {
              over = HighlightedRows(List());
              SnapshotWindow(Dialog(), "combo_list_dialog");
              WindowImage image = SnapshotWindow(List(), "combo_list_hover");
              // 京都 is drawn inside its highlighted row, in the highlight's text colour.
              RECT text{2, 5 * kItemHeight, 60, 6 * kItemHeight};
              textPixels = image.CountOther(text, GetSysColor(COLOR_HIGHLIGHT));
              MoveMouseAsUser(Dialog(), 3, 3);
            },
            [&] {
              afterLeaving = HighlightedRows(List());
              selection = Selection();
              codes = Choices(heard_.codes);
            }});
  // The current item at first, then the one under the pointer, 14 pixels high.
  EXPECT_EQ(atFirst, std::make_pair(0, kItemHeight - 1));
  EXPECT_EQ(over, std::make_pair(5 * kItemHeight, 6 * kItemHeight - 1));
  EXPECT_GT(textPixels, 20);
  // The pointer leaving the list leaves the highlight where it was; nothing is chosen.
  EXPECT_EQ(afterLeaving, over);
  EXPECT_EQ(selection, 0);
  EXPECT_EQ(codes, (Codes{CBN_DROPDOWN}));
}

// The keys of an open list, with the dialog manager taking its own keys first.
TEST_F(ComboBoxListTest, KeysMoveTheHighlightEnterChoosesAndEscapeCancels) {
  struct Key {
    UINT key;
    bool alt;
  };
  struct Case {
    const char* name;
    DWORD style;
    std::vector<Key> keys;
    int selection;
    Codes codes;
    bool open;
    std::vector<WORD> dialogCommands;
  };
  const Key f4{VK_F1 + 3, false}, down{VK_DOWN, false}, up{VK_UP, false}, end{VK_END, false};
  const Key enter{VK_RETURN, false}, escape{VK_ESCAPE, false}, altDown{VK_DOWN, true}, altUp{VK_UP, true};
  const Codes chosen{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP};
  const Codes cancelled{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP};
  const Case cases[] = {
      {"F4 Down Down Enter", CBS_DROPDOWNLIST, {f4, down, down, enter}, 2, chosen, false, {}},
      {"F4 Down Escape", CBS_DROPDOWNLIST, {f4, down, escape}, 0, cancelled, false, {}},
      {"Alt+Down Down Alt+Up", CBS_DROPDOWNLIST, {altDown, down, altUp}, 1, chosen, false, {}},
      {"F4 End F4", CBS_DROPDOWNLIST, {f4, end, f4}, 9, chosen, false, {}},
      {"F4 Up stays on the first", CBS_DROPDOWNLIST, {f4, up}, 0, {CBN_DROPDOWN}, true, {}},
      {"closed Down steps", CBS_DROPDOWNLIST, {down, down}, 2, {CBN_SELCHANGE, CBN_SELCHANGE}, false, {}},
      {"closed Enter and Escape are the dialog's", CBS_DROPDOWNLIST, {enter, escape}, 0, {}, false,
       {IDOK, IDCANCEL}},
      {"edit F4 Down Enter", CBS_DROPDOWN, {f4, down, enter}, 1, chosen, false, {}},
      {"edit Alt+Down Escape", CBS_DROPDOWN, {altDown, escape}, 0, cancelled, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Step> steps{[] { ClickAsUser(Dialog(), 3, 3); }};  // the dialog active; the focus stays
    for (const Key& k : c.keys) {
      const char* typed = k.key == VK_RETURN ? "\r" : k.key == VK_ESCAPE ? "\x1b" : "";
      steps.push_back([k, typed] { PressKeyAsUser(k.key, typed, false, false, k.alt); });
    }
    int selection = -9;
    bool open = false;
    std::string text;
    Codes codes;
    steps.push_back([&] {
      selection = Selection();
      open = List() != 0;
      codes = Choices(heard_.codes);
      char buffer[32] = {};
      GetWindowTextA(Combo(), buffer, sizeof buffer);
      text = buffer;
    });
    RunModal(c.style, 80, 10, steps);
    EXPECT_EQ(codes, c.codes);
    EXPECT_EQ(selection, c.selection);
    EXPECT_EQ(open, c.open);
    EXPECT_EQ(heard_.dialogCommands, c.dialogCommands);
    EXPECT_EQ(text, kCities[c.selection]);
  }
}

TEST_F(ComboBoxListTest, TheListShowsUpToThirtyItemsHoweverLowTheBoxWasMade) {
  struct Case {
    int items;
    short cy;  // dialog units
    int rows;
  };
  const Case cases[] = {
      {4, 12, 4},    // the year plan's month counts, in a box made one field high
      {10, 12, 10},
      {40, 12, 30},  // more than thirty scroll
      {40, 80, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    LONG height = 0;
    std::pair<int, int> lastRow;
    int selection = -9;
    std::vector<Step> steps{ClickTheButton, [&] {
                              ASSERT_NE(List(), 0u);
                              RECT client;
                              GetClientRect(List(), &client);
                              height = client.bottom;
                              if (c.items == 4) SnapshotWindow(List(), "combo_list_four_items");
                            }};
    if (c.items > c.rows) {
      // End scrolls the last item into view at the bottom row; a click there chooses it.
      steps.push_back([] { PressKeyAsUser(VK_END); });
      steps.push_back([&] {
        lastRow = HighlightedRows(List());
        if (c.cy == 12) SnapshotWindow(List(), "combo_list_scrolled");
        ClickAsUser(List(), 30, (c.rows - 1) * kItemHeight + 3);
      });
      steps.push_back([&] { selection = Selection(); });
    }
    RunModal(CBS_DROPDOWNLIST, c.cy, c.items, steps);
    EXPECT_EQ(height, c.rows * kItemHeight);
    if (c.items > c.rows) {
      EXPECT_EQ(lastRow, std::make_pair((c.rows - 1) * kItemHeight, c.rows * kItemHeight - 1));
      EXPECT_EQ(selection, c.items - 1);
    }
  }
}

// A long list's scroll bar: its arrow steps a row, and the item clicked after it is the one
// shown there; a click on the bar chooses nothing.
TEST_F(ComboBoxListTest, TheScrollBarOfALongListMovesItsItems) {
  bool openAfterBar = false;
  int selection = -9;
  RunModal(CBS_DROPDOWNLIST, 12, 40,
           {ClickTheButton,
            [] {
              RECT client;
              GetClientRect(List(), &client);
              const int x = client.right - GetSystemMetrics(SM_CXVSCROLL) / 2;
              ClickAsUser(List(), x, client.bottom - 3);  // the down arrow, twice
              ClickAsUser(List(), x, client.bottom - 3);
            },
            [&] {
              openAfterBar = List() != 0;
              ClickAsUser(List(), 30, kItemHeight / 2);  // the top row now shows the third item
            },
            [&] { selection = Selection(); }});
  EXPECT_TRUE(openAfterBar);
  EXPECT_EQ(selection, 2);
}

TEST_F(ComboBoxListTest, OwnerDrawnItemsAreDrawnByTheOwnerAsItemsOfTheBox) {
  const COLORREF swatches[] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 220), RGB(230, 200, 0)};
  WindowImage image;
  HWND combo = 0;
  RunModal(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 80, 4,
           {[&] {
              combo = Combo();
              for (int i = 0; i < 4; ++i) SendMessageA(Combo(), CB_SETITEMDATA, i, LPARAM(swatches[i]));
              ClickTheButton();
            },
            [&] {
              ASSERT_NE(List(), 0u);
              InvalidateRect(List(), nullptr, FALSE);
              heard_.drawn.clear();
              image = SnapshotWindow(List(), "combo_list_owner_drawn");
            }});
  ASSERT_EQ(heard_.drawn.size(), 4u);
  for (UINT i = 0; i < 4; ++i) {
    const Drawn& d = heard_.drawn[i];
    EXPECT_EQ(d.type, UINT(ODT_COMBOBOX));
    EXPECT_EQ(d.id, UINT(IDC_COMBO));
    EXPECT_EQ(d.item, i);
    EXPECT_EQ(d.control, combo);
    EXPECT_EQ(d.height, kItemHeight);
    RECT swatch{2, LONG(i) * kItemHeight + 2, 26, LONG(i + 1) * kItemHeight - 2};
    EXPECT_EQ(image.Count(swatch, swatches[i]), 24 * (kItemHeight - 4)) << i;
  }
}

}  // namespace
