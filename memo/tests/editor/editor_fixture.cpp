#include "memo/tests/editor/editor_fixture.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/store/record_write.h"
#include "platform/afx/window_classes.h"
#include "platform/ui/message_loop.h"
#include "testsupport/qt_input.h"

MemoEditorTest* MemoEditorTest::current_ = nullptr;

LRESULT CALLBACK MemoEditorTest::HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  MemoEditorTest* test = current_;
  if (test != nullptr && message == WM_COMMAND) {
    test->commands_.push_back(LOWORD(wParam));
    return 0;
  }
  if (test != nullptr && message == kMemoQueryEdit) {
    ++test->queries_;
    if (test->queryAnswer_) return *test->queryAnswer_;
    return test->editor_ != nullptr ? test->editor_->CheckServerEdit() : 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void MemoEditorTest::SetUp() {
  MemoFileTest::SetUp();
  current_ = this;
  static const char* kClass = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = HostProc;
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszClassName = "VrnMemoEditorHost";
    RegisterClassA(&wc);
    return "VrnMemoEditorHost";
  }();
  ASSERT_TRUE(host_.CreateEx(0, kClass, "ﾒﾓ帳", WS_POPUP | WS_VISIBLE, 0, 0, 480, 300, 0, 0));
  editor_ = new CMemoEditView;
  ASSERT_TRUE(editor_->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 480, 300), &host_, 1002));
  Pump();
  commands_.clear();
}

void MemoEditorTest::TearDown() {
  // Nothing is stored on the way out: the file closes after the window.
  if (editor_ != nullptr && editor_->m_hWnd != 0) editor_->GetRichEditCtrl().SetModify(FALSE);
  host_.DestroyWindow();
  current_ = nullptr;
  MemoFileTest::TearDown();
}

RecKey MemoEditorTest::MemoWithText(const char* title, const std::string& text, uint8_t form) {
  RecKey key = NewMemo(1, RecKey{}, title);
  MemoRecord memo = MemoRecord::Read(key);
  memo.SetByte(kMemoFormAt, form);
  memo.SetText(text);
  EXPECT_EQ(memo.Rewrite(), kRecordDone);
  return key;
}

std::string MemoEditorTest::StoredText(const RecKey& key) { return std::string(MemoRecord::Read(key).Text()); }

std::string MemoEditorTest::Text() const {
  long length = editor_->GetRichEditCtrl().GetTextLength();
  std::string text(size_t(length) + 1, '\0');
  ::GetWindowTextA(editor_->m_hWnd, text.data(), int(text.size()));
  text.resize(std::strlen(text.c_str()));
  return text;
}

void MemoEditorTest::Type(const std::string& text) {
  ::SendMessageA(editor_->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 10));
  ::SendMessageA(editor_->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(20, 10));
  editor_->GetRichEditCtrl().SetSel(0, 0);
  editor_->GetRichEditCtrl().ReplaceSel(text.c_str(), TRUE);
  Pump();
}

void MemoEditorTest::Pump() {
  for (int i = 0; i < 3; ++i) {
    ProcessQtEvents();
    MSG message;
    while (PeekMessageA(&message, 0, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  }
}
