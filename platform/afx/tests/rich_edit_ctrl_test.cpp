// Proves that CRichEditCtrl drives the rich edit with sized format records and byte-counted
// text, and that the control's notifications reach the parent object's message map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/afx/afx.h"
#include "platform/afx/rich_edit_ctrl.h"
#include "platform/ui/window_snapshot.h"

namespace {

constexpr int IDC_MEMO = 1300;

const char* HostClass() {
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszClassName = "VrnRichEditHost";
    RegisterClassA(&wc);
    return "VrnRichEditHost";
  }();
  return name;
}

class Host : public CWnd {
 public:
  CRichEditCtrl memo;
  int changes = 0;
  std::vector<CHARRANGE> selections;

 protected:
  void OnMemoChange() { ++changes; }
  void OnMemoSelChange(NMHDR* header, LRESULT*) { selections.push_back(reinterpret_cast<SELCHANGE*>(header)->chrg); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Host, CWnd)
  ON_EN_CHANGE(IDC_MEMO, OnMemoChange)
  ON_NOTIFY(EN_SELCHANGE, IDC_MEMO, OnMemoSelChange)
END_MESSAGE_MAP()

struct Text {
  std::string data;
  size_t at = 0;
};

DWORD Read(DWORD_PTR cookie, LPBYTE buffer, LONG bytes, LONG* done) {
  auto* text = reinterpret_cast<Text*>(cookie);
  size_t n = std::min(size_t(bytes), text->data.size() - text->at);
  std::memcpy(buffer, text->data.data() + text->at, n);
  text->at += n;
  *done = LONG(n);
  return 0;
}

DWORD Write(DWORD_PTR cookie, LPBYTE buffer, LONG bytes, LONG* done) {
  reinterpret_cast<Text*>(cookie)->data.append(reinterpret_cast<const char*>(buffer), size_t(bytes));
  *done = bytes;
  return 0;
}

TEST(CRichEditCtrl, FormatsTextAndNotificationsGoThroughTheObject) {
  EXPECT_TRUE(AfxInitRichEdit());
  Host host;
  ASSERT_TRUE(host.CreateEx(0, HostClass(), "", WS_POPUP | WS_VISIBLE, 0, 0, 320, 140, 0, 0));
  ASSERT_TRUE(host.memo.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE, CRect(10, 10, 310, 130), &host,
                               IDC_MEMO));
  host.memo.SetEventMask(ENM_CHANGE | ENM_SELCHANGE);
  Text in{"{\\rtf1 会議は\\b 午後三時\\b0 から}"};
  EDITSTREAM stream{DWORD_PTR(&in), 0, Read};
  EXPECT_EQ(host.memo.StreamIn(SF_RTF, stream), long(in.data.size()));
  EXPECT_EQ(host.changes, 1);
  EXPECT_EQ(host.memo.GetTextLength(), 18);

  host.memo.SetSel(6, 14);
  ASSERT_FALSE(host.selections.empty());
  EXPECT_EQ(host.selections.back().cpMin, 6);
  EXPECT_EQ(host.selections.back().cpMax, 14);
  EXPECT_STREQ(host.memo.GetSelText(), "午後三時");
  CHARFORMAT format{};  // no cbSize: the object fills it in
  EXPECT_EQ(host.memo.GetSelectionCharFormat(format) & CFM_BOLD, CFM_BOLD);
  EXPECT_EQ(format.dwEffects & CFE_BOLD, CFE_BOLD);
  format = {};
  format.dwMask = CFM_COLOR;
  format.crTextColor = RGB(200, 0, 0);
  EXPECT_TRUE(host.memo.SetSelectionCharFormat(format));
  PARAFORMAT paragraph{};
  paragraph.dwMask = PFM_ALIGNMENT;
  paragraph.wAlignment = PFA_CENTER;
  EXPECT_TRUE(host.memo.SetParaFormat(paragraph));
  paragraph = {};
  host.memo.GetParaFormat(paragraph);
  EXPECT_EQ(paragraph.wAlignment, PFA_CENTER);

  CString range;
  EXPECT_EQ(host.memo.GetTextRange(0, 6, range), 6);
  EXPECT_STREQ(range, "会議は");
  EXPECT_EQ(host.memo.GetTextRange(14, -1, range), 4);
  EXPECT_STREQ(range, "から");
  FINDTEXTEXA find{{0, -1}, "三時", {}};
  EXPECT_EQ(host.memo.FindText(FR_DOWN | FR_MATCHCASE, &find), 10);

  Text out;
  EDITSTREAM back{DWORD_PTR(&out), 0, Write};
  host.memo.StreamOut(SF_TEXT, back);
  EXPECT_EQ(out.data, "会議は午後三時から");
  host.memo.SetSel(0, 0);
  SnapshotWindow(host.m_hWnd, "afx_rich_edit_ctrl");
  host.DestroyWindow();
}

}  // namespace
