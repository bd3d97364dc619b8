// A window holding a date box (or a box built on it) in the 9-point font of the system's
// dialogs, beside an edit that takes the focus from it, on a new data file; with the pumping,
// the drop-down and the calendar's geometry the tests of those boxes share.
#pragma once

#include <string>

#include "platform/afx/window_classes.h"
#include "platform/base/calendar_days.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_loop.h"
#include "testsupport/new_data_file.h"
#include "testsupport/qt_input.h"

template <typename Box>
class DateBoxFixture : public NewDataFileTest {
 protected:
  // `caption` is the window's, `boxId` the box's control id; the edit has the id after it.
  DateBoxFixture(const char* caption, int boxId) : caption_(caption), boxId_(boxId) {}

  void SetUp() override {
    NewDataFileTest::SetUp();
    ASSERT_TRUE(host_.CreateEx(0, AfxRegisterWndClass(0), caption_, WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 100,
                               260, 260, 0, 0));
    HWND combo = CreateWindowExA(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN, 10, 10, 100,
                                 200, host_.m_hWnd, HMENU(INT_PTR(boxId_)), 0, nullptr);
    other_ = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 130, 10, 100, 20, host_.m_hWnd,
                             HMENU(INT_PTR(boxId_ + 1)), 0, nullptr);
    font_ = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ Ｐゴシック");
    SendMessageA(combo, WM_SETFONT, WPARAM(font_), FALSE);
    ASSERT_TRUE(box_.SubclassWindow(combo));
    Pump();
  }
  void TearDown() override {
    host_.DestroyWindow();
    DeleteObject(font_);
    NewDataFileTest::TearDown();
  }

  // Handles what Qt and the queue hold, a few rounds, as the message loop would.
  static void Pump() {
    for (int i = 0; i < 5; ++i) {
      ProcessQtEvents();
      MSG msg;
      while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
    }
  }
  static std::string TextOf(HWND window) {
    char text[64] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
  }

  HWND Edit() { return GetWindow(box_.m_hWnd, GW_CHILD); }

  // Drops the calendar down as a click on the box's button does; the calendar's window.
  HWND DropDown() {
    RECT client;
    GetClientRect(box_.m_hWnd, &client);
    SetFocus(Edit());
    ClickAsUser(box_.m_hWnd, client.right - 6, client.bottom / 2);
    Pump();
    // The list is painted as a screen shows it.
    if (HWND list = FindWindowA("ListBox", nullptr)) UpdateWindow(list);
    Pump();
    return box_.GetCalendar().m_hWnd;
  }

  // The middle of a day's cell of the open calendar, as the calendar lays out a month.
  static POINT CellOf(HWND calendar, int year, int month, int day) {
    RECT client;
    GetClientRect(calendar, &client);
    const int rowHeight = client.bottom / 10, column = client.right / 7;
    const int index = DayOfWeekOf(DayNumberOf(year, month, 1)) - 1 + day - 1;
    return POINT{(index % 7) * column + column / 2, (4 + index / 7) * rowHeight + rowHeight / 2};
  }

  CWnd host_;
  Box box_;
  HWND other_ = 0;
  HFONT font_ = 0;

 private:
  const char* caption_;
  int boxId_;
};
