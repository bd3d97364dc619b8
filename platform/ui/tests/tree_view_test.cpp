// The tree view keeps its items in order, opens and selects them as Win32 does, tells its
// parent each step, and answers the mouse, the keys and label editing as a person uses them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/base/text_encoding.h"
#include "platform/base/tick_count.h"
#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

// The notification handler recognises the tree by this child id and ignores other senders.
constexpr int kTreeId = 300;

// What the parent learnt from one notification.
struct Note {
  UINT code;
  UINT action = 0;
  HTREEITEM oldItem = 0;
  HTREEITEM newItem = 0;
  // The lParam of the item concerned. Tests give items different numbers, so a note shows which
  // item's data came along.
  LPARAM data = 0;
  std::string text = {};  // TVN_ENDLABELEDIT: the new text, "(null)" when cancelled
  // Memberwise equality lets a test compare a whole list of notes, order included, in one
  // expectation.
  bool operator==(const Note&) const = default;
};

// Makes failed comparisons readable. Notification codes are negative numbers held in an unsigned
// type, so the cast to int prints them in their usual form.
std::ostream& operator<<(std::ostream& out, const Note& n) {
  return out << "{code " << int(n.code) << " action " << n.action << " old " << n.oldItem << " new " << n.newItem
             << " data " << n.data << " text " << n.text << "}";
}

// SetUp makes the parent and its handler, but no tree: a test calls MakeTree first, since the
// other helpers send to tree_. What the parent hears collects in notes_, and answers_ decides what
// it replies.
class TreeViewTest : public testing::Test {
 protected:
  void SetUp() override {
    parent_ = MakeTopLevel(360, 300);
    SetMessageHandler([this](HWND hwnd, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
      if (hwnd != parent_ || message != WM_NOTIFY) return std::nullopt;
      const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
      if (header.idFrom != kTreeId) return std::nullopt;
      // Recording comes before the reply, so a notification that the parent refuses also appears
      // in notes_.
      Record(header);
      if (auto it = answers_.find(header.code); it != answers_.end()) return it->second;
      return std::nullopt;
    });
  }
  void TearDown() override { ResetTestWindows(); }

  // The header is the first member of a larger structure whose type depends on the code, so the
  // code must be checked before the cast.
  void Record(const NMHDR& header) {
    Note note{header.code};
    // Label editing sends an NMTVDISPINFOA, which holds one item and no old and new pair.
    if (header.code == TVN_ENDLABELEDIT || header.code == TVN_BEGINLABELEDIT) {
      const auto& info = reinterpret_cast<const NMTVDISPINFOA&>(header);
      note.newItem = info.item.hItem;
      note.data = info.item.lParam;
      // A null text means that the edit was cancelled, which must stay distinct from an empty
      // label.
      note.text = info.item.pszText != nullptr ? info.item.pszText : "(null)";
    } else if (header.code != NM_CLICK && header.code != NM_DBLCLK && header.code != NM_RCLICK &&
               header.code != NM_SETFOCUS && header.code != NM_KILLFOCUS && header.code != TVN_KEYDOWN) {
      // The codes excluded above do not carry an NMTREEVIEWA; reading these fields for them would
      // go past the structure that was sent.
      const auto& view = reinterpret_cast<const NMTREEVIEWA&>(header);
      // A deleted item is described in itemOld and itemNew is empty, so its data has to come from
      // the old side.
      note = {header.code, view.action, view.itemOld.hItem, view.itemNew.hItem,
              header.code == TVN_DELETEITEM ? view.itemOld.lParam : view.itemNew.lParam};
      if (header.code == TVN_BEGINDRAG || header.code == TVN_BEGINRDRAG) drag_ = view.ptDrag;
    }
    // Focus changes and key presses are left out, so the expected lists do not depend on how a
    // test gave the tree the focus.
    if (header.code != NM_SETFOCUS && header.code != NM_KILLFOCUS && header.code != TVN_KEYDOWN) {
      notes_.push_back(note);
    }
  }

  HWND MakeTree(DWORD style, int width = 240, int height = 200) {
    // The handle in tree_ is replaced, so a test that makes several trees destroys the old one
    // first.
    tree_ = CreateWindowExA(0, WC_TREEVIEWA, "", WS_CHILD | WS_VISIBLE | WS_BORDER | style, 10, 10, width, height,
                            parent_, HMENU(kTreeId), 0, nullptr);
    return tree_;
  }
  // Returns the new item's handle, or 0 when the control refuses the place.
  HTREEITEM Add(HTREEITEM parent, const char* text, LPARAM data, HTREEITEM after = TVI_LAST, UINT mask = 0,
                int image = 0) {
    TVINSERTSTRUCTA insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    // The two picture fields below are filled in each time, but the control ignores them unless
    // the caller adds TVIF_IMAGE and TVIF_SELECTEDIMAGE to the mask.
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | mask;
    insert.item.pszText = const_cast<char*>(text);
    insert.item.lParam = data;
    insert.item.iImage = image;
    // The selected picture is the one after the normal picture, so a drawing test can tell from
    // the colour which of the two was used.
    insert.item.iSelectedImage = image + 1;
    return HTREEITEM(SendMessageA(tree_, TVM_INSERTITEMA, 0, LPARAM(&insert)));
  }
  // Codes such as TVGN_ROOT or TVGN_CARET start from no item, hence the default of 0. The answer 0
  // means that there is no such item.
  HTREEITEM Next(WPARAM code, HTREEITEM item = 0) {
    return HTREEITEM(SendMessageA(tree_, TVM_GETNEXTITEM, code, LPARAM(item)));
  }
  std::string Text(HTREEITEM item) {
    char buffer[64] = "?";
    TVITEMA tv{};
    tv.mask = TVIF_TEXT;
    tv.hItem = item;
    tv.pszText = buffer;
    tv.cchTextMax = sizeof buffer;
    // "(none)" means that the control does not know the handle, which is how a test sees that an
    // item is gone.
    return SendMessageA(tree_, TVM_GETITEMA, 0, LPARAM(&tv)) ? buffer : "(none)";
  }
  // The mask chooses the state bits in the answer, so one flag can be compared without the others
  // disturbing it.
  UINT State(HTREEITEM item, UINT mask = 0xFFFF) {
    return UINT(SendMessageA(tree_, TVM_GETITEMSTATE, WPARAM(item), LPARAM(mask)));
  }
  BOOL Expand(HTREEITEM item, WPARAM code) { return BOOL(SendMessageA(tree_, TVM_EXPAND, code, LPARAM(item))); }
  // Moves the caret by message, which the parent sees as TVC_UNKNOWN, unlike a move by mouse or
  // keyboard.
  BOOL Select(HTREEITEM item) { return BOOL(SendMessageA(tree_, TVM_SELECTITEM, TVGN_CARET, LPARAM(item))); }
  // The item's label, or its whole row, in the tree's client coordinates.
  RECT Rect(HTREEITEM item, bool label = true) {
    // TVM_GETITEMRECT expects the item's handle in the first bytes of the rectangle and then
    // overwrites them with the answer.
    RECT r{};
    *reinterpret_cast<HTREEITEM*>(&r) = item;
    // The message fails for an item hidden under a closed parent, so the item must be showing when
    // its rectangle is asked for.
    EXPECT_TRUE(SendMessageA(tree_, TVM_GETITEMRECT, label, LPARAM(&r)));
    return r;
  }
  POINT LabelPoint(HTREEITEM item) {
    RECT r = Rect(item);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  // Clicks where the tree has no item, so that its window is the active one and the tree has
  // the focus, as a person's first click does.
  void ClickIntoTree() {
    RECT client{};
    GetClientRect(tree_, &client);
    // The point is 4 pixels in from the lower right corner. The rows must not reach down there, or
    // the click would land on one.
    ClickAsUser(tree_, client.right - 4, client.bottom - 4);
    PumpMessages();
    ASSERT_EQ(GetFocus(), tree_);
  }
  std::vector<UINT> Codes() const {
    std::vector<UINT> codes;
    for (const Note& n : notes_) codes.push_back(n.code);
    return codes;
  }

  // The tree of most tests: 目次 over 個人 (with two memos) and 会社 (with one).
  void BuildMemoTree() {
    root_ = Add(TVI_ROOT, "目次", 1);
    personal_ = Add(root_, "個人", 2);
    company_ = Add(root_, "会社", 3);
    diary_ = Add(personal_, "日記", 4);
    recipe_ = Add(personal_, "料理のﾚｼﾋﾟ", 5);
    minutes_ = Add(company_, "会議の議事録", 6);
    // Notes from building the tree are dropped, so a test starts with an empty list. The data
    // numbers 1 to 6 follow the order of insertion.
    notes_.clear();
  }

  // The texts of the rows shown, top down, walked by the tree; each row lies one item
  // height below the one before.
  std::vector<std::string> ShownRows() {
    std::vector<std::string> rows;
    int height = int(SendMessageA(tree_, TVM_GETITEMHEIGHT, 0, 0));
    for (HTREEITEM at = Next(TVGN_FIRSTVISIBLE); at != 0; at = Next(TVGN_NEXTVISIBLE, at)) {
      // Rows are counted from 0, so the third must start at 2 * height. This holds while the tree
      // is not scrolled and its first visible row stands at the top.
      EXPECT_EQ(Rect(at, false).top, int(rows.size()) * height) << Text(at);
      rows.push_back(Text(at));
    }
    return rows;
  }

  HWND parent_ = 0;
  HWND tree_ = 0;
  std::vector<Note> notes_;
  // The reply for a notification code. A code without an entry gets no reply of the test's own.
  std::map<UINT, LRESULT> answers_;
  // The point given with the latest drag notification, in the tree's client coordinates.
  POINT drag_{};
  HTREEITEM root_ = 0, personal_ = 0, company_ = 0, diary_ = 0, recipe_ = 0, minutes_ = 0;
};

TEST_F(TreeViewTest, ItemsGoWhereTheyAreInsertedAndTheTreeIsWalkedByThem) {
  MakeTree(TVS_HASLINES);
  HTREEITEM top = Add(TVI_ROOT, "目次", 1);
  HTREEITEM b = Add(top, "会社", 3);
  // The items are created in the order b, a, c but must stand as a, c, b: TVI_FIRST puts a before
  // b, and c goes directly after a.
  HTREEITEM a = Add(top, "個人", 2, TVI_FIRST);
  HTREEITEM c = Add(top, "グループ", 4, a);
  ASSERT_NE(top, 0u);
  EXPECT_NE(a, b);
  EXPECT_EQ(Next(TVGN_ROOT), top);
  // TVI_ROOT stands for the invisible parent of the top level, so its first child is the first top
  // item.
  EXPECT_EQ(Next(TVGN_CHILD, TVI_ROOT), top);
  EXPECT_EQ(Next(TVGN_CHILD, top), a);
  EXPECT_EQ(Next(TVGN_NEXT, a), c);
  EXPECT_EQ(Next(TVGN_NEXT, c), b);
  EXPECT_EQ(Next(TVGN_NEXT, b), 0u);
  EXPECT_EQ(Next(TVGN_PREVIOUS, b), c);
  EXPECT_EQ(Next(TVGN_PARENT, c), top);
  EXPECT_EQ(Next(TVGN_PARENT, top), 0u);
  EXPECT_EQ(Text(c), "グループ");
  EXPECT_EQ(SendMessageA(tree_, TVM_GETCOUNT, 0, 0), 4);
  // Children are hidden until their parent opens.
  EXPECT_EQ(Next(TVGN_NEXTVISIBLE, top), 0u);
  // A closed tree of four items has one row, so the first and last visible items are the same.
  EXPECT_EQ(Next(TVGN_LASTVISIBLE), top);
  ASSERT_TRUE(Expand(top, TVE_EXPAND));
  EXPECT_EQ(Next(TVGN_NEXTVISIBLE, top), a);
  EXPECT_EQ(Next(TVGN_PREVIOUSVISIBLE, a), top);
  EXPECT_EQ(Next(TVGN_LASTVISIBLE), b);
}

TEST_F(TreeViewTest, TheRowsFollowEveryInsertionWhereverItGoes) {
  // The height of 400 leaves room for the longest list without scrolling, as ShownRows measures
  // from the top of the window.
  MakeTree(TVS_HASLINES | TVS_HASBUTTONS, 240, 400);
  HTREEITEM top = Add(TVI_ROOT, "目次", 1);
  HTREEITEM personal = Add(top, "個人", 2);
  ASSERT_TRUE(Expand(top, TVE_EXPAND));
  HTREEITEM diary = Add(personal, "日記", 3);
  ASSERT_TRUE(Expand(personal, TVE_EXPAND));
  struct Case {
    // A pointer, because company is still 0 when the table is built. It is read when its case
    // runs, after an earlier case has created the item.
    HTREEITEM* parent;
    HTREEITEM after;
    const char* text;
    std::vector<std::string> rows;  // what shows afterwards
  };
  HTREEITEM company = 0;
  const Case cases[] = {
      // Each at the very end: under open parents that are the last of their levels.
      {&personal, TVI_LAST, "料理", {"目次", "個人", "日記", "料理"}},
      {&top, TVI_LAST, "会社", {"目次", "個人", "日記", "料理", "会社"}},
      // Under a closed parent at the end: nothing more shows.
      {&company, TVI_LAST, "議事録", {"目次", "個人", "日記", "料理", "会社"}},
      // Last of an open parent that is not the last of its level: in the middle.
      {&personal, TVI_LAST, "旅行", {"目次", "個人", "日記", "料理", "旅行", "会社"}},
      // Under an item in the middle that never opened; first of an open parent; a second
      // item at the top level.
      {&diary, TVI_FIRST, "下書き", {"目次", "個人", "日記", "料理", "旅行", "会社"}},
      {&personal, TVI_FIRST, "住所", {"目次", "個人", "住所", "日記", "料理", "旅行", "会社"}},
      {nullptr, TVI_LAST, "ごみ箱", {"目次", "個人", "住所", "日記", "料理", "旅行", "会社", "ごみ箱"}},
  };
  // Kept so that the item can be deleted after the loop, which makes 会社 the last row again.
  HTREEITEM trash = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A null parent pointer in the table stands for the top level.
    HTREEITEM item = Add(c.parent != nullptr ? *c.parent : TVI_ROOT, c.text, 9, c.after);
    ASSERT_NE(item, 0u);
    if (std::string(c.text) == "会社") company = item;
    if (std::string(c.text) == "ごみ箱") trash = item;
    EXPECT_EQ(ShownRows(), c.rows);
  }
  // Opening the last row shows what lies under it, as deep as it is open.
  ASSERT_TRUE(SendMessageA(tree_, TVM_DELETEITEM, 0, LPARAM(trash)));
  ASSERT_TRUE(Expand(top, TVE_COLLAPSE));
  EXPECT_EQ(ShownRows(), std::vector<std::string>{"目次"});
  // Closing the top item leaves the open state of those beneath it alone. So 個人 comes back with
  // its rows, while 会社 is still closed and hides 議事録.
  ASSERT_TRUE(Expand(top, TVE_EXPAND));
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"目次", "個人", "住所", "日記", "料理", "旅行", "会社"}));
  ASSERT_TRUE(Expand(company, TVE_EXPAND));
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"目次", "個人", "住所", "日記", "料理", "旅行", "会社", "議事録"}));
}

TEST_F(TreeViewTest, AnItemIsRefusedAPlaceThatIsNotThere) {
  MakeTree(0);
  BuildMemoTree();
  struct Case {
    const char* what;
    HTREEITEM parent;
    HTREEITEM after;
  };
  // The handle 0x7FFFFFF0 belongs to no item. The two middle cases use real items that are not
  // children of the given parent, so the control must check the relation and not just that the
  // item exists.
  const Case cases[] = {
      {"a parent that is no item", 0x7FFFFFF0u, TVI_LAST},
      {"after an item of another parent", personal_, minutes_},
      {"after the parent itself", personal_, personal_},
      {"after no item", company_, 0x7FFFFFF0u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Add(c.parent, "x", 9, c.after), 0u);
  }
  // The count and the company's children are as before, so a refused insertion leaves nothing
  // behind.
  EXPECT_EQ(SendMessageA(tree_, TVM_GETCOUNT, 0, 0), 6);
  EXPECT_EQ(Next(TVGN_CHILD, company_), minutes_);
  EXPECT_EQ(Next(TVGN_NEXT, minutes_), 0u);
}

TEST_F(TreeViewTest, AnItemReportsWhatWasSetAndCutsItsTextAtACharacter) {
  MakeTree(0);
  BuildMemoTree();
  TVITEMA set{};
  set.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_CHILDREN;
  set.hItem = recipe_;
  set.iImage = 3;
  set.iSelectedImage = 4;
  // The index of the state image lies in bits 12 to 15, so image 2 is written as 2 << 12.
  set.state = TVIS_DROPHILITED | (2u << 12);
  // State bits outside stateMask keep their value when the item is set.
  set.stateMask = TVIS_DROPHILITED | TVIS_STATEIMAGEMASK;
  // recipe_ has no children. A value set by the caller is reported as it stands and is not worked
  // out from the tree.
  set.cChildren = 1;
  ASSERT_TRUE(SendMessageA(tree_, TVM_SETITEMA, 0, LPARAM(&set)));

  char text[6] = "?????";  // "料理のﾚｼﾋﾟ": 料理 is 4 bytes, の would need 6 with the NUL
  TVITEMA get{};
  get.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_PARAM | TVIF_CHILDREN;
  get.hItem = recipe_;
  get.pszText = text;
  get.cchTextMax = sizeof text;
  // The drop highlight is also set, but this mask leaves it out, so the state read back is exactly
  // 2 << 12.
  get.stateMask = TVIS_STATEIMAGEMASK;
  ASSERT_TRUE(SendMessageA(tree_, TVM_GETITEMA, 0, LPARAM(&get)));
  EXPECT_STREQ(text, "料理");
  EXPECT_EQ(get.iImage, 3);
  EXPECT_EQ(get.iSelectedImage, 4);
  EXPECT_EQ(get.state, 2u << 12);
  EXPECT_EQ(get.lParam, 5);
  EXPECT_EQ(get.cChildren, 1);
  EXPECT_EQ(State(recipe_, TVIS_DROPHILITED), TVIS_DROPHILITED);

  // Without a children flag of its own, an item has children when it has them.
  get.mask = TVIF_CHILDREN;
  get.hItem = minutes_;
  ASSERT_TRUE(SendMessageA(tree_, TVM_GETITEMA, 0, LPARAM(&get)));
  EXPECT_EQ(get.cChildren, 0);
  get.hItem = company_;
  ASSERT_TRUE(SendMessageA(tree_, TVM_GETITEMA, 0, LPARAM(&get)));
  EXPECT_EQ(get.cChildren, 1);
  get.hItem = 0x7FFFFFF0u;
  EXPECT_FALSE(SendMessageA(tree_, TVM_GETITEMA, 0, LPARAM(&get)));
}

TEST_F(TreeViewTest, OpeningByMessageTellsTheParentOnlyTheFirstTime) {
  MakeTree(TVS_HASBUTTONS);
  BuildMemoTree();
  ASSERT_TRUE(Expand(root_, TVE_EXPAND));
  // Opening sends a pair, the first before the item opens and the second after. TVE_EXPAND arrives
  // as the action, and the item is on the new side.
  EXPECT_EQ(notes_, (std::vector<Note>{{TVN_ITEMEXPANDING, UINT(TVE_EXPAND), 0, root_, 1},
                                        {TVN_ITEMEXPANDED, UINT(TVE_EXPAND), 0, root_, 1}}));
  // TVIS_EXPANDEDONCE stays set after the first opening and silences the pair for later TVM_EXPAND
  // messages, which is why the next steps leave notes_ empty.
  EXPECT_EQ(State(root_, TVIS_EXPANDED | TVIS_EXPANDEDONCE), TVIS_EXPANDED | TVIS_EXPANDEDONCE);
  notes_.clear();
  EXPECT_TRUE(Expand(root_, TVE_COLLAPSE));
  // The item was closed just before, so toggling opens it again.
  EXPECT_TRUE(Expand(root_, TVE_TOGGLE));
  EXPECT_TRUE(notes_.empty());
  EXPECT_EQ(State(root_, TVIS_EXPANDED), TVIS_EXPANDED);

  struct Case {
    const char* what;
    HTREEITEM item;
    WPARAM code;
    BOOL result;
  };
  // Opening an item that is already open still succeeds, whereas closing a closed one fails.
  // Callers cannot read the result as "something changed".
  const Case cases[] = {
      {"opening an open item", root_, TVE_EXPAND, TRUE},
      {"closing a closed item", company_, TVE_COLLAPSE, FALSE},
      {"opening an item without children", minutes_, TVE_EXPAND, FALSE},
      {"opening no item", 0x7FFFFFF0u, TVE_EXPAND, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Expand(c.item, c.code), c.result);
  }
}

TEST_F(TreeViewTest, AParentCanKeepAnItemClosed) {
  MakeTree(TVS_HASBUTTONS);
  BuildMemoTree();
  // TRUE in reply to TVN_ITEMEXPANDING forbids the change. The item stays closed and no
  // TVN_ITEMEXPANDED follows.
  answers_[TVN_ITEMEXPANDING] = TRUE;
  EXPECT_FALSE(Expand(root_, TVE_EXPAND));
  EXPECT_EQ(State(root_, TVIS_EXPANDED), 0u);
  EXPECT_EQ(Codes(), std::vector<UINT>{TVN_ITEMEXPANDING});
  EXPECT_EQ(Next(TVGN_NEXTVISIBLE, root_), 0u);
}

TEST_F(TreeViewTest, TheCaretMovesWhenTheParentAgrees) {
  MakeTree(0);
  BuildMemoTree();
  // diary_ lies two levels down and nothing is open yet, so root_ and personal_ both have to open.
  ASSERT_TRUE(Select(diary_));
  // Its parents open to show it, from the top down, and the parent hears of each.
  EXPECT_EQ(notes_, (std::vector<Note>{{TVN_SELCHANGING, TVC_UNKNOWN, 0, diary_, 4},
                                        {TVN_ITEMEXPANDING, UINT(TVE_EXPAND), 0, root_, 1},
                                        {TVN_ITEMEXPANDED, UINT(TVE_EXPAND), 0, root_, 1},
                                        {TVN_ITEMEXPANDING, UINT(TVE_EXPAND), 0, personal_, 2},
                                        {TVN_ITEMEXPANDED, UINT(TVE_EXPAND), 0, personal_, 2},
                                        {TVN_SELCHANGED, TVC_UNKNOWN, 0, diary_, 4}}));
  EXPECT_EQ(Next(TVGN_CARET), diary_);
  EXPECT_EQ(State(diary_, TVIS_SELECTED), TVIS_SELECTED);
  EXPECT_EQ(State(personal_, TVIS_EXPANDED), TVIS_EXPANDED);
  EXPECT_EQ(State(root_, TVIS_EXPANDED), TVIS_EXPANDED);

  notes_.clear();
  // TRUE in reply to TVN_SELCHANGING keeps the caret where it is, and TVN_SELCHANGED is not sent.
  answers_[TVN_SELCHANGING] = TRUE;
  EXPECT_FALSE(Select(minutes_));
  EXPECT_EQ(Codes(), std::vector<UINT>{TVN_SELCHANGING});
  EXPECT_EQ(Next(TVGN_CARET), diary_);
  EXPECT_EQ(State(minutes_, TVIS_SELECTED), 0u);

  answers_.clear();
  notes_.clear();
  ASSERT_TRUE(Select(minutes_));
  EXPECT_EQ(State(diary_, TVIS_SELECTED), 0u);
  // Just the last note is compared, because company_ opens on the way and adds its own pair in
  // between. The old side now names diary_, where the caret was.
  EXPECT_EQ(notes_.back(), (Note{TVN_SELCHANGED, TVC_UNKNOWN, diary_, minutes_, 6}));
}

TEST_F(TreeViewTest, ClosingAParentOfTheCaretMovesTheCaretUpToIt) {
  MakeTree(TVS_HASBUTTONS);
  BuildMemoTree();
  ASSERT_TRUE(Select(recipe_));
  notes_.clear();
  ASSERT_TRUE(Expand(personal_, TVE_COLLAPSE));
  EXPECT_EQ(Next(TVGN_CARET), personal_);
  // No expanding notes appear, because Select had already opened personal_ once and the message
  // that closes it is then silent.
  EXPECT_EQ(Codes(), (std::vector<UINT>{TVN_SELCHANGING, TVN_SELCHANGED}));
}

TEST_F(TreeViewTest, SelectingAnItemFarDownScrollsItIntoView) {
  // At a height of 100 just a few of the 31 rows fit, so the last one has to be scrolled to.
  MakeTree(TVS_HASLINES | WS_VSCROLL, 200, 100);
  HTREEITEM top = Add(TVI_ROOT, "目次", 0);
  HTREEITEM last = 0;
  for (int i = 0; i < 30; ++i) last = Add(top, "ﾒﾓ", i);
  ASSERT_TRUE(Select(last));
  RECT client{};
  GetClientRect(tree_, &client);
  RECT row = Rect(last, false);
  EXPECT_GE(row.top, 0);
  EXPECT_LE(row.bottom, client.bottom);
  EXPECT_NE(Next(TVGN_FIRSTVISIBLE), top);
  SCROLLINFO info{};
  info.cbSize = sizeof(SCROLLINFO);
  info.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(tree_, SB_VERT, &info));
  // One top item and 30 children make 31 rows, numbered 0 to 30.
  EXPECT_EQ(info.nMax, 30);
  EXPECT_GT(info.nPos, 0);

  // The bar's arrow scrolls one row back.
  HTREEITEM first = Next(TVGN_FIRSTVISIBLE);
  ClickScrollBar(tree_, true, false);
  PumpMessages();
  // After one row back, the row that was at the top is now the second.
  EXPECT_EQ(Next(TVGN_NEXTVISIBLE, Next(TVGN_FIRSTVISIBLE)), first);
}

TEST_F(TreeViewTest, DeletingTellsTheParentOfEveryItemAndMovesTheCaret) {
  MakeTree(0);
  BuildMemoTree();
  // Selecting recipe_ puts the caret inside the branch that is deleted next, so the control must
  // find it a new place.
  ASSERT_TRUE(Select(recipe_));
  notes_.clear();
  ASSERT_TRUE(SendMessageA(tree_, TVM_DELETEITEM, 0, LPARAM(personal_)));
  // The caret moves to the next neighbour first; then every item goes, children first.
  EXPECT_EQ(notes_, (std::vector<Note>{{TVN_SELCHANGING, TVC_UNKNOWN, recipe_, company_, 3},
                                        {TVN_SELCHANGED, TVC_UNKNOWN, recipe_, company_, 3},
                                        {TVN_DELETEITEM, 0, recipe_, 0, 5},
                                        {TVN_DELETEITEM, 0, diary_, 0, 4},
                                        {TVN_DELETEITEM, 0, personal_, 0, 2}}));
  // personal_ goes together with its two children, which leaves 6 - 3 = 3 items.
  EXPECT_EQ(SendMessageA(tree_, TVM_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(Text(diary_), "(none)");
  EXPECT_EQ(Next(TVGN_CHILD, root_), company_);
  // The handle is no longer valid, so deleting the item a second time is refused.
  EXPECT_FALSE(SendMessageA(tree_, TVM_DELETEITEM, 0, LPARAM(personal_)));

  notes_.clear();
  ASSERT_TRUE(SendMessageA(tree_, TVM_DELETEITEM, 0, LPARAM(TVI_ROOT)));
  EXPECT_EQ(SendMessageA(tree_, TVM_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(Next(TVGN_CARET), 0u);
  // company_ held the caret, but when the whole tree is cleared no neighbour is left to move it to
  // and no selection notes are sent.
  EXPECT_EQ(Codes(), (std::vector<UINT>{TVN_DELETEITEM, TVN_DELETEITEM, TVN_DELETEITEM}));
}

TEST_F(TreeViewTest, ItemsGoWithTheTree) {
  MakeTree(0);
  BuildMemoTree();
  DestroyWindow(tree_);
  // Destroying the window reports all six items, so a parent that frees its data on TVN_DELETEITEM
  // does not miss one.
  EXPECT_EQ(Codes(), std::vector<UINT>(6, TVN_DELETEITEM));
}

TEST_F(TreeViewTest, AClickSelectsAndTheButtonOpens) {
  MakeTree(TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT);
  BuildMemoTree();
  ASSERT_TRUE(Expand(root_, TVE_EXPAND));
  UpdateWindow(tree_);
  notes_.clear();
  POINT at = LabelPoint(personal_);
  ClickAsUser(tree_, at.x, at.y);
  PumpMessages();
  // The selection changes before NM_CLICK arrives, so a parent handling the click already finds
  // the new caret. TVC_BYMOUSE gives the cause.
  EXPECT_EQ(notes_, (std::vector<Note>{{TVN_SELCHANGING, TVC_BYMOUSE, 0, personal_, 2},
                                        {TVN_SELCHANGED, TVC_BYMOUSE, 0, personal_, 2},
                                        {NM_CLICK}}));
  EXPECT_EQ(GetFocus(), tree_);

  // The button sits in the indent column just left of the item.
  RECT label = Rect(company_);
  TVHITTESTINFO hit{};
  // Half an indent left of the label is the middle of the button's column; no pictures are set
  // that would lie between. With an indent of 20 the point is at label.left - 12.
  hit.pt = POINT{label.left - 2 - int(SendMessageA(tree_, TVM_GETINDENT, 0, 0)) / 2, (label.top + label.bottom) / 2};
  ASSERT_EQ(HTREEITEM(SendMessageA(tree_, TVM_HITTEST, 0, LPARAM(&hit))), company_);
  // The place is confirmed before the click, so wrong geometry fails here and not in the
  // expectations after it.
  ASSERT_EQ(hit.flags, TVHT_ONITEMBUTTON);
  notes_.clear();
  ClickAsUser(tree_, hit.pt.x, hit.pt.y);
  PumpMessages();
  EXPECT_EQ(State(company_, TVIS_EXPANDED), TVIS_EXPANDED);
  // A click on the button opens the item without moving the caret and without NM_CLICK.
  EXPECT_EQ(Codes(), (std::vector<UINT>{TVN_ITEMEXPANDING, TVN_ITEMEXPANDED}));
  EXPECT_EQ(Next(TVGN_CARET), personal_);

  // A double click on an item opens or closes it.
  notes_.clear();
  at = LabelPoint(company_);
  DoubleClickAsUser(tree_, at.x, at.y);
  PumpMessages();
  EXPECT_EQ(State(company_, TVIS_EXPANDED), 0u);
  // The first click selects and the second closes. The closing pair is sent although the item was
  // opened before: unlike TVM_EXPAND, the mouse tells the parent again.
  EXPECT_EQ(Codes(), (std::vector<UINT>{TVN_SELCHANGING, TVN_SELCHANGED, NM_CLICK, NM_DBLCLK, TVN_ITEMEXPANDING,
                                        TVN_ITEMEXPANDED}));
}

TEST_F(TreeViewTest, ARightClickAsksForTheContextMenu) {
  MakeTree(TVS_HASLINES);
  BuildMemoTree();
  ASSERT_TRUE(Expand(root_, TVE_EXPAND));
  UpdateWindow(tree_);
  notes_.clear();
  MessageLog().clear();
  POINT at = LabelPoint(company_);
  ClickAsUser(tree_, at.x, at.y, MouseButton::Right);
  PumpMessages();
  // A right click leaves the caret alone, so no selection notes appear.
  EXPECT_EQ(Codes(), std::vector<UINT>{NM_RCLICK});
  std::vector<LoggedMessage> menus = Logged(WM_CONTEXTMENU);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].hwnd, parent_);
  // wParam names the window that was clicked, while the message itself goes to the parent, and the
  // position is in screen coordinates.
  EXPECT_EQ(HWND(menus[0].wParam), tree_);
  POINT screen = at;
  ClientToScreen(tree_, &screen);
  EXPECT_EQ(GET_X_LPARAM(menus[0].lParam), screen.x);
  EXPECT_EQ(GET_Y_LPARAM(menus[0].lParam), screen.y);

  // A parent that handles NM_RCLICK itself gets no context menu message.
  answers_[NM_RCLICK] = 1;
  MessageLog().clear();
  ClickAsUser(tree_, at.x, at.y, MouseButton::Right);
  PumpMessages();
  EXPECT_TRUE(Logged(WM_CONTEXTMENU).empty());
}

TEST_F(TreeViewTest, MovingThePressedMouseBeyondTheDragDistanceBeginsADrag) {
  struct Case {
    const char* what;
    DWORD style;
    int distance;
    bool drags;
  };
  const Case cases[] = {
      {"a drag", 0, 20, true},
      {"a small slip is a click", 0, 3, false},
      {"dragging switched off", TVS_DISABLEDRAGDROP, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeTree(TVS_HASLINES | c.style);
    BuildMemoTree();
    ASSERT_TRUE(Expand(root_, TVE_EXPAND));
    UpdateWindow(tree_);
    // Also drops the deletion notes that the previous round's DestroyWindow left.
    notes_.clear();
    POINT from = LabelPoint(company_);
    DragAsUser(tree_, from, POINT{from.x, from.y + c.distance});
    PumpMessages();
    // The press itself moves the caret, before it is known whether a drag or a click follows.
    std::vector<UINT> expected{TVN_SELCHANGING, TVN_SELCHANGED};
    expected.push_back(c.drags ? TVN_BEGINDRAG : NM_CLICK);
    // With dragging switched off, a movement of 20 pixels gives neither a drag nor a click, so the
    // pushed NM_CLICK is taken out again.
    if (c.style & TVS_DISABLEDRAGDROP) expected.pop_back();
    EXPECT_EQ(Codes(), expected);
    if (c.drags) {
      EXPECT_EQ(notes_.back().newItem, company_);
      EXPECT_EQ(notes_.back().data, 3);
      // The drag reports where the button went down, not where the mouse was when the distance was
      // passed.
      EXPECT_EQ(drag_.x, from.x);
      EXPECT_EQ(drag_.y, from.y);
    }
    // Whichever way the press ends, the tree must give the mouse back.
    EXPECT_EQ(GetCapture(), 0u);
    DestroyWindow(tree_);
  }
}

TEST_F(TreeViewTest, KeysMoveTheCaretAndOpenAndCloseItems) {
  MakeTree(TVS_HASBUTTONS);
  BuildMemoTree();
  ASSERT_TRUE(Expand(root_, TVE_EXPAND));
  ASSERT_TRUE(Select(root_));
  // The click falls on empty space, so it brings the focus and leaves the caret on root_, where
  // the first key starts.
  ClickIntoTree();
  struct Step {
    UINT key;
    HTREEITEM* caret;
    HTREEITEM* open;  // an item that is open after the key, or null
    HTREEITEM* closed;
  };
  // The steps build on each other, so their order matters. VK_END reaches company_ because the
  // VK_LEFT before it closed personal_, and company_ is then the last row showing.
  const Step steps[] = {
      {VK_DOWN, &personal_, nullptr, &personal_},
      {VK_RIGHT, &personal_, &personal_, nullptr},  // opens
      {VK_RIGHT, &diary_, &personal_, nullptr},     // goes in
      {VK_DOWN, &recipe_, nullptr, nullptr},
      {VK_DOWN, &company_, nullptr, &company_},
      {VK_UP, &recipe_, nullptr, nullptr},
      {VK_LEFT, &personal_, &personal_, nullptr},  // goes out
      {VK_LEFT, &personal_, nullptr, &personal_},  // closes
      {VK_END, &company_, nullptr, nullptr},
      {VK_HOME, &root_, &root_, nullptr},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "key " << step.key << " to " << Text(*step.caret));
    // A real key press goes to the window with the focus, which is why ClickIntoTree comes first.
    PressKeyAsUser(step.key);
    PumpMessages();
    EXPECT_EQ(Next(TVGN_CARET), *step.caret);
    if (step.open != nullptr) {
      EXPECT_EQ(State(*step.open, TVIS_EXPANDED), TVIS_EXPANDED);
    }
    if (step.closed != nullptr) {
      EXPECT_EQ(State(*step.closed, TVIS_EXPANDED), 0u);
    }
  }
  // Keyboard moves tell the parent how the caret moved.
  auto selected = std::find_if(notes_.rbegin(), notes_.rend(), [](const Note& n) { return n.code == TVN_SELCHANGED; });
  ASSERT_NE(selected, notes_.rend());
  EXPECT_EQ(selected->action, TVC_BYKEYBOARD);
}

// Starts with diary_ as the caret, its parents open, the focus in the tree and an empty list of
// notes, so what is recorded belongs to the editing.
class TreeLabelEditTest : public TreeViewTest {
 protected:
  void SetUp() override {
    TreeViewTest::SetUp();
    MakeTree(TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_EDITLABELS);
    BuildMemoTree();
    ASSERT_TRUE(Select(diary_));
    // The click must miss the labels, as a click on the caret's own label would start an edit.
    ClickIntoTree();
    notes_.clear();
  }
  // Returns 0 while no label is being edited.
  HWND Edit() { return HWND(SendMessageA(tree_, TVM_GETEDITCONTROL, 0, 0)); }
  // Types over the whole label, as the edit starts with its text selected; the input method
  // hands the text over in UTF-8.
  void Type(const std::string& text) {
    // The texts in this source are CP932 and the input method expects UTF-8.
    CommitInputTextAsUser(Cp932ToUtf8(text));
    PumpMessages();
  }
};

TEST_F(TreeLabelEditTest, EnterGivesTheParentTheNewTextAndItDecides) {
  struct Case {
    const char* what;
    LRESULT answer;
    const char* label;
  };
  const Case cases[] = {
      {"the parent takes the text", TRUE, "旅行の日記"},
      {"the parent keeps the old text", FALSE, "日記"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first round changes the label, so each round starts by putting the old text back.
    TVITEMA back{};
    back.mask = TVIF_TEXT;
    back.hItem = diary_;
    back.pszText = const_cast<char*>("日記");
    SendMessageA(tree_, TVM_SETITEMA, 0, LPARAM(&back));
    notes_.clear();
    // TRUE makes the tree store the new text and FALSE makes it drop the text. The edit ends in
    // both cases.
    answers_[TVN_ENDLABELEDIT] = c.answer;
    HWND edit = HWND(SendMessageA(tree_, TVM_EDITLABELA, 0, LPARAM(diary_)));
    ASSERT_NE(edit, 0u);
    EXPECT_EQ(Edit(), edit);
    EXPECT_EQ(GetFocus(), edit);
    char shown[32] = "";
    GetWindowTextA(edit, shown, sizeof shown);
    EXPECT_STREQ(shown, "日記");
    Type("旅行の日記");
    PressKeyAsUser(VK_RETURN, "\r");
    PumpMessages();
    // The opening note carries the old text and the closing one the typed text, also in the round
    // where the parent refuses it.
    EXPECT_EQ(notes_, (std::vector<Note>{{TVN_BEGINLABELEDIT, 0, 0, diary_, 4, "日記"},
                                          {TVN_ENDLABELEDIT, 0, 0, diary_, 4, "旅行の日記"}}));
    EXPECT_EQ(Text(diary_), c.label);
    EXPECT_FALSE(IsWindow(edit));
    EXPECT_EQ(Edit(), 0u);
    // The edit window is destroyed while it has the focus, so the tree must take the focus back or
    // the keys would stop working.
    EXPECT_EQ(GetFocus(), tree_);
  }
}

TEST_F(TreeLabelEditTest, EscapeEndsWithoutTheText) {
  // This parent would accept a text, so the old label can survive only through the cancellation
  // itself.
  answers_[TVN_ENDLABELEDIT] = TRUE;
  HWND edit = HWND(SendMessageA(tree_, TVM_EDITLABELA, 0, LPARAM(diary_)));
  ASSERT_NE(edit, 0u);
  Type("捨てる");
  PressKeyAsUser(VK_ESCAPE, "\x1b");
  PumpMessages();
  EXPECT_EQ(notes_.back(), (Note{TVN_ENDLABELEDIT, 0, 0, diary_, 4, "(null)"}));
  EXPECT_EQ(Text(diary_), "日記");
  EXPECT_FALSE(IsWindow(edit));
}

TEST_F(TreeLabelEditTest, TheParentCanRefuseToLetALabelBeEdited) {
  // TRUE in reply to TVN_BEGINLABELEDIT refuses the edit. No edit window is made and no
  // TVN_ENDLABELEDIT follows.
  answers_[TVN_BEGINLABELEDIT] = TRUE;
  EXPECT_EQ(SendMessageA(tree_, TVM_EDITLABELA, 0, LPARAM(diary_)), 0);
  EXPECT_EQ(Edit(), 0u);
  EXPECT_EQ(Codes(), std::vector<UINT>{TVN_BEGINLABELEDIT});
}

TEST_F(TreeLabelEditTest, LosingTheFocusKeepsTheText) {
  answers_[TVN_ENDLABELEDIT] = TRUE;
  HWND edit = HWND(SendMessageA(tree_, TVM_EDITLABELA, 0, LPARAM(diary_)));
  ASSERT_NE(edit, 0u);
  Type("家計簿");
  // Moving the focus elsewhere ends the edit as Enter does, with the text offered to the parent.
  SetFocus(parent_);
  PumpMessages();
  EXPECT_EQ(Text(diary_), "家計簿");
  EXPECT_FALSE(IsWindow(edit));
  // The focus stays where it was moved; the tree takes it back after Enter but not here.
  EXPECT_EQ(GetFocus(), parent_);
}

TEST_F(TreeLabelEditTest, ASecondClickOnTheCaretsLabelStartsEditing) {
  UpdateWindow(tree_);
  POINT at = LabelPoint(diary_);
  // diary_ has been the caret since SetUp, so this click counts as the second one on its label.
  ClickAsUser(tree_, at.x, at.y);
  PumpMessages();
  EXPECT_EQ(Edit(), 0u);  // not before the double-click time has passed
  // The edit comes when the double-click time is over, as the window system's timer says.
  for (int round = 0; round < 200 && Edit() == 0; ++round) {
    // The timer's message is handled here. 200 rounds of 10 ms give it about two seconds before
    // the test fails.
    PumpMessages();
    Sleep(10);
  }
  ASSERT_NE(Edit(), 0u);
  // The caret did not move, so no selection notes come between the click and the edit.
  EXPECT_EQ(Codes(), (std::vector<UINT>{NM_CLICK, TVN_BEGINLABELEDIT}));
}

TEST_F(TreeViewTest, AJapaneseTreeIsDrawnOpenWithItsPicturesAndCaret) {
  // Five 16 x 16 pictures: text memo, picture memo, closed folder, open folder, none.
  const COLORREF colours[] = {RGB(0, 0, 160), RGB(0, 128, 0), RGB(200, 160, 0), RGB(240, 200, 40), RGB(128, 0, 0)};
  HDC screen = GetDC(0);
  // The strip is made from the screen's DC, because a bitmap compatible with a new memory DC would
  // be monochrome.
  HBITMAP strip = CreateCompatibleBitmap(screen, 80, 16);
  ReleaseDC(0, screen);
  HDC dc = CreateCompatibleDC(0);
  HGDIOBJ old = SelectObject(dc, strip);
  RECT all{0, 0, 80, 16};
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  FillRect(dc, &all, white);
  DeleteObject(white);
  for (int i = 0; i < 5; ++i) {
    // A square of 12 x 12 inside a 16 x 16 cell: picture 2 covers x from 34 to 46. Its 144 pixels
    // are what the colour counts further down rely on.
    RECT r{i * 16 + 2, 2, i * 16 + 14, 14};
    HBRUSH brush = CreateSolidBrush(colours[i]);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
  }
  // The strip must be out of the DC before the image list can read it.
  SelectObject(dc, old);
  DeleteDC(dc);
  HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR8 | ILC_MASK, 5, 0);
  // White becomes transparent, and the answer 0 is the index of the first picture. The list keeps
  // its own copy, so the strip can be deleted at once.
  ASSERT_EQ(ImageList_AddMasked(images, strip, RGB(255, 255, 255)), 0);
  DeleteObject(strip);

  MakeTree(TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_EDITLABELS, 300, 240);
  // The tree uses the list without owning it, so the test destroys it at the end, after the last
  // snapshot.
  SendMessageA(tree_, TVM_SETIMAGELIST, TVSIL_NORMAL, LPARAM(images));
  HTREEITEM root = Add(TVI_ROOT, "目次", 1, TVI_LAST, TVIF_IMAGE | TVIF_SELECTEDIMAGE, 3);
  HTREEITEM personal = Add(root, "個人ﾃﾞｰﾀ", 2, TVI_LAST, TVIF_IMAGE | TVIF_SELECTEDIMAGE, 3);
  HTREEITEM company = Add(root, "会社ﾃﾞｰﾀ", 3, TVI_LAST, TVIF_IMAGE | TVIF_SELECTEDIMAGE, 2);
  Add(personal, "日記帳", 4, TVI_LAST, TVIF_IMAGE | TVIF_SELECTEDIMAGE, 0);
  // Its normal picture is 0 and its selected one 1, so as the caret it must show the colour at
  // index 1.
  HTREEITEM recipe = Add(personal, "料理のﾚｼﾋﾟ（和食）", 5, TVI_LAST, TVIF_IMAGE | TVIF_SELECTEDIMAGE, 0);
  Add(personal, "旅行の写真", 6, TVI_LAST, TVIF_IMAGE | TVIF_SELECTEDIMAGE, 1);
  Add(company, "会議の議事録", 7, TVI_LAST, TVIF_IMAGE | TVIF_SELECTEDIMAGE, 0);
  ASSERT_TRUE(Expand(root, TVE_EXPAND));
  ASSERT_TRUE(Expand(personal, TVE_EXPAND));
  ClickIntoTree();
  ASSERT_TRUE(Select(recipe));
  PumpMessages();

  // The caret's label is edited in place with Japanese text and kept.
  answers_[TVN_ENDLABELEDIT] = TRUE;
  HWND edit = HWND(SendMessageA(tree_, TVM_EDITLABELA, 0, LPARAM(recipe)));
  ASSERT_NE(edit, 0u);
  CommitInputTextAsUser(Cp932ToUtf8("料理のﾚｼﾋﾟ（中華）"));
  PumpMessages();
  // Taken before Enter, while the edit window is still open over the label.
  WindowImage editing = SnapshotWindow(parent_, "tree_view_editing");
  PressKeyAsUser(VK_RETURN, "\r");
  PumpMessages();
  ASSERT_EQ(Text(recipe), "料理のﾚｼﾋﾟ（中華）");
  EXPECT_FALSE(editing.empty());

  WindowImage image = SnapshotWindow(parent_, "tree_view_japanese");
  ASSERT_FALSE(image.empty());
  // The snapshot is of the parent, but item rectangles are in the tree's client coordinates, so
  // they are moved by the tree's origin, which includes its border.
  POINT origin{0, 0};
  MapWindowPoints(tree_, parent_, &origin, 1);
  auto shifted = [&](RECT r) {
    OffsetRect(&r, origin.x, origin.y);
    return r;
  };
  // The caret's label is highlighted, and its text is drawn on the highlight.
  RECT caret = shifted(Rect(recipe));
  // Asks for at least as many highlight pixels as four full rows of the label, which leaves room
  // for the text on top.
  EXPECT_GT(image.Count(caret, GetSysColor(COLOR_HIGHLIGHT)), (caret.right - caret.left) * 4);
  RECT inside = caret;
  InflateRect(&inside, -2, -2);  // inside the focus frame
  // Inside the frame, what differs from the highlight is the text, so this shows that it was
  // drawn.
  EXPECT_GT(image.CountOther(inside, GetSysColor(COLOR_HIGHLIGHT)), 20);
  // The others are drawn in the window's colours: text on white.
  RECT other = shifted(Rect(company));
  EXPECT_EQ(image.Count(other, GetSysColor(COLOR_HIGHLIGHT)), 0);
  EXPECT_GT(image.CountOther(other, GetSysColor(COLOR_WINDOW)), 20);
  // Each row shows its picture left of its label: the folders' and the memo's colours.
  RECT folderIcon = shifted(Rect(company));
  // The right edge is taken from the label's left edge before that edge moves; the other order
  // would give a wrong strip. The result is the 16 pixels that end one short of the label.
  folderIcon.right = folderIcon.left - 1;
  folderIcon.left -= 17;
  // The square has 144 pixels, so a count above 100 proves the right picture with some tolerance.
  EXPECT_GT(image.Count(folderIcon, colours[2]), 100);
  RECT memoIcon = shifted(Rect(recipe));
  memoIcon.right = memoIcon.left - 1;
  memoIcon.left -= 17;
  EXPECT_GT(image.Count(memoIcon, colours[1]), 100);  // the caret shows its selected picture
  // Lines join the items to their parents, and closed parents show a button.
  RECT indent = shifted(Rect(recipe, false));
  // Stops 17 pixels before the label, where the picture begins, so the grey counted belongs to the
  // lines and buttons.
  indent.right = shifted(Rect(recipe)).left - 17;
  EXPECT_GT(image.Count(indent, RGB(128, 128, 128)), 8);
  ImageList_Destroy(images);
}

}  // namespace
