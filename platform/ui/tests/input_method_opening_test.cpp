// Proves the fields' one opening and closing of the input method: the open status and the
// conversion mode each field of the system asks for, the sentence mode kept, no notice where
// nothing changes, and nothing done for a window without an input context.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/input_method_opening.h"
#include "platform/ui/tests/test_window.h"

namespace {

struct ContextState {
  bool open;
  DWORD conversion;
};

ContextState StateOf(HWND window) {
  HIMC context = ImmGetContext(window);
  DWORD conversion = 0, sentence = 0;
  ImmGetConversionStatus(context, &conversion, &sentence);
  ContextState state{ImmGetOpenStatus(context) != FALSE, conversion};
  ImmReleaseContext(window, context);
  return state;
}

void SetState(HWND window, ContextState state, DWORD sentence = IME_SMODE_PHRASEPREDICT) {
  HIMC context = ImmGetContext(window);
  ImmSetOpenStatus(context, state.open ? TRUE : FALSE);
  ImmSetConversionStatus(context, state.conversion, sentence);
  ImmReleaseContext(window, context);
}

// Bits of the conversion mode the layer does not name (no conversion, symbols): the fields
// leave them as they are.
constexpr DWORD kUnnamedModeBits = 0x0500;
constexpr DWORD kHiraganaFull = IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE;
constexpr DWORD kKatakanaHalf = IME_CMODE_NATIVE | IME_CMODE_KATAKANA;
constexpr DWORD kKatakanaFull = kKatakanaHalf | IME_CMODE_FULLSHAPE;

enum class Asked { kOpen, kOpenInMode, kClose };

struct FieldCase {
  const char* field;
  Asked asked;
  ConversionChange change;  // for kOpenInMode
  ContextState before;
  ContextState after;
};

// What each field of the system asks for when it gets (or loses) the focus, from the state the
// previous field left.
const FieldCase kFieldCases[] = {
    // The schedule dialogs' text fields open on focus and close on leaving, the mode untouched.
    {"schedule field, focus", Asked::kOpen, {}, {false, IME_CMODE_ROMAN}, {true, IME_CMODE_ROMAN}},
    {"schedule field, focus while open", Asked::kOpen, {}, {true, kKatakanaHalf}, {true, kKatakanaHalf}},
    {"schedule field, leaving", Asked::kClose, {}, {true, kHiraganaFull}, {false, kHiraganaFull}},
    // The address entry's fields: hiragana or katakana keep the other bits; Latin and romaji
    // start from none; full or half width as the field is set.
    {"address name, hiragana full width", Asked::kOpenInMode,
     {kConversionCharacterBits, kHiraganaFull}, {false, kKatakanaHalf | IME_CMODE_ROMAN},
     {true, kHiraganaFull | IME_CMODE_ROMAN}},
    {"address reading, katakana half width", Asked::kOpenInMode,
     {kConversionCharacterBits, kKatakanaHalf}, {false, kHiraganaFull}, {true, kKatakanaHalf}},
    {"address field, katakana full width", Asked::kOpenInMode,
     {kConversionCharacterBits, kKatakanaFull}, {true, IME_CMODE_ALPHANUMERIC}, {true, kKatakanaFull}},
    {"address company, romaji half width", Asked::kOpenInMode,
     {kWholeConversionMode, IME_CMODE_ROMAN}, {false, kHiraganaFull | kUnnamedModeBits}, {true, IME_CMODE_ROMAN}},
    {"address field, Latin full width", Asked::kOpenInMode,
     {kWholeConversionMode, IME_CMODE_ALPHANUMERIC | IME_CMODE_FULLSHAPE}, {false, kKatakanaHalf},
     {true, IME_CMODE_FULLSHAPE}},
    {"address field set to close", Asked::kClose, {}, {true, kHiraganaFull}, {false, kHiraganaFull}},
    // The address table's cells: names in hiragana, readings in half-width katakana, numbers
    // closed.
    {"table name cell", Asked::kOpenInMode, kHiraganaFullWidth, {false, kKatakanaHalf}, {true, kHiraganaFull}},
    {"table reading cell", Asked::kOpenInMode, kKatakanaHalfWidth, {true, kHiraganaFull}, {true, kKatakanaHalf}},
    {"table number cell", Asked::kClose, {}, {true, kKatakanaHalf}, {false, kKatakanaHalf}},
    // The user dictionary: the code closes, the address opens, each on its own focus.
    {"user dictionary code", Asked::kClose, {}, {true, kHiraganaFull}, {false, kHiraganaFull}},
    {"user dictionary address", Asked::kOpen, {}, {false, kHiraganaFull}, {true, kHiraganaFull}},
    // The group name: hiragana, full width, whatever the mode was.
    {"group name, focus from katakana", Asked::kOpenInMode, kHiraganaFullWidth, {false, kKatakanaHalf},
     {true, kHiraganaFull}},
    {"group name, focus from Latin", Asked::kOpenInMode, kHiraganaFullWidth, {true, IME_CMODE_ALPHANUMERIC},
     {true, kHiraganaFull}},
    {"group name, leaving", Asked::kClose, {}, {true, kHiraganaFull}, {false, kHiraganaFull}},
};

// Where the hand-written copies differed, and what the one call does.
//   copy                      | differed in                               | now
//   table cells, user dictionary, group name (opening)
//                             | set the open status without asking it     | asks first; the layer's set
//                             |                                           | did nothing for the same status,
//                             |                                           | so nothing changes (below)
//   user dictionary           | used the context without checking it     | a window without one is left
//                             | existed                                   | alone (mended)
//   table cells               | masked the mode with 0xF4, dropping also  | only the character bits are
//                             | the bits from 0x100 up, which nothing     | cleared; the others are kept
//                             | in the system sets                        |
//   group name                | cleared katakana only, then set native    | the same mode as clearing the
//                             | and full width                            | three character bits first
//   address fields            | set the mode only when open after opening | open after opening: the same
const FieldCase kDifferenceCases[] = {
    {"table cell keeps the unnamed bits", Asked::kOpenInMode, kKatakanaHalfWidth,
     {true, kHiraganaFull | IME_CMODE_ROMAN | kUnnamedModeBits}, {true, kKatakanaHalf | IME_CMODE_ROMAN | kUnnamedModeBits}},
    {"group name from full-width katakana", Asked::kOpenInMode, kHiraganaFullWidth, {true, kKatakanaFull},
     {true, kHiraganaFull}},
};

class InputMethodOpeningTest : public testing::Test {
 protected:
  void SetUp() override {
    frame_ = MakeTopLevel(240, 80);
    field_ = MakeChild(frame_, 5, 10, 10, 120, 24);
    SetFocus(field_);
  }
  void TearDown() override {
    SetState(frame_, {true, kHiraganaFull});
    ResetTestWindows();
  }

  bool Ask(const FieldCase& c) {
    switch (c.asked) {
      case Asked::kOpen: return OpenInputMethod(field_);
      case Asked::kOpenInMode: return OpenInputMethodInMode(field_, c.change);
      case Asked::kClose: return CloseInputMethod(field_);
    }
    return false;
  }

  void Check(const FieldCase& c) {
    SetState(field_, c.before, IME_SMODE_PHRASEPREDICT);
    EXPECT_TRUE(Ask(c)) << c.field;
    const ContextState after = StateOf(field_);
    EXPECT_EQ(after.open, c.after.open) << c.field;
    EXPECT_EQ(after.conversion, c.after.conversion) << c.field;
    HIMC context = ImmGetContext(field_);
    DWORD conversion = 0, sentence = 0;
    ImmGetConversionStatus(context, &conversion, &sentence);
    ImmReleaseContext(field_, context);
    EXPECT_EQ(sentence, IME_SMODE_PHRASEPREDICT) << c.field << ": the sentence mode is kept";
  }

  HWND frame_ = 0;
  HWND field_ = 0;
};

TEST_F(InputMethodOpeningTest, EachFieldGetsTheOpenStatusAndModeItAsksFor) {
  for (const FieldCase& c : kFieldCases) Check(c);
}

TEST_F(InputMethodOpeningTest, WhereTheCopiesDifferedTheOneCallDoesWhatItsTableSays) {
  for (const FieldCase& c : kDifferenceCases) Check(c);
}

TEST_F(InputMethodOpeningTest, OnlyAChangeOfTheOpenStatusIsNotifiedToTheFocusWindow) {
  SetState(field_, {false, kHiraganaFull});
  MessageLog().clear();
  EXPECT_TRUE(CloseInputMethod(field_));
  EXPECT_TRUE(OpenInputMethod(field_));
  EXPECT_TRUE(OpenInputMethod(field_));
  EXPECT_TRUE(OpenInputMethodInMode(field_, kHiraganaFullWidth));  // the mode it has already
  std::vector<WPARAM> notices;
  for (const LoggedMessage& m : Logged(WM_IME_NOTIFY))
    if (m.hwnd == field_) notices.push_back(m.wParam);
  EXPECT_EQ(notices, std::vector<WPARAM>{IMN_SETOPENSTATUS});
}

TEST_F(InputMethodOpeningTest, AWindowWithoutAnInputContextIsLeftAlone) {
  SetState(field_, {false, kKatakanaHalf});
  HWND gone = MakeChild(frame_, 6, 10, 40, 120, 24);
  DestroyWindow(gone);
  for (HWND window : {HWND(0), gone}) {
    EXPECT_FALSE(OpenInputMethod(window)) << window;
    EXPECT_FALSE(OpenInputMethodInMode(window, kHiraganaFullWidth)) << window;
    SetState(field_, {true, kKatakanaHalf});
    EXPECT_FALSE(CloseInputMethod(window)) << window;
    const ContextState state = StateOf(field_);
    EXPECT_TRUE(state.open) << window;
    EXPECT_EQ(state.conversion, kKatakanaHalf) << window;
    SetState(field_, {false, kKatakanaHalf});
  }
  EXPECT_FALSE(StateOf(field_).open);
}

}  // namespace
