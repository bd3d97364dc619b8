// Proves that Qt's input-method events reach windows as the input-method messages, with the
// result and its reading readable from the input context while they are handled.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/base/global_memory.h"
#include "platform/ui/controls.h"
#include "platform/ui/input_method.h"
#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

// The input method speaks UTF-8; this file's narrow literals are code page 932.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

std::string TextOf(HWND hwnd) {
  char buffer[256] = {};
  GetWindowTextA(hwnd, buffer, sizeof buffer);
  return buffer;
}

std::string CompositionString(HIMC context, DWORD index) {
  LONG size = ImmGetCompositionStringA(context, index, nullptr, 0);
  if (size <= 0) return {};
  std::string text(size_t(size), '\0');
  LONG copied = ImmGetCompositionStringA(context, index, text.data(), DWORD(size));
  text.resize(size_t(copied));
  return text;
}

// An edit that appends the reading of every confirmed result to a target edit before the
// result itself goes in, as a name field fills its reading field.
HWND readingTarget = 0;
WNDPROC editProcedure = nullptr;

LRESULT ReadingEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_IME_COMPOSITION && (DWORD(lParam) & GCS_RESULTCLAUSE) && readingTarget != 0) {
    HIMC context = ImmGetContext(GetParent(hwnd));
    char reading[512];
    LONG n = ImmGetCompositionStringA(context, GCS_RESULTREADSTR, reading, sizeof reading);
    if (n > 0) {
      std::string text = TextOf(readingTarget) + std::string(reading, size_t(n));
      SendMessageA(readingTarget, EM_SETSEL, 0, -1);
      SendMessageA(readingTarget, EM_REPLACESEL, FALSE, LPARAM(text.c_str()));
    }
    ImmReleaseContext(GetParent(hwnd), context);
  }
  return CallWindowProcA(editProcedure, hwnd, message, wParam, lParam);
}

struct SeenComposition {
  LPARAM changes;
  std::string result;
  std::string reading;
  std::string composition;
};

class InputMethodTest : public testing::Test {
 protected:
  void SetUp() override {
    parent_ = MakeTopLevel(320, 90);
    SetMessageHandler([this](HWND hwnd, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
      if (message == WM_IME_COMPOSITION && hwnd == parent_) {
        HIMC context = ImmGetContext(hwnd);
        seen_.push_back({lParam, CompositionString(context, GCS_RESULTSTR),
                         CompositionString(context, GCS_RESULTREADSTR), CompositionString(context, GCS_COMPSTR)});
        ImmReleaseContext(hwnd, context);
      }
      return std::nullopt;
    });
    SetFocus(parent_);
  }
  void TearDown() override {
    readingTarget = 0;
    HIMC context = ImmGetContext(parent_);
    ImmSetOpenStatus(context, TRUE);
    ImmSetConversionStatus(context, IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE, IME_SMODE_PHRASEPREDICT);
    WINNLSEnableIME(0, TRUE);
    ResetTestWindows();
  }

  // Types the compositions one after the other and commits the result.
  void Convert(HWND hwnd, const std::vector<std::string>& compositions, const std::string& result) {
    for (const std::string& c : compositions) ComposeInputText(hwnd, c);
    CommitInputText(hwnd, result);
    PumpMessages();
  }

  std::vector<UINT> InputMethodMessages() {
    std::vector<UINT> kinds;
    for (const LoggedMessage& m : MessageLog()) {
      if (m.hwnd != parent_) continue;
      switch (m.message) {
        case WM_IME_STARTCOMPOSITION:
        case WM_IME_COMPOSITION:
        case WM_IME_ENDCOMPOSITION:
        case WM_IME_REPORT:
        case WM_IME_CHAR:
        case WM_CHAR: kinds.push_back(m.message); break;
        default: break;
      }
    }
    return kinds;
  }

  HWND parent_ = 0;
  std::vector<SeenComposition> seen_;
};

TEST_F(InputMethodTest, ConvertingYamadaFillsTheNameAndItsReadingInHalfWidthKatakana) {
  HWND name = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 140, 24, parent_,
                              HMENU(20324), 0, nullptr);
  HWND reading = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 44, 140, 24, parent_,
                                 HMENU(20325), 0, nullptr);
  readingTarget = reading;
  editProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(name, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ReadingEditProc)));
  SetFocus(name);
  Convert(name, {Utf8(u8"や"), Utf8(u8"やま"), Utf8(u8"やまだ"), Utf8(u8"山田")}, Utf8(u8"山田"));
  EXPECT_EQ(TextOf(name), "山田");
  EXPECT_EQ(TextOf(reading), "ﾔﾏﾀﾞ");
  // A second name typed after it: the reading is appended, never replaced.
  Convert(name, {Utf8(u8"たろう"), Utf8(u8"太郎")}, Utf8(u8"太郎"));
  EXPECT_EQ(TextOf(name), "山田太郎");
  EXPECT_EQ(TextOf(reading), "ﾔﾏﾀﾞﾀﾛｳ");
  SnapshotWindow(parent_, "input_method_reading_fill");
}

TEST_F(InputMethodTest, ACompositionArrivesAsStartCompositionResultReportAndEnd) {
  MessageLog().clear();
  Convert(parent_, {Utf8(u8"やまだ"), Utf8(u8"山田")}, Utf8(u8"山田"));
  using V = std::vector<UINT>;
  EXPECT_EQ(InputMethodMessages(),
            (V{WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION, WM_IME_COMPOSITION, WM_IME_COMPOSITION, WM_IME_REPORT,
               WM_IME_ENDCOMPOSITION, WM_IME_CHAR, WM_IME_CHAR, WM_CHAR, WM_CHAR, WM_CHAR, WM_CHAR}));
  ASSERT_EQ(seen_.size(), 3u);
  EXPECT_EQ(seen_[0].changes & (GCS_COMPSTR | GCS_RESULTSTR), LPARAM(GCS_COMPSTR));
  EXPECT_EQ(seen_[0].composition, "やまだ");
  EXPECT_EQ(seen_[1].composition, "山田");
  EXPECT_EQ(seen_[2].changes & (GCS_RESULTSTR | GCS_RESULTCLAUSE | GCS_RESULTREADSTR),
            LPARAM(GCS_RESULTSTR | GCS_RESULTCLAUSE | GCS_RESULTREADSTR));
  EXPECT_EQ(seen_[2].result, "山田");
  EXPECT_EQ(seen_[2].reading, "ﾔﾏﾀﾞ");
  std::vector<LoggedMessage> chars = Logged(WM_IME_CHAR);
  ASSERT_EQ(chars.size(), 2u);
  EXPECT_EQ(chars[0].wParam, WPARAM(0x8E52));  // 山
  EXPECT_EQ(chars[1].wParam, WPARAM(0x9363));  // 田
  std::string bytes;
  for (const LoggedMessage& m : Logged(WM_CHAR)) bytes += char(m.wParam);
  EXPECT_EQ(bytes, "山田");
}

TEST_F(InputMethodTest, TheReadingIsTheLastCompositionWithoutKanji) {
  struct Case {
    std::vector<std::string> compositions;
    std::string result;
    const char* expectedResult;
    const char* expectedReading;
  };
  const Case cases[] = {
      {{Utf8(u8"が"), Utf8(u8"がっこう"), Utf8(u8"学校")}, Utf8(u8"学校"), "学校", "ｶﾞｯｺｳ"},
      {{Utf8(u8"さとう")}, Utf8(u8"さとう"), "さとう", "ｻﾄｳ"},                   // committed unconverted
      {{Utf8(u8"たなか"), Utf8(u8"タナカ")}, Utf8(u8"タナカ"), "タナカ", "ﾀﾅｶ"},  // converted to katakana
      {{Utf8(u8"らーめん"), Utf8(u8"ラーメン")}, Utf8(u8"ラーメン"), "ラーメン", "ﾗｰﾒﾝ"},
      {{Utf8(u8"やまだ"), Utf8(u8"山田"), Utf8(u8"山だ"), Utf8(u8"山田")}, Utf8(u8"山田"), "山田", "ﾔﾏﾀﾞ"},  // candidates
      {{Utf8(u8"abc")}, Utf8(u8"abc"), "abc", "abc"},
      {{}, Utf8(u8"日本"), "日本", ""},  // a result with no composition shown has no reading
      // A prediction chosen after part of the word: the typed kana cannot be its reading.
      {{Utf8(u8"や"), Utf8(u8"やま")}, Utf8(u8"山田太郎"), "山田太郎", ""},
      {{Utf8(u8"やま"), Utf8(u8"山田さん")}, Utf8(u8"山田さん"), "山田さん", ""},
      {{Utf8(u8"やま")}, Utf8(u8"ヤマダ"), "ヤマダ", "ﾔﾏﾀﾞ"},  // kana is its own reading
      {{Utf8(u8"ほし")}, Utf8(u8"★"), "★", ""},              // a symbol typed by its name
      {{}, Utf8(u8"ABC"), "ABC", "ABC"},                    // Latin letters with no composition
  };
  for (const Case& c : cases) {
    seen_.clear();
    Convert(parent_, c.compositions, c.result);
    ASSERT_FALSE(seen_.empty());
    const SeenComposition& last = seen_.back();
    EXPECT_EQ(last.result, c.expectedResult);
    EXPECT_EQ(last.reading, c.expectedReading) << c.expectedReading;
    EXPECT_EQ((last.changes & GCS_RESULTREADSTR) != 0, *c.expectedReading != '\0') << c.expectedReading;
  }
}

TEST_F(InputMethodTest, APartResultLeavesTheRestComposingWithItsOwnReading) {
  ComposeInputText(parent_, Utf8(u8"やまだたろう"));
  ComposeInputText(parent_, Utf8(u8"山田太郎"));
  CommitInputText(parent_, Utf8(u8"山田"), Utf8(u8"たろう"));
  ASSERT_EQ(seen_.size(), 3u);
  EXPECT_EQ(seen_[2].result, "山田");
  EXPECT_EQ(seen_[2].reading, "ﾔﾏﾀﾞ");
  EXPECT_EQ(seen_[2].composition, "たろう");
  HIMC context = ImmGetContext(parent_);
  EXPECT_EQ(CompositionString(context, GCS_COMPREADSTR), "ﾀﾛｳ");
  EXPECT_EQ(ImmGetCompositionStringA(context, GCS_CURSORPOS, nullptr, 0), 6);  // bytes of たろう
  EXPECT_TRUE(Logged(WM_IME_ENDCOMPOSITION).empty());
  ComposeInputText(parent_, Utf8(u8"太郎"));
  CommitInputText(parent_, Utf8(u8"太郎"));
  PumpMessages();
  EXPECT_EQ(seen_.back().reading, "ﾀﾛｳ");
  EXPECT_EQ(Logged(WM_IME_ENDCOMPOSITION).size(), 1u);
}

// Clause by clause: the first clause is committed while the rest stays composing. The reading
// splits where the kana of the clauses fix the place, and is left out where it could fall in
// several places.
TEST_F(InputMethodTest, AClauseByClauseCommitSplitsTheReadingOnlyWhereTheSplitIsCertain) {
  struct Step {
    std::string commit, rest;
    const char* reading;
  };
  struct Case {
    const char* name;
    std::string typed, converted;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"kana hold the clauses apart", Utf8(u8"わたしはがくせいです"), Utf8(u8"私は学生です"),
       {{Utf8(u8"私は"), Utf8(u8"学生です"), "ﾜﾀｼﾊ"}, {Utf8(u8"学生です"), "", "ｶﾞｸｾｲﾃﾞｽ"}}},
      {"two kanji clauses", Utf8(u8"やまだたろう"), Utf8(u8"山田太郎"),
       {{Utf8(u8"山田"), Utf8(u8"太郎"), ""}, {Utf8(u8"太郎"), "", ""}}},
      {"the rest back in kana", Utf8(u8"やまだたろう"), Utf8(u8"山田太郎"),
       {{Utf8(u8"山田"), Utf8(u8"たろう"), "ﾔﾏﾀﾞ"}, {Utf8(u8"たろう"), "", "ﾀﾛｳ"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen_.clear();
    ComposeInputText(parent_, c.typed);
    ComposeInputText(parent_, c.converted);
    for (const Step& step : c.steps) {
      CommitInputText(parent_, step.commit, step.rest);
      PumpMessages();
      ASSERT_FALSE(seen_.empty());
      EXPECT_EQ(seen_.back().reading, step.reading) << step.reading;
      EXPECT_EQ((seen_.back().changes & GCS_RESULTREADSTR) != 0, *step.reading != '\0');
    }
  }
}

// A reading target fills only with readings that are known; the user types the rest.
TEST_F(InputMethodTest, WithoutAKnownReadingTheReadingFieldIsLeftToTheUser) {
  HWND name = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 140, 24, parent_,
                              HMENU(20324), 0, nullptr);
  HWND reading = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 44, 140, 24, parent_,
                                 HMENU(20325), 0, nullptr);
  readingTarget = reading;
  editProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(name, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ReadingEditProc)));
  SetFocus(name);
  Convert(name, {Utf8(u8"やま")}, Utf8(u8"山田太郎"));  // a prediction
  EXPECT_EQ(TextOf(name), "山田太郎");
  EXPECT_EQ(TextOf(reading), "");
  SetFocus(reading);
  for (char c : std::string("ﾔﾏﾀﾞﾀﾛｳ")) SendMessageA(reading, WM_CHAR, WPARAM(static_cast<unsigned char>(c)), 1);
  EXPECT_EQ(TextOf(reading), "ﾔﾏﾀﾞﾀﾛｳ");
  // A word typed whole after it appends its reading to what the user typed.
  SetFocus(name);
  Convert(name, {Utf8(u8"さま"), Utf8(u8"様")}, Utf8(u8"様"));
  EXPECT_EQ(TextOf(reading), "ﾔﾏﾀﾞﾀﾛｳｻﾏ");
  SnapshotWindow(parent_, "input_method_reading_left_to_user");
}

TEST_F(InputMethodTest, ACancelledCompositionEndsWithoutAResult) {
  MessageLog().clear();
  ComposeInputText(parent_, Utf8(u8"やま"));
  ComposeInputText(parent_, "");
  PumpMessages();
  EXPECT_EQ(Logged(WM_IME_STARTCOMPOSITION).size(), 1u);
  EXPECT_EQ(Logged(WM_IME_ENDCOMPOSITION).size(), 1u);
  EXPECT_TRUE(Logged(WM_CHAR).empty());
  for (const SeenComposition& s : seen_) EXPECT_EQ(s.changes & GCS_RESULTSTR, 0);
  EXPECT_EQ(CompositionString(ImmGetContext(parent_), GCS_COMPSTR), "");
}

TEST_F(InputMethodTest, CompositionStringsAreCopiedAsFarAsTheBufferGoes) {
  Convert(parent_, {Utf8(u8"やまだ"), Utf8(u8"山田")}, Utf8(u8"山田"));
  HIMC context = ImmGetContext(parent_);
  ASSERT_NE(context, 0u);
  EXPECT_EQ(ImmGetCompositionStringA(context, GCS_RESULTSTR, nullptr, 0), 4);
  char buffer[8];
  std::memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(ImmGetCompositionStringA(context, GCS_RESULTSTR, buffer, 3), 3);
  EXPECT_EQ(std::string(buffer, 4), std::string("山") + "\x93" + "#");  // no NUL is written
  DWORD clauses[4] = {};
  EXPECT_EQ(ImmGetCompositionStringA(context, GCS_RESULTCLAUSE, clauses, sizeof clauses), 8);
  EXPECT_EQ(clauses[0], 0u);
  EXPECT_EQ(clauses[1], 4u);
  EXPECT_EQ(ImmGetCompositionStringA(context, GCS_RESULTREADCLAUSE, clauses, sizeof clauses), 8);
  EXPECT_EQ(clauses[1], 4u);  // ﾔﾏﾀﾞ
  EXPECT_EQ(ImmGetCompositionStringA(context, 0x4000'0000, buffer, sizeof buffer), IMM_ERROR_GENERAL);
  EXPECT_EQ(ImmGetCompositionStringA(0, GCS_RESULTSTR, buffer, sizeof buffer), IMM_ERROR_GENERAL);
  EXPECT_EQ(ImmGetCompositionStringA(context + 12345, GCS_RESULTSTR, buffer, sizeof buffer), IMM_ERROR_GENERAL);
}

TEST_F(InputMethodTest, TheReportBlockHoldsTheResultAndItsReadingAtTheirOffsets) {
  std::string determined, reading;
  DWORD size = 0, blockSize = 0;
  SetMessageHandler([&](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
    if (message != WM_IME_REPORT || wParam != IR_STRINGEX) return std::nullopt;
    auto block = HGLOBAL(lParam);
    const char* p = static_cast<const char*>(GlobalLock(block));
    if (p == nullptr) return 0;
    STRINGEXSTRUCT head;
    std::memcpy(&head, p, sizeof head);
    size = head.dwSize;
    blockSize = DWORD(GlobalSize(block));
    determined = p + head.uDeterminePos;
    reading = head.uYomiPos != 0 ? p + head.uYomiPos : "";
    GlobalUnlock(block);
    return 0;
  });
  Convert(parent_, {Utf8(u8"やまだ"), Utf8(u8"山田")}, Utf8(u8"山田"));
  EXPECT_EQ(determined, "山田");
  EXPECT_EQ(reading, "ﾔﾏﾀﾞ");
  EXPECT_EQ(size, blockSize);
}

TEST_F(InputMethodTest, OpenStatusAndConversionModeReachTheDesktopInputMethod) {
  HWND edit = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 140, 24, parent_,
                              HMENU(7), 0, nullptr);
  SetFocus(edit);
  HIMC context = ImmGetContext(edit);
  ASSERT_NE(context, 0u);
  EXPECT_EQ(ImmGetContext(parent_), context);  // one context for the thread's windows
  EXPECT_EQ(ImmGetContext(0), 0u);
  EXPECT_TRUE(ImmGetOpenStatus(context));
  EXPECT_TRUE(InputMethodAcceptsInput(edit));

  MessageLog().clear();
  EXPECT_TRUE(ImmSetOpenStatus(context, FALSE));
  EXPECT_FALSE(ImmGetOpenStatus(context));
  EXPECT_FALSE(InputMethodAcceptsInput(edit));
  EXPECT_FALSE(InputMethodAcceptsInput(parent_));
  EXPECT_TRUE(ImmSetOpenStatus(context, TRUE));
  EXPECT_TRUE(InputMethodAcceptsInput(edit));

  EXPECT_TRUE(ImmSetConversionStatus(context, IME_CMODE_ROMAN, IME_SMODE_NONE));
  EXPECT_TRUE(InputMethodPrefersLatin(edit));
  DWORD conversion = 0, sentence = 99;
  EXPECT_TRUE(ImmGetConversionStatus(context, &conversion, &sentence));
  EXPECT_EQ(conversion, IME_CMODE_ROMAN);
  EXPECT_EQ(sentence, IME_SMODE_NONE);
  EXPECT_TRUE(ImmSetConversionStatus(context, IME_CMODE_NATIVE | IME_CMODE_KATAKANA, IME_SMODE_NONE));
  EXPECT_FALSE(InputMethodPrefersLatin(edit));
  // A window that gets the focus later follows the shared context's mode.
  ImmSetConversionStatus(context, IME_CMODE_ALPHANUMERIC, IME_SMODE_NONE);
  SetFocus(parent_);
  SetFocus(edit);
  EXPECT_TRUE(InputMethodPrefersLatin(edit));

  EXPECT_TRUE(WINNLSEnableIME(0, FALSE));
  EXPECT_FALSE(InputMethodAcceptsInput(edit));
  EXPECT_TRUE(ImmGetOpenStatus(context));  // disabling is not closing
  EXPECT_FALSE(WINNLSEnableIME(0, TRUE));
  EXPECT_TRUE(InputMethodAcceptsInput(edit));

  EXPECT_FALSE(ImmSetOpenStatus(0, TRUE));
  EXPECT_FALSE(ImmGetConversionStatus(0, &conversion, &sentence));
}

TEST_F(InputMethodTest, ChangesOfTheContextAreNotifiedToTheFocusWindow) {
  HIMC context = ImmGetContext(parent_);
  MessageLog().clear();
  ImmSetOpenStatus(context, FALSE);
  ImmSetOpenStatus(context, FALSE);  // no change, no notice
  ImmSetConversionStatus(context, IME_CMODE_NATIVE, IME_SMODE_NONE);
  std::vector<WPARAM> notices;
  for (const LoggedMessage& m : Logged(WM_IME_NOTIFY)) notices.push_back(m.wParam);
  EXPECT_EQ(notices, (std::vector<WPARAM>{IMN_SETOPENSTATUS, IMN_SETCONVERSIONMODE, IMN_SETSENTENCEMODE}));
}

TEST_F(InputMethodTest, TheDefaultInputMethodWindowTakesStatusWindowRequests) {
  HWND other = MakeChild(parent_, 3, 0, 0, 10, 10);
  HWND ime = ImmGetDefaultIMEWnd(parent_);
  ASSERT_NE(ime, 0u);
  EXPECT_EQ(ImmGetDefaultIMEWnd(other), ime);
  char name[16] = {};
  GetClassNameA(ime, name, sizeof name);
  EXPECT_STREQ(name, "IME");
  EXPECT_FALSE(IsWindowVisible(ime));
  EXPECT_EQ(SendMessageA(ime, WM_IME_CONTROL, IMC_CLOSESTATUSWINDOW, 0), 0);
  EXPECT_EQ(SendMessageA(ime, WM_IME_CONTROL, IMC_OPENSTATUSWINDOW, 0), 0);
  EXPECT_EQ(ImmGetDefaultIMEWnd(999999), 0u);
}

}  // namespace
