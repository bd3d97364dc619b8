// Stamps placed, moved, copied and deleted by the mouse as the window system delivers it, and
// the day records and icon records that are saved: a stamp dropped on a day goes first (the
// third is dropped), a move leaves the source day's other stamps in order (its record goes with
// its last stamp), Ctrl copies, the delete target takes day stamps and registered icons but no
// built-in bitmap, a drop on the same day or outside the screens' years changes nothing; and
// registering an icon from the clipboard with its three messages.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "platform/ui/dib.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/tests/view/view_test_support.h"
#include "schedule/view/stamp_icon_dlg.h"
#include "schedule/view/stamp_pictures.h"
#include "schedule/view/stamp_popup.h"
#include "schedule/view/view_messages.h"
#include "testsupport/new_data_file.h"
#include "testsupport/qt_input.h"
#include "testsupport/scripted_responder.h"

namespace {

constexpr int kCellSize = 80;
constexpr int kCellTop = 200;

// A day of a screen: answers its date, draws its stamps (again after each records-changed
// broadcast), and starts dragging its first stamp
// when pressed, as the screens do.
class DayCell : public CWnd {
 public:
  RecordDate date{};
  CStampPopup popup;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_NULL) {  // the records-changed broadcast: draw the day's stamps anew
      Invalidate();
      return 0;
    }
    if (message == WM_CELL_GETDATE) {
      *reinterpret_cast<time_t*>(lParam) = CTime(date.year, date.month, date.day, 0, 0, 0).GetTime();
      return 1;
    }
    if (message == WM_LBUTTONDOWN) {
      DayStampsRecord record{};
      if (!FindDayStamps(date, &record) || IsEmptySlot(record.slots[0])) return 0;
      CTime day(date.year, date.month, date.day, 0, 0, 0);
      popup.SetStamp(&record.slots[0], &day, 0);
      RECT cell{4, 4, 4 + kBuiltInStampSize, 4 + kBuiltInStampSize};
      ClientToScreen(&cell);
      popup.StartDrag(this, cell);
      return 0;
    }
    if (message == WM_PAINT) {
      CPaintDC dc(this);
      RECT client;
      GetClientRect(&client);
      dc.FillSolidRect(&client, RGB(250, 250, 230));
      ::FrameRect(dc.m_hDC, &client, HBRUSH(GetStockObject(BLACK_BRUSH)));
      DayStampsRecord record{};
      if (FindDayStamps(date, &record)) {
        for (int slot = 0; slot < kStampSlots; ++slot) {
          SIZE size{};
          HBITMAP picture = IsEmptySlot(record.slots[slot]) ? 0 : LoadStampPicture(record.slots[slot], &size);
          if (picture == 0) continue;
          HDC memory = CreateCompatibleDC(dc.m_hDC);
          HGDIOBJ old = SelectObject(memory, picture);
          StretchBlt(dc.m_hDC, 4 + slot * 24, 4, 22, 22, memory, 0, 0, size.cx, size.cy, SRCCOPY);
          SelectObject(memory, old);
          DeleteDC(memory);
          DeleteObject(picture);
        }
      }
      char text[16];
      std::snprintf(text, sizeof text, "%d日", date.day);
      RECT label{4, 40, kCellSize - 4, kCellSize - 4};
      dc.SetBkMode(TRANSPARENT);
      dc.DrawText(text, -1, &label, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

StampEntry BuiltIn(int id) { return {kBuiltInStamp, 0, uint32_t(id)}; }

class StampIcons : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    host_ = std::make_unique<RecordingViewHost>(300, 300);
    const RecordDate dates[3] = {{2024, 3, 5}, {2024, 3, 6}, {1987, 12, 31}};
    for (int i = 0; i < 3; ++i) {
      cells_[i].date = dates[i];
      ASSERT_TRUE(cells_[i].CreateEx(0, TestWindowClass(), "", WS_CHILD | WS_VISIBLE, 10 + i * (kCellSize + 10), kCellTop,
                                     kCellSize, kCellSize, host_->frame.m_hWnd, 0));
    }
    ASSERT_TRUE(dialog_.Create(IDD_STAMP_ICONS, &host_->frame));
    dialog_.SetWindowPos(nullptr, 320, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    dialog_.ShowWindow(SW_SHOW);
    ProcessQtEvents();
  }
  void TearDown() override {
    if (IsWindow(dialog_.m_hWnd)) dialog_.DestroyWindow();
    for (DayCell& cell : cells_) cell.DestroyWindow();
    host_.reset();
    NewDataFileTest::TearDown();
  }

  std::vector<StampEntry> Stamps(const RecordDate& date) {
    std::vector<StampEntry> stamps;
    DayStampsRecord record{};
    if (!FindDayStamps(date, &record)) return stamps;
    for (const StampEntry& entry : record.slots)
      if (!IsEmptySlot(entry)) stamps.push_back(entry);
    return stamps;
  }
  bool HasDayRecord(const RecordDate& date) {
    DayStampsRecord record{};
    return FindDayStamps(date, &record);
  }
  // The screen point in the middle of a day cell.
  POINT CellCentre(int cell) {
    POINT at{kCellSize / 2, kCellSize / 2};
    ClientToScreen(cells_[cell].m_hWnd, &at);
    return at;
  }
  // A press on `window` at `from`, then, once the press has made the pop-up that follows the
  // mouse, a move to the screen point `to` and the release there, delivered to the pop-up's
  // window as the window system delivers a drag to the window that holds the mouse; with
  // `control`, Ctrl is held at the release.
  void DragStamp(HWND window, POINT from, POINT to, bool control = false) {
    PressAndMoveAsUser(window, from, from);
    ProcessQtEvents();
    HWND popup = ::GetCapture();
    ASSERT_NE(popup, HWND(0)) << "no drag started";
    POINT at = to;
    ScreenToClient(popup, &at);
    MoveMouseAsUser(popup, at.x, at.y);
    ProcessQtEvents();
    // The pop-up has followed the mouse: the point is where it is now.
    at = to;
    ScreenToClient(popup, &at);
    if (control) {
      SendMessageA(popup, WM_LBUTTONUP, MK_CONTROL, MAKELPARAM(at.x, at.y));
    } else {
      ReleaseAsUser(popup, at);
    }
    ProcessQtEvents();
    EXPECT_EQ(::GetCapture(), HWND(0));
  }
  // Drags the palette's picture at `index` to a day cell.
  void DragFromPalette(int index, int cell) {
    CStampPalette& palette = dialog_.Palette();
    const int icon = GetSystemMetrics(SM_CXICON);
    const int row = index / palette.Columns();
    // A row below the palette's view is scrolled into it first, as a user scrolls to it.
    RECT view;
    palette.GetClientRect(&view);
    if ((row - palette.GetTopIndex() + 1) * icon > view.bottom) palette.SetTopIndex(row);
    POINT from{(index % palette.Columns()) * icon + icon / 2, (row - palette.GetTopIndex()) * icon + icon / 2};
    DragStamp(palette.m_hWnd, from, CellCentre(cell));
  }
  void DragFromDay(int from, int to, bool control = false) { DragStamp(cells_[from].m_hWnd, {10, 10}, CellCentre(to), control); }

  std::unique_ptr<RecordingViewHost> host_;
  DayCell cells_[3];
  CStampIconDlg dialog_;
};

TEST_F(StampIcons, ThePaletteShowsEveryCategoryOrTheChosenOne) {
  CStampPalette& palette = dialog_.Palette();
  ASSERT_EQ(palette.Entries().size(), 221u);
  EXPECT_TRUE(palette.Entries()[0] == BuiltIn(179));
  EXPECT_TRUE(palette.Entries()[17] == BuiltIn(139));
  dialog_.Categories().SetCurSel(5);
  dialog_.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_STAMP_CATEGORY, CBN_SELCHANGE), LPARAM(dialog_.Categories().m_hWnd));
  ASSERT_EQ(palette.Entries().size(), 20u);
  EXPECT_TRUE(palette.Entries()[11] == BuiltIn(236));
  EXPECT_TRUE(palette.Entries()[12] == BuiltIn(235));
  SnapshotWindow(dialog_.m_hWnd, "schedule_stamp_icons");
}

TEST_F(StampIcons, APaletteStampDroppedOnADayGoesFirstAndTheThirdIsDropped) {
  DragFromPalette(0, 0);
  EXPECT_EQ(Stamps({2024, 3, 5}), std::vector<StampEntry>{BuiltIn(179)});
  EXPECT_EQ(host_->listener.heard, 1);
  EXPECT_GE(host_->buffersFreed, 1);
  DragFromPalette(1, 0);
  DragFromPalette(2, 0);
  DragFromPalette(3, 0);
  EXPECT_EQ(Stamps({2024, 3, 5}), (std::vector<StampEntry>{BuiltIn(182), BuiltIn(181), BuiltIn(180)}));
  host_->frame.UpdateWindow();
  SnapshotWindow(host_->frame.m_hWnd, "schedule_stamp_days");
}

TEST_F(StampIcons, MovingADaysStampKeepsItsOtherStampsInOrderAndCtrlCopies) {
  for (int id : {190, 191, 192}) ASSERT_TRUE(PutStampOnDay({2024, 3, 5}, BuiltIn(id)));
  DragFromDay(0, 1);
  EXPECT_EQ(Stamps({2024, 3, 5}), (std::vector<StampEntry>{BuiltIn(191), BuiltIn(190)}));
  EXPECT_EQ(Stamps({2024, 3, 6}), std::vector<StampEntry>{BuiltIn(192)});
  // Ctrl held at the release copies.
  DragFromDay(0, 1, true);
  EXPECT_EQ(Stamps({2024, 3, 5}), (std::vector<StampEntry>{BuiltIn(191), BuiltIn(190)}));
  EXPECT_EQ(Stamps({2024, 3, 6}), (std::vector<StampEntry>{BuiltIn(191), BuiltIn(192)}));
  // The last stamp moved away takes its day's record with it.
  DragFromDay(0, 1);
  DragFromDay(0, 1);
  EXPECT_FALSE(HasDayRecord({2024, 3, 5}));
  EXPECT_EQ(Stamps({2024, 3, 6}), (std::vector<StampEntry>{BuiltIn(190), BuiltIn(191), BuiltIn(191)}));
}

TEST_F(StampIcons, ADropOnTheSameDayOrOutsideTheScreensYearsChangesNothing) {
  ASSERT_TRUE(PutStampOnDay({2024, 3, 5}, BuiltIn(200)));
  DragFromDay(0, 0);
  EXPECT_EQ(Stamps({2024, 3, 5}), std::vector<StampEntry>{BuiltIn(200)});
  DragFromDay(0, 2);
  EXPECT_EQ(Stamps({2024, 3, 5}), std::vector<StampEntry>{BuiltIn(200)});
  EXPECT_FALSE(HasDayRecord({1987, 12, 31}));
  // Nor does a drop where no day is.
  POINT nowhere{5, 5};
  ClientToScreen(host_->frame.m_hWnd, &nowhere);
  DragStamp(cells_[0].m_hWnd, {10, 10}, nowhere);
  EXPECT_EQ(Stamps({2024, 3, 5}), std::vector<StampEntry>{BuiltIn(200)});
  EXPECT_EQ(host_->listener.heard, 0);
}

TEST_F(StampIcons, TheDeleteTargetTakesDayStampsAndRegisteredIconsButNoBuiltInBitmap) {
  ASSERT_TRUE(PutStampOnDay({2024, 3, 5}, BuiltIn(201)));
  ASSERT_TRUE(PutStampOnDay({2024, 3, 5}, BuiltIn(202)));
  HBITMAP picture = CreateBitmap(16, 16, 1, 32, nullptr);
  ASSERT_TRUE(RegisterStampIcon(1, picture));
  DeleteObject(picture);
  dialog_.SendMessage(WM_NULL);
  CStampPalette& palette = dialog_.Palette();
  ASSERT_EQ(palette.Entries().size(), 222u);
  const StampEntry icon = palette.Entries()[17];  // after the weather's seventeen bitmaps
  ASSERT_EQ(icon.kind, kRegisteredStamp);

  host_->frame.overTrash = 1;
  DragFromDay(0, 1);
  EXPECT_EQ(Stamps({2024, 3, 5}), std::vector<StampEntry>{BuiltIn(201)});
  EXPECT_FALSE(HasDayRecord({2024, 3, 6}));
  EXPECT_EQ(host_->frame.Count(WM_MAIN_TRASHED), 1);
  DragFromPalette(0, 1);  // a built-in bitmap stays in the palette
  EXPECT_EQ(palette.Entries().size(), 222u);
  EXPECT_EQ(host_->frame.Count(WM_MAIN_TRASHED), 1);
  DragFromPalette(17, 1);  // the registered icon goes, from the file and the palette
  EXPECT_EQ(host_->frame.Count(WM_MAIN_TRASHED), 2);
  EXPECT_EQ(palette.Entries().size(), 221u);
  RecKey key{{icon.a, icon.b}};
  HGLOBAL gone = ReadDBRecord(kStampType, &key);
  EXPECT_EQ(gone, HGLOBAL(0));
  if (gone != 0) GlobalFree(gone);
}

// Puts a 4 x 4 DIB of one colour on the clipboard.
void PutBitmapOnClipboard(COLORREF colour) {
  std::string dib(sizeof(BITMAPINFOHEADER), '\0');
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = 4;
  header.biHeight = 4;
  header.biPlanes = 1;
  header.biBitCount = 32;
  std::memcpy(dib.data(), &header, sizeof header);
  for (int i = 0; i < 16; ++i) {
    const char pixel[4] = {char(GetBValue(colour)), char(GetGValue(colour)), char(GetRValue(colour)), 0};
    dib.append(pixel, 4);
  }
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, dib.size());
  std::memcpy(GlobalLock(block), dib.data(), dib.size());
  GlobalUnlock(block);
  ASSERT_TRUE(OpenClipboard(0));
  EmptyClipboard();
  SetClipboardData(CF_DIB, block);
  CloseClipboard();
}

void EmptyTheClipboard() {
  ASSERT_TRUE(OpenClipboard(0));
  EmptyClipboard();
  CloseClipboard();
}

TEST_F(StampIcons, RegisteringTakesTheClipboardsBitmapIntoTheChosenCategory) {
  ScriptedResponder responder;
  EmptyTheClipboard();
  auto clickRegister = [this] {
    ClickMiddleAsUser(dialog_.GetDlgItem(IDC_STAMP_REGISTER)->m_hWnd);
    ProcessQtEvents();
  };
  clickRegister();  // "全て" chosen
  dialog_.Categories().SetCurSel(2);
  dialog_.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_STAMP_CATEGORY, CBN_SELCHANGE), LPARAM(dialog_.Categories().m_hWnd));
  clickRegister();  // nothing on the clipboard
  PutBitmapOnClipboard(RGB(255, 0, 0));
  responder.Script({IDCANCEL, IDOK});
  clickRegister();  // refused at the question
  clickRegister();
  ASSERT_EQ(responder.asked().size(), 4u);
  EXPECT_EQ(responder.asked()[0].text, "アイコンの分類が「全て」のため、登録は行えません。");
  EXPECT_EQ(responder.asked()[0].caption, "エラー");
  EXPECT_EQ(responder.asked()[1].text, "登録するアイコンがありません。");
  EXPECT_EQ(responder.asked()[2].text, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞのﾋﾞｯﾄﾏｯﾌﾟﾃﾞｰﾀを、ｽﾀﾝﾌﾟｱｲｺﾝﾊﾟﾚｯﾄに登録してもよいですか");
  EXPECT_EQ(responder.asked()[2].caption, "確認");
  EXPECT_EQ(responder.asked()[2].type, UINT(MB_OKCANCEL | MB_ICONQUESTION));
  // One icon, in category 2, after the category's built-in bitmaps; its picture is the red one.
  std::vector<RecKey> icons = FindStampIcons(2);
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_TRUE(FindStampIcons(1).empty());
  CStampPalette& palette = dialog_.Palette();
  ASSERT_EQ(palette.Entries().size(), 25u);
  const StampEntry registered = palette.Entries()[24];
  EXPECT_TRUE(registered == (StampEntry{kRegisteredStamp, icons[0].word[0], icons[0].word[1]}));
  SIZE size{};
  HBITMAP picture = LoadStampPicture(registered, &size);
  ASSERT_NE(picture, HBITMAP(0));
  EXPECT_EQ(size.cx, 4);
  BYTE bits[4] = {};
  GetBitmapBits(picture, sizeof bits, bits);
  EXPECT_EQ(bits[2], 0xFF);
  DeleteObject(picture);
  // The icon is dragged onto a day like any stamp.
  DragFromPalette(24, 0);
  EXPECT_EQ(Stamps({2024, 3, 5}), std::vector<StampEntry>{registered});
  SnapshotWindow(dialog_.m_hWnd, "schedule_stamp_icons_registered");
  EmptyTheClipboard();
}

TEST_F(StampIcons, AnIconRecordThatIsDamagedGivesNoPicture) {
  HBITMAP source = CreateBitmap(8, 8, 1, 32, nullptr);
  ASSERT_TRUE(RegisterStampIcon(3, source));
  DeleteObject(source);
  std::vector<RecKey> icons = FindStampIcons(3);
  ASSERT_EQ(icons.size(), 1u);
  HGLOBAL block = ReadDBRecord(kStampType, &icons[0]);
  ASSERT_NE(block, HGLOBAL(0));
  std::vector<char> record(GlobalSize(block));
  std::memcpy(record.data(), GlobalLock(block), record.size());
  GlobalUnlock(block);
  GlobalFree(block);
  struct Damage {
    const char* what;
    int32_t width, height, widthBytes;
  };
  const Damage damages[] = {{"rows longer than the record", 8, 200, 32}, {"a row length that is not the width's", 8, 8, 4},
                            {"no width", 0, 8, 32}, {"a negative height", 8, -8, 32}};
  for (const Damage& damage : damages) {
    std::vector<char> damaged = record;
    auto* head = reinterpret_cast<StampIconHead*>(damaged.data());
    head->bitmap.width = damage.width;
    head->bitmap.height = damage.height;
    head->bitmap.widthBytes = damage.widthBytes;
    ASSERT_EQ(RewriteDBRecord(kStampType, damaged.data(), DWORD(damaged.size())), 1) << damage.what;
    SIZE size{};
    EXPECT_EQ(LoadStampPicture({kRegisteredStamp, icons[0].word[0], icons[0].word[1]}, &size), HBITMAP(0)) << damage.what;
  }
}

}  // namespace
