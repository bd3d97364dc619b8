/*
 * Checks that list box, combo box and list control objects take part in their parent's message
 * traffic. Owner-draw and item-deletion messages go to the parent window and come back to the
 * control's own virtual methods, while a combo's selection change is handled by the host's message
 * map. The tests build the controls on a plain host window, drive them through the class methods
 * or a key message, and compare the recorded calls, pixels or texts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/afx/afx.h"
#include "platform/ui/window_snapshot.h"

namespace {

constexpr int IDC_LIST = 400;
constexpr int IDC_PICK = 401;

// An owner-drawn list box object that paints each row in the colour held as its item data.
class ColourList : public CListBox {
 public:
  int measured = 0;
  // A fixed-height list asks for one height for all its rows, and does so while it is being
  // created, before it has any row.
  void MeasureItem(LPMEASUREITEMSTRUCT item) override {
    ++measured;
    item->itemHeight = 18;
  }
  void DrawItem(LPDRAWITEMSTRUCT item) override {
    CDC* dc = CDC::FromHandle(item->hDC);
    dc->FillSolidRect(&item->rcItem, COLORREF(item->itemData));
  }
};

const char* HostClass() {
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszClassName = "VrnAfxHost";
    RegisterClassA(&wc);
    return "VrnAfxHost";
  }();
  return name;
}

class Host : public CWnd {
 public:
  int picked = -1;

 protected:
  void OnPick() { picked = combo.GetCurSel(); }
  DECLARE_MESSAGE_MAP()

 public:
  ColourList list;
  CComboBox combo;
};

BEGIN_MESSAGE_MAP(Host, CWnd)
  ON_CBN_SELCHANGE(IDC_PICK, OnPick)
END_MESSAGE_MAP()

TEST(ControlClasses, OwnerDrawingReachesTheControlsOwnObject) {
  Host host;
  ASSERT_TRUE(host.CreateEx(0, HostClass(), "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 120, 0, 0));
  ASSERT_TRUE(host.list.Create(WS_VISIBLE | LBS_OWNERDRAWFIXED, CRect(0, 0, 100, 100), &host, IDC_LIST));
  EXPECT_GE(host.list.measured, 1);
  EXPECT_EQ(host.list.GetItemHeight(0), 18);
  // Without LBS_HASSTRINGS the argument is kept as the row's item data and not read as text, so it
  // can carry a colour.
  host.list.AddString(reinterpret_cast<LPCSTR>(uintptr_t(RGB(0, 128, 0))));
  WindowImage image = RenderWindow(host.m_hWnd);
  // The row spans the full width of 100 and the measured height of 18, so all 1800 pixels must
  // have the colour.
  EXPECT_EQ(image.Count(RECT{0, 0, 100, 18}, RGB(0, 128, 0)), 100 * 18);
  host.DestroyWindow();
}

TEST(ControlClasses, ComboNotificationsRouteToTheParentsMap) {
  Host host;
  ASSERT_TRUE(host.CreateEx(0, HostClass(), "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 120, 0, 0));
  ASSERT_TRUE(host.combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 100, 100), &host, IDC_PICK));
  host.combo.AddString("一");
  host.combo.AddString("二");
  host.combo.SetItemData(1, 99);
  host.combo.SetCurSel(0);
  // SetCurSel sends no notification, so picked changes only through this key, which moves the
  // selection from 0 to 1.
  host.combo.SendMessage(WM_KEYDOWN, VK_DOWN);
  EXPECT_EQ(host.picked, 1);
  CString text;
  host.combo.GetLBText(1, text);
  EXPECT_EQ(text, "二");
  EXPECT_EQ(host.combo.GetItemData(1), 99u);
  host.DestroyWindow();
}

}  // namespace

namespace {

// A positive result puts b first, so larger data comes earlier: 2, 1, 0.
int ByDataDescending(LPARAM a, LPARAM b, LPARAM) { return int(b - a); }

TEST(ControlClasses, AListControlFillsSortsAndReadsBack) {
  Host host;
  ASSERT_TRUE(host.CreateEx(0, HostClass(), "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, 0, 0));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 280, 180), &host, 402));
  list.InsertColumn(0, "件名", LVCFMT_LEFT, 100);
  list.InsertColumn(1, "日付", LVCFMT_LEFT, 100);
  for (int i = 0; i < 3; ++i) {
    int at = list.InsertItem(i, CString('A' + char(i)));
    list.SetItemText(at, 1, "2001/01/0" + CString(char('1' + i)));
    list.SetItemData(at, DWORD_PTR(i));
  }
  // The comparison receives the rows' item data, not their texts. Row "C" with data 2 comes first
  // and row "A" with data 0 last, each keeping its own date column.
  list.SortItems(ByDataDescending, 0);
  EXPECT_EQ(list.GetItemText(0, 0), "C");
  EXPECT_EQ(list.GetItemText(0, 1), "2001/01/03");
  EXPECT_EQ(list.GetItemData(2), 0u);
  list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  // Starting from -1 includes row 0 in the search.
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
  EXPECT_EQ(list.GetSelectedCount(), 1u);
  host.DestroyWindow();
}

}  // namespace

// A list box object that records the item data of every line its parent says goes.
class DataList : public CListBox {
 public:
  std::vector<ULONG_PTR> deleted;
  void DeleteItem(LPDELETEITEMSTRUCT item) override {
    EXPECT_EQ(item->CtlType, ODT_LISTBOX);
    EXPECT_EQ(item->hwndItem, m_hWnd);
    deleted.push_back(item->itemData);
  }
};

TEST(ControlClasses, ListLinesWithItemDataAreReportedWhenTheyGo) {
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, HostClass(), "", WS_POPUP, 0, 0, 200, 120, 0, 0));
  DataList list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LBS_HASSTRINGS, CRect(0, 0, 100, 100), &host, IDC_LIST));
  for (ULONG_PTR data : {ULONG_PTR(11), ULONG_PTR(0), ULONG_PTR(13), ULONG_PTR(14), ULONG_PTR(15)}) {
    int line = list.AddString("line");
    list.SetItemData(line, data);
  }
  list.DeleteString(1);  // no item data: nothing to free
  // The data now reads 11, 13, 14, 15, so this line is the one reported with 11.
  list.DeleteString(0);
  EXPECT_EQ(list.deleted, (std::vector<ULONG_PTR>{11}));
  // Clearing the data of the line holding 13 means its removal is not reported.
  list.SetItemData(0, 0);  // taken over by the caller before the line goes
  list.DeleteString(0);
  EXPECT_EQ(list.deleted, (std::vector<ULONG_PTR>{11}));
  list.ResetContent();
  EXPECT_EQ(list.deleted, (std::vector<ULONG_PTR>{11, 15, 14}));
  list.AddString("kept");
  list.SetItemData(0, 21);
  // Destroying the window reports the remaining line too, while the object still holds its handle,
  // as the check in DeleteItem requires.
  list.DestroyWindow();
  EXPECT_EQ(list.deleted, (std::vector<ULONG_PTR>{11, 15, 14, 21}));
  host.DestroyWindow();
}
