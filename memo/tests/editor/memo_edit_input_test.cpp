// The editor's window side: the notices its parent hears, the edit check asked of the parent
// before editing, the store on losing the focus, and web addresses handed to the opener as
// one argument (https, http, mailto only).
#include <gtest/gtest.h>

#include "data/store/record_write.h"
#include "memo/editor/memo_editor_texts.h"
#include "memo/tests/editor/editor_fixture.h"
#include "platform/afx/window_classes.h"
#include "platform/ui/controls.h"
#include "testsupport/stand_in_opener.h"

namespace {

using MemoEditInputTest = MemoEditorTest;

TEST_F(MemoEditInputTest, KeysClicksAndEscapeReachTheParent) {
  RecKey key = MemoWithText("通知", "{\\rtf1 abc}");
  ASSERT_TRUE(editor_->LoadFromRecord(key));
  commands_.clear();
  ::SendMessageA(editor_->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 8));
  EXPECT_EQ(queries_, 1);
  ASSERT_FALSE(commands_.empty());
  EXPECT_EQ(commands_.back(), kMemoEditorChanged);
  commands_.clear();
  ::SendMessageA(editor_->m_hWnd, WM_KEYDOWN, VK_END, 0);
  ::SendMessageA(editor_->m_hWnd, WM_KEYUP, VK_END, 0);
  EXPECT_EQ(commands_, (std::vector<WORD>{kMemoEditorChanged, kMemoEditorChanged}));
  commands_.clear();
  ::SendMessageA(editor_->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(commands_, std::vector<WORD>{kMemoEditorEscape});
  EXPECT_EQ(Text(), "abc");
}

TEST_F(MemoEditInputTest, TheParentsAnswerDecidesWhetherTheMemoMayBeEdited) {
  RecKey key = MemoWithText("許可", "{\\rtf1 abc}");
  ASSERT_TRUE(editor_->LoadFromRecord(key));
  auto clickAndKey = [&] {
    ::SendMessageA(editor_->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 8));
    ::SendMessageA(editor_->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(20, 8));
    ::SendMessageA(editor_->m_hWnd, WM_CHAR, 'x', 0);
    Pump();
  };
  queryAnswer_ = 0;
  clickAndKey();
  EXPECT_TRUE(editor_->GetStyle() & ES_READONLY);
  EXPECT_FALSE(editor_->GetRichEditCtrl().GetModify());
  EXPECT_EQ(Text(), "abc");
  queryAnswer_.reset();
  clickAndKey();
  EXPECT_FALSE(editor_->GetStyle() & ES_READONLY);
  EXPECT_TRUE(editor_->GetRichEditCtrl().GetModify());
  EXPECT_NE(Text().find('x'), std::string::npos);
  EXPECT_EQ(queries_, 2);
}

TEST_F(MemoEditInputTest, DivisionRootsAndUnconfirmedGroupsStayReadOnly) {
  // A division root.
  ASSERT_TRUE(editor_->LoadFromRecord(personal_));
  EXPECT_FALSE(editor_->CheckServerEdit());
  EXPECT_TRUE(editor_->GetStyle() & ES_READONLY);
  // A memo of a local group, with a frame that refuses the group and then confirms it.
  RecKey key = MemoWithText("ｸﾞﾙｰﾌﾟ", "{\\rtf1 abc}");
  MemoRecord memo = MemoRecord::Read(key);
  memo.chain().division = 7;
  ASSERT_EQ(memo.Rewrite(), kRecordDone);
  ASSERT_TRUE(editor_->LoadFromRecord(key));
  EXPECT_FALSE(editor_->CheckServerEdit()) << "no frame to ask: closed";
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), "frame", WS_POPUP, 0, 0, 10, 10, 0, 0));
  static WPARAM asked = 0;
  static LRESULT answer = 0;
  struct Frame {
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
      if (message == 0x0405) {
        asked = wParam;
        return answer;
      }
      return DefWindowProcA(window, message, wParam, lParam);
    }
  };
  SetWindowLongPtrA(frame.m_hWnd, GWLP_WNDPROC, LONG_PTR(&Frame::Proc));
  editor_->SetFrameWindow(frame.m_hWnd);
  EXPECT_FALSE(editor_->CheckServerEdit());
  EXPECT_EQ(asked, 7u);
  EXPECT_TRUE(editor_->GetStyle() & ES_READONLY);
  answer = 1;
  EXPECT_TRUE(editor_->CheckServerEdit()) << "a refusal leaves the check pending";
  EXPECT_FALSE(editor_->GetStyle() & ES_READONLY);
  editor_->SetFrameWindow(0);
  frame.DestroyWindow();
}

TEST_F(MemoEditInputTest, LosingTheFocusStoresTheEditedText) {
  RecKey key = MemoWithText("焦点", "{\\rtf1 abc}");
  ASSERT_TRUE(editor_->LoadFromRecord(key));
  Type("前");
  ::SendMessageA(editor_->m_hWnd, WM_KILLFOCUS, 0, 0);
  EXPECT_FALSE(editor_->GetRichEditCtrl().GetModify());
  EXPECT_TRUE(editor_->GetStyle() & ES_READONLY);
  ASSERT_TRUE(editor_->LoadFromRecord(key));
  EXPECT_EQ(Text(), "前abc");
}

TEST_F(MemoEditInputTest, WebAddressesReachTheOpenerAsOneArgumentAndOtherSchemesNever) {
  StandInOpener opener(scratch_.path());
  struct Case {
    const char* text;
    long caret;  // a position inside the word clicked
    const char* opened;  // nullptr: the opener never runs
  };
  const Case cases[] = {
      {"見て https://www.example.jp/a.html です", 15, "https://www.example.jp/a.html"},
      {"連絡は mailto:taro@example.jp まで", 14, "mailto:taro@example.jp"},
      {"HTTP://EXAMPLE.JP/X", 10, "HTTP://EXAMPLE.JP/X"},
      {"http://my-site.jp", 5, "http://my"},
      {"http://example.jp/?q=1;rm -rf", 9, "http://example.jp/"},
      {"ftp://example.jp/file", 8, nullptr},
      {"file:///etc/passwd", 8, nullptr},
      {"javascript:alert(1)", 3, nullptr},
      {"mailto: nobody", 3, nullptr},
      {"ただの文章", 2, nullptr},
  };
  RecKey key = MemoWithText("ﾘﾝｸ", "");
  for (const Case& c : cases) {
    ASSERT_TRUE(editor_->LoadFromRecord(key));
    editor_->GetRichEditCtrl().SetSel(0, -1);
    editor_->GetRichEditCtrl().ReplaceSel(c.text);
    editor_->GetRichEditCtrl().SetSel(c.caret, c.caret);
    BOOL opened = editor_->OpenWebAddressAtSelection();
    if (c.opened == nullptr) {
      EXPECT_FALSE(opened) << c.text;
      EXPECT_FALSE(opener.HasRun()) << c.text;
      continue;
    }
    EXPECT_TRUE(opened) << c.text;
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{c.opened}) << c.text;
    EXPECT_EQ(editor_->GetRichEditCtrl().GetSelText(), CString(c.opened)) << c.text;
  }
}

TEST_F(MemoEditInputTest, ACtrlDoubleClickOpensTheAddressUnderThePointer) {
  StandInOpener opener(scratch_.path());
  RecKey key = MemoWithText("ﾘﾝｸ", "{\\rtf1 https://example.jp/memo}");
  ASSERT_TRUE(editor_->LoadFromRecord(key));
  Pump();
  ::SendMessageA(editor_->m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(40, 8));
  Pump();
  EXPECT_FALSE(opener.HasRun()) << "without Ctrl a double click only selects";
  ::SendMessageA(editor_->m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON | MK_CONTROL, MAKELPARAM(40, 8));
  EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://example.jp/memo"});
}

}  // namespace

namespace {

TEST_F(MemoEditInputTest, AHiddenEditorFindsForwardFromTheSelectionByCase) {
  auto* hidden = new CMemoEditView;
  ASSERT_TRUE(hidden->CreateHidden(&host_, 1111));
  EXPECT_FALSE(hidden->IsWindowVisible());
  RecKey key = MemoWithText("検索", "{\\rtf1 Memo memo \\'83\\'81\\'83\\'82 memo}");
  ASSERT_TRUE(hidden->LoadFromRecord(key));
  EXPECT_TRUE(hidden->FindNext("memo"));
  long from = 0, to = 0;
  hidden->GetRichEditCtrl().GetSel(from, to);
  EXPECT_EQ(from, 5);
  EXPECT_EQ(to, 9);
  EXPECT_TRUE(hidden->FindNext("memo"));
  hidden->GetRichEditCtrl().GetSel(from, to);
  EXPECT_EQ(from, 15);
  EXPECT_FALSE(hidden->FindNext("memo"));
  hidden->DestroyWindow();
}

}  // namespace
