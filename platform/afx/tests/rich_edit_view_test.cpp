// Proves CRichEditView: a view that is a rich edit, wrapping as it is told, finding, formatting
// its selection (also through the font dialog) and printing a range of its text on a page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/afx/afx.h"
#include "platform/ui/printer_catalog.h"
#include "platform/ui/printer_dc.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"
#include "testsupport/scratch_folder.h"

namespace {

class MemoView : public CRichEditView {
 public:
  MemoView() = default;
};

const char* HostClass() {
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszClassName = "VrnRichEditViewHost";
    RegisterClassA(&wc);
    return "VrnRichEditViewHost";
  }();
  return name;
}

DWORD ReadString(DWORD_PTR cookie, LPBYTE buffer, LONG bytes, LONG* done) {
  auto* text = reinterpret_cast<std::string*>(cookie);
  size_t n = std::min(size_t(bytes), text->size());
  std::memcpy(buffer, text->data(), n);
  text->erase(0, n);
  *done = LONG(n);
  return 0;
}

class RichEditViewTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.CreateEx(0, HostClass(), "", WS_POPUP | WS_VISIBLE, 0, 0, 360, 200, 0, 0));
    view_ = new MemoView;
    ASSERT_TRUE(view_->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(5, 5, 355, 195), &host_, 1327));
  }
  void TearDown() override { host_.DestroyWindow(); }

  void Load(std::string rtf) {
    EDITSTREAM stream{DWORD_PTR(&rtf), 0, ReadString};
    view_->GetRichEditCtrl().StreamIn(SF_RTF, stream);
  }

  CWnd host_;
  MemoView* view_ = nullptr;  // deletes itself with its window
};

TEST_F(RichEditViewTest, TheViewIsARichEditThatWrapsAsItIsTold) {
  char name[16] = {};
  GetClassNameA(view_->m_hWnd, name, sizeof name);
  EXPECT_STREQ(name, "RICHEDIT");
  std::string line;
  for (int i = 0; i < 30; ++i) line += "折り返し";
  view_->GetRichEditCtrl().ReplaceSel(line.c_str());
  EXPECT_EQ(view_->GetTextLength(), 240);  // no small text limit on a view
  auto wide = [&] {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(view_->m_hWnd, SB_HORZ, &info);
    return info.nMax >= int(info.nPage) && info.nPage > 0;
  };
  EXPECT_FALSE(wide());  // wrapped at the window
  view_->m_nWordWrap = CRichEditView::WrapNone;
  view_->WrapChanged();
  ProcessQtEvents();
  EXPECT_TRUE(wide());
  // At the paper's width less its margins: 6 inches, wider than the window.
  view_->m_nWordWrap = CRichEditView::WrapToTargetDevice;
  view_->SetPaperSize(CSize(8640 + 1440, 16838));
  view_->SetMargins(CRect(720, 1440, 720, 1440));
  ProcessQtEvents();
  EXPECT_TRUE(wide());
  view_->SetPaperSize(CSize(2880, 16838));  // 1 inch of line: narrower than the window
  ProcessQtEvents();
  EXPECT_FALSE(wide());
}

TEST_F(RichEditViewTest, FindTextSimpleWalksForwardFromTheSelection) {
  Load("{\\rtf1 メモ memo メモ帳}");
  view_->GetRichEditCtrl().SetSel(0, 0);
  EXPECT_TRUE(view_->FindTextSimple("メモ", TRUE, FALSE));
  CHARRANGE hit{};
  view_->GetRichEditCtrl().GetSel(hit);
  EXPECT_EQ(hit.cpMin, 0);
  EXPECT_EQ(hit.cpMax, 4);
  EXPECT_TRUE(view_->FindTextSimple("メモ", TRUE, FALSE));
  view_->GetRichEditCtrl().GetSel(hit);
  EXPECT_EQ(hit.cpMin, 10);
  EXPECT_FALSE(view_->FindTextSimple("メモ", TRUE, FALSE));
  view_->GetRichEditCtrl().SetSel(0, 0);
  EXPECT_FALSE(view_->FindTextSimple("MEMO", TRUE, FALSE));  // case counts
  EXPECT_TRUE(view_->FindTextSimple("MEMO", FALSE, FALSE));
}

TEST_F(RichEditViewTest, TheSelectionsFormatsAreReadAndSet) {
  Load("{\\rtf1 普通\\b 太字}");
  view_->GetRichEditCtrl().SetSel(4, 8);
  CHARFORMAT& bold = view_->GetCharFormatSelection();
  EXPECT_EQ(bold.dwEffects & CFE_BOLD, CFE_BOLD);
  view_->OnColorPick(RGB(0, 0, 200));
  EXPECT_EQ(view_->GetCharFormatSelection().crTextColor, RGB(0, 0, 200));
  view_->GetRichEditCtrl().SetSel(0, 8);
  EXPECT_EQ(view_->GetCharFormatSelection().dwMask & CFM_BOLD, 0u);  // mixed
  PARAFORMAT paragraph{};
  paragraph.dwMask = PFM_ALIGNMENT;
  paragraph.wAlignment = PFA_RIGHT;
  view_->SetParaFormat(paragraph);
  EXPECT_EQ(view_->GetParaFormatSelection().wAlignment, PFA_RIGHT);
}

// Chooses 14-point bold ＭＳ 明朝 in the font dialog once it shows, then OK.
void CALLBACK AnswerFontDialog(HWND, UINT, UINT_PTR id, DWORD) {
  HWND dialog = FindWindowA(nullptr, "フォント");
  if (dialog == 0) return;
  KillTimer(0, id);
  auto pick = [dialog](int list, LPCSTR text) {
    HWND combo = GetDlgItem(dialog, list);
    LRESULT at = SendMessageA(combo, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(text));
    SendMessageA(combo, CB_SETCURSEL, WPARAM(at), 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE), LPARAM(combo));
  };
  pick(kFontFaceList, "ＭＳ 明朝");
  pick(kFontStyleList, "太字");
  pick(kFontSizeList, "14");
  SendMessageA(dialog, WM_COMMAND, IDOK, LPARAM(GetDlgItem(dialog, IDOK)));
}

TEST_F(RichEditViewTest, TheFontDialogSetsTheSelectionsFont) {
  Load("{\\rtf1 見出し}");
  view_->GetRichEditCtrl().SetSel(0, -1);
  SetTimer(0, 0, 10, AnswerFontDialog);
  view_->OnFormatFont();
  CHARFORMAT& f = view_->GetCharFormatSelection();
  EXPECT_STREQ(f.szFaceName, "ＭＳ 明朝");
  EXPECT_EQ(f.yHeight, 280);
  EXPECT_EQ(f.dwEffects & (CFE_BOLD | CFE_ITALIC), CFE_BOLD);
  view_->GetRichEditCtrl().SetSel(0, 0);
  SnapshotWindow(host_.m_hWnd, "afx_rich_edit_view_font");
}

TEST_F(RichEditViewTest, PrintPagePrintsARangeInsideThePapersMargins) {
  std::string rtf = "{\\rtf1\\ansi ";
  for (int i = 0; i < 80; ++i) rtf += "印刷される行です。\\par ";
  Load(rtf + "}");
  ScratchFolder folder;
  CDC dc;
  ASSERT_TRUE(dc.Attach(CreateDCA(kPrinterDriverName, kPdfPrinterName, nullptr, nullptr)));
  int dpi = GetDeviceCaps(dc.m_hDC, LOGPIXELSX);
  view_->SetPaperSize(CSize(GetDeviceCaps(dc.m_hDC, PHYSICALWIDTH) * 1440 / dpi,
                            GetDeviceCaps(dc.m_hDC, PHYSICALHEIGHT) * 1440 / dpi));
  view_->SetMargins(CRect(1440, 1440, 1440, 1440));
  std::string path = folder.Path("view.pdf");
  DOCINFOA info{sizeof info, "view", path.c_str(), nullptr, 0};
  ASSERT_GT(StartDocA(dc.m_hDC, &info), 0);
  long length = view_->GetTextLength(), first = 0;
  int pages = 0;
  while (first < length && pages < 10) {
    StartPage(dc.m_hDC);
    long next = view_->PrintPage(&dc, first, -1);
    EndPage(dc.m_hDC);
    ASSERT_GT(next, first);
    first = next;
    ++pages;
  }
  EXPECT_EQ(first, length);
  EXPECT_GE(pages, 2);
  // A range ends where it is told to.
  StartPage(dc.m_hDC);
  EXPECT_EQ(view_->PrintPage(&dc, 0, 20), 20);
  EndPage(dc.m_hDC);
  EXPECT_GT(EndDoc(dc.m_hDC), 0);
}

}  // namespace
