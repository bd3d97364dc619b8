// Proves the rich edit's messages: byte positions over Japanese text, plain-text streams,
// character and paragraph formats, finding, undo and the clipboard.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/base/global_memory.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/rich_edit.h"
#include "platform/ui/tests/rich_edit_helpers.h"
#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"

namespace {

// Drives a rich edit control through window messages and reads text, selection and formats back.
// The fixture gives each test a new parent and an empty control; a test makes another control
// where it needs other styles or a target to paste into. Positions are bytes of code page 932: a
// full-width character counts two, a half-width one counts one, a paragraph end two. The steps
// inside a test build on each other, so an inserted or removed text shifts the positions used
// after it.
class RichEditTest : public testing::Test {
 protected:
  void SetUp() override {
    parent_ = MakeTopLevel(420, 260);
    edit_ = MakeRichEdit(parent_, 1300, 10, 10, 400, 240);
  }
  void TearDown() override { ResetTestWindows(); }

  // The messages check cbSize, so it must be set before the structure is sent. The mask names the
  // attributes that count; the caller fills in the values for any that are not effects.
  CHARFORMATA Format(DWORD mask, DWORD effects = 0) {
    CHARFORMATA f{};
    f.cbSize = sizeof f;
    f.dwMask = mask;
    f.dwEffects = effects;
    return f;
  }

  HWND parent_ = 0;
  HWND edit_ = 0;
};

TEST_F(RichEditTest, PositionsCountCodePage932BytesAndParagraphEndsTwo) {
  SetWindowTextA(edit_, "山田a\r\nｶﾅ");
  EXPECT_EQ(SendMessageA(edit_, WM_GETTEXTLENGTH, 0, 0), 9);
  EXPECT_EQ(TextOf(edit_), "山田a\r\nｶﾅ");
  // The two full-width characters start at 0 and 2, the "a" at 4, the paragraph end at 5, the
  // half-width ones at 7 and 8, which makes 9 bytes.
  EXPECT_EQ(CharacterStarts(edit_), (std::vector<LONG>{0, 2, 4, 5, 7, 8}));
  struct Case {
    LONG cpMin, cpMax;
    CHARRANGE expected;
  };
  // Both ends are moved on their own: {1, 3} cuts two characters and becomes {2, 4}. An end past
  // the text, such as 100, stops at its length, 9.
  const Case cases[] = {
      {0, -1, {0, 9}},  // everything
      {2, 4, {2, 4}},
      {1, 3, {2, 4}},   // a position inside a character moves to the next one
      {3, 1, {2, 4}},   // reversed
      {5, 6, {5, 7}},   // the paragraph end is one character of two bytes
      {8, 100, {8, 9}},
  };
  for (const Case& c : cases) {
    SelectRange(edit_, c.cpMin, c.cpMax);
    CHARRANGE got = SelectionOf(edit_);
    EXPECT_EQ(got.cpMin, c.expected.cpMin) << c.cpMin << "," << c.cpMax;
    EXPECT_EQ(got.cpMax, c.expected.cpMax) << c.cpMin << "," << c.cpMax;
  }
  SendMessageA(edit_, EM_SETSEL, 2, 7);
  DWORD start = 0, end = 0;
  // EM_GETSEL answers twice, through the two pointers and packed into its result, and both must
  // agree.
  EXPECT_EQ(SendMessageA(edit_, EM_GETSEL, WPARAM(&start), LPARAM(&end)), MAKELRESULT(2, 7));
  char selected[16] = {};
  // The count is of bytes without the closing zero: two for the full-width character, one for "a",
  // two for the paragraph end.
  EXPECT_EQ(SendMessageA(edit_, EM_GETSELTEXT, 0, LPARAM(selected)), 5);
  EXPECT_STREQ(selected, "田a\r\n");
  char range[16] = {};
  TEXTRANGEA textRange{{0, 4}, range};
  EXPECT_EQ(SendMessageA(edit_, EM_GETTEXTRANGE, 0, LPARAM(&textRange)), 4);
  EXPECT_STREQ(range, "山田");
  // A short buffer gets whole characters only.
  char buffer[4];
  // Four bytes hold three of text and the closing zero. The second character would fill bytes 2
  // and 3 and leave no room for the zero, so copying stops after the first.
  EXPECT_EQ(SendMessageA(edit_, WM_GETTEXT, sizeof buffer, LPARAM(buffer)), 2);
  EXPECT_STREQ(buffer, "山");
  SelectRange(edit_, 2, 4);
  SendMessageA(edit_, EM_REPLACESEL, TRUE, LPARAM("太郎です"));
  EXPECT_EQ(TextOf(edit_), "山太郎ですa\r\nｶﾅ");
  // Eight bytes went in at position 2, so the caret stands at 10.
  EXPECT_EQ(SelectionOf(edit_).cpMin, 10);  // after what went in
}

TEST_F(RichEditTest, PlainTextStreamsInAndOutWholeOrAtTheSelection) {
  DWORD error = 1;
  // Three bytes at a time: a double-byte character is cut between two pieces.
  std::string text = "一行目\r\n二行目";
  // The first piece ends after byte 3, in the middle of the second character, so the lead byte has
  // to be kept until the next piece arrives.
  EXPECT_EQ(StreamInString(edit_, SF_TEXT, text, &error, 3), LRESULT(text.size()));
  EXPECT_EQ(error, 0u);
  EXPECT_EQ(TextOf(edit_), text);
  // Loading a whole text counts as a fresh document and leaves the modified flag clear; streaming
  // into the selection, below, is an edit and sets it.
  EXPECT_FALSE(SendMessageA(edit_, EM_GETMODIFY, 0, 0));
  EXPECT_EQ(StreamOutString(edit_, SF_TEXT), text);
  SelectRange(edit_, 6, 6);
  StreamInString(edit_, SF_TEXT | SFF_SELECTION, "挿入");
  EXPECT_EQ(TextOf(edit_), "一行目挿入\r\n二行目");
  EXPECT_TRUE(SendMessageA(edit_, EM_GETMODIFY, 0, 0));
  SelectRange(edit_, 0, 6);
  EXPECT_EQ(StreamOutString(edit_, SF_TEXT | SFF_SELECTION), "一行目");
  // Text that is not RTF, asked for as RTF, is read as text.
  StreamInString(edit_, SF_RTF, "no {\\rtf here", &error);
  EXPECT_EQ(error, 0u);
  // The RTF signature counts only at the very start. Here it comes later, so the brace and the
  // backslash are ordinary characters.
  EXPECT_EQ(TextOf(edit_), "no {\\rtf here");
}

TEST_F(RichEditTest, TheWrapChosenForTheTargetDeviceOutlastsReadOnlyChanges) {
  HWND edit = MakeRichEdit(parent_, 1301, 10, 10, 300, 200, ES_MULTILINE | WS_VSCROLL | WS_HSCROLL | WS_BORDER);
  // Tells whether there is anything to scroll sideways. The range includes nMax, so text wider
  // than the window gives nMax >= nPage; a page of 0 means that the bar has not been set up.
  auto wide = [&] {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(edit, SB_HORZ, &info);
    return info.nPage > 0 && info.nMax >= int(info.nPage);
  };
  std::string line;
  // 160 full-width characters without a space are far wider than the control's 300 pixels, so only
  // wrapping can keep them inside.
  for (int i = 0; i < 40; ++i) line += "折り返し";
  // With a horizontal scroll bar the control does not wrap of itself.
  ASSERT_GT(StreamInString(edit, SF_TEXT, line), 0);
  PumpMessages();
  EXPECT_TRUE(wide());
  // Wrapped at a wide page first, then at the window: each new text follows the window, also
  // after the control became read-only and editable again.
  SendMessageA(edit, EM_SETTARGETDEVICE, 0, 14400);
  // The last parameter is a line width in twips: 14400 is ten inches, 0 stands for the window's
  // own width, and 1, used at the end, turns wrapping off. The 0 must replace the wide page set
  // just before.
  SendMessageA(edit, EM_SETTARGETDEVICE, 0, 0);
  // Both formats are tried because each load replaces the whole text, and neither may bring back
  // the unwrapped layout.
  for (WPARAM format : {WPARAM(SF_TEXT), WPARAM(SF_RTF)}) {
    std::string data = format == SF_RTF ? "{\\rtf1 " + line + "}" : line;
    ASSERT_GT(StreamInString(edit, format, data), 0);
    SendMessageA(edit, EM_SETREADONLY, TRUE, 0);
    PumpMessages();
    EXPECT_FALSE(wide()) << format;
    SendMessageA(edit, EM_SETREADONLY, FALSE, 0);
    PumpMessages();
    EXPECT_FALSE(wide()) << format;
  }
  // Not wrapped, a new text runs on.
  SendMessageA(edit, EM_SETTARGETDEVICE, 0, 1);
  ASSERT_GT(StreamInString(edit, SF_TEXT, line), 0);
  PumpMessages();
  EXPECT_TRUE(wide());
}

// A stream callback that delivers one byte and still reports failure by returning a value other
// than 0. It serves for reading and for writing.
DWORD FailingSource(DWORD_PTR, LPBYTE buffer, LONG, LONG* done) {
  buffer[0] = 'x';
  *done = 1;
  return 7;
}

TEST_F(RichEditTest, AStreamWhoseCallbackFailsChangesNothing) {
  SetWindowTextA(edit_, "残る");
  EDITSTREAM stream{0, 0, FailingSource};
  EXPECT_EQ(SendMessageA(edit_, EM_STREAMIN, SF_RTF, LPARAM(&stream)), 0);
  // The callback's own result reaches the caller unchanged in dwError, while the message returns
  // 0.
  EXPECT_EQ(stream.dwError, 7u);
  EXPECT_EQ(TextOf(edit_), "残る");
  // Cleared so that the 7 expected next can only come from writing out.
  stream.dwError = 0;
  EXPECT_EQ(SendMessageA(edit_, EM_STREAMOUT, SF_TEXT, LPARAM(&stream)), 0);
  EXPECT_EQ(stream.dwError, 7u);
}

TEST_F(RichEditTest, CharacterFormatsApplyToTheSelectionAndTellWhereTheyDiffer) {
  SetWindowTextA(edit_, "太字と普通");
  SelectRange(edit_, 0, 4);
  CHARFORMATA bold = Format(CFM_BOLD | CFM_SIZE | CFM_COLOR, CFE_BOLD);
  bold.yHeight = 280;
  bold.crTextColor = RGB(0, 128, 0);
  EXPECT_TRUE(SendMessageA(edit_, EM_SETCHARFORMAT, SCF_SELECTION, LPARAM(&bold)));
  CHARFORMATA got = CharFormatOf(edit_, 0, 4);
  EXPECT_EQ(got.dwEffects & CFE_BOLD, CFE_BOLD);
  EXPECT_EQ(got.yHeight, 280);
  EXPECT_EQ(got.crTextColor, RGB(0, 128, 0));
  // The mask had CFM_COLOR but the effects had no CFE_AUTOCOLOR, so setting a colour also ends the
  // automatic one.
  EXPECT_EQ(got.dwEffects & CFE_AUTOCOLOR, 0u);
  // Across bold and plain text the mask leaves out what differs.
  got = CharFormatOf(edit_, 2, 8);
  // Bytes 2 to 8 hold one bold character and two plain ones. Weight, size and colour differ and
  // lose their bits; face and slant agree and keep them.
  EXPECT_EQ(got.dwMask & (CFM_BOLD | CFM_SIZE | CFM_COLOR), 0u);
  EXPECT_EQ(got.dwMask & (CFM_FACE | CFM_ITALIC), CFM_FACE | CFM_ITALIC);
  // An empty selection sets what is typed next.
  SelectRange(edit_, 10, 10);
  CHARFORMATA italic = Format(CFM_ITALIC, CFE_ITALIC);
  SendMessageA(edit_, EM_SETCHARFORMAT, SCF_SELECTION, LPARAM(&italic));
  // The format set at the empty selection is kept for the next typed character: "x" at 10 to 11
  // becomes italic, the character before it does not.
  SendMessageA(edit_, WM_CHAR, 'x', 1);
  EXPECT_EQ(CharFormatOf(edit_, 10, 11).dwEffects & CFE_ITALIC, CFE_ITALIC);
  EXPECT_EQ(CharFormatOf(edit_, 8, 10).dwEffects & CFE_ITALIC, 0u);
  // SCF_ALL, and the face with its pitch and character set.
  CHARFORMATA face = Format(CFM_FACE | CFM_CHARSET);
  std::strcpy(face.szFaceName, "ＭＳ 明朝");
  face.bPitchAndFamily = 0x11;
  face.bCharSet = 128;
  SendMessageA(edit_, EM_SETCHARFORMAT, SCF_ALL, LPARAM(&face));
  // The range includes the italic "x", yet the face bit is set, as SCF_ALL reached all the text.
  got = CharFormatOf(edit_, 0, 11);
  EXPECT_EQ(got.dwMask & CFM_FACE, CFM_FACE);
  EXPECT_STREQ(got.szFaceName, "ＭＳ 明朝");
  EXPECT_EQ(got.bPitchAndFamily, 0x11);
  // The default format, and a CHARFORMATA of the wrong size.
  CHARFORMATA defaults{};
  defaults.cbSize = sizeof defaults;
  EXPECT_EQ(SendMessageA(edit_, EM_GETCHARFORMAT, SCF_DEFAULT, LPARAM(&defaults)), LRESULT(CFM_ALL));
  EXPECT_STREQ(defaults.szFaceName, "ＭＳ Ｐゴシック");
  EXPECT_EQ(defaults.yHeight, 200);
  CHARFORMATA wrong = bold;
  // Everything else in the copy is valid, so the size alone makes both the setting and the reading
  // message refuse it.
  wrong.cbSize = 84;
  EXPECT_FALSE(SendMessageA(edit_, EM_SETCHARFORMAT, SCF_ALL, LPARAM(&wrong)));
  EXPECT_EQ(SendMessageA(edit_, EM_GETCHARFORMAT, SCF_SELECTION, LPARAM(&wrong)), 0);
  SnapshotWindow(parent_, "rich_edit_character_formats");
}

TEST_F(RichEditTest, ParagraphFormatsApplyToEveryParagraphTheSelectionTouches) {
  SetWindowTextA(edit_, "一\r\n二\r\n三");
  // The paragraphs start at 0, 4 and 8. The selection touches the first only at its paragraph end
  // and covers half of the character in the second, which is enough to format both; the third
  // stays as it was.
  SelectRange(edit_, 2, 5);  // the end of the first paragraph and the second
  PARAFORMAT p{};
  p.cbSize = sizeof p;
  p.dwMask = PFM_ALIGNMENT | PFM_STARTINDENT | PFM_OFFSET | PFM_TABSTOPS;
  p.wAlignment = PFA_CENTER;
  p.dxStartIndent = 284;
  p.dxOffset = 284;
  p.cTabCount = 2;
  p.rgxTabs[0] = 568;
  p.rgxTabs[1] = 1136;
  EXPECT_TRUE(SendMessageA(edit_, EM_SETPARAFORMAT, 0, LPARAM(&p)));
  EXPECT_EQ(ParaFormatAt(edit_, 0).wAlignment, PFA_CENTER);
  EXPECT_EQ(ParaFormatAt(edit_, 8).wAlignment, PFA_LEFT);
  PARAFORMAT second = ParaFormatAt(edit_, 4);
  EXPECT_EQ(second.wAlignment, PFA_CENTER);
  EXPECT_EQ(second.dxStartIndent, 284);
  EXPECT_EQ(second.dxOffset, 284);
  EXPECT_EQ(second.cTabCount, 2);
  EXPECT_EQ(second.rgxTabs[1], 1136);
  // PFM_OFFSETINDENT moves the start indent; a mixed selection masks what differs.
  SelectRange(edit_, 4, 4);
  PARAFORMAT more{};
  more.cbSize = sizeof more;
  more.dwMask = PFM_STARTINDENT | PFM_OFFSETINDENT;
  more.dxStartIndent = 100;
  SendMessageA(edit_, EM_SETPARAFORMAT, 0, LPARAM(&more));
  // With PFM_OFFSETINDENT the value is added instead of set: 284 + 100 = 384.
  EXPECT_EQ(ParaFormatAt(edit_, 4).dxStartIndent, 384);
  SelectRange(edit_, 0, -1);
  PARAFORMAT all{};
  all.cbSize = sizeof all;
  DWORD mask = DWORD(SendMessageA(edit_, EM_GETPARAFORMAT, 0, LPARAM(&all)));
  // The start indents are now 284, 384 and 0 and the third paragraph is still left-aligned, so
  // both bits are missing. No right indent was ever set, so that bit stays.
  EXPECT_EQ(mask & (PFM_ALIGNMENT | PFM_STARTINDENT), 0u);
  EXPECT_EQ(mask & PFM_RIGHTINDENT, PFM_RIGHTINDENT);
  all.cbSize = 12;
  EXPECT_FALSE(SendMessageA(edit_, EM_SETPARAFORMAT, 0, LPARAM(&all)));
}

TEST_F(RichEditTest, FindingWorksInBytesForwardBackwardByCaseAndByWord) {
  SetWindowTextA(edit_, "メモ帳 memo MEMO memos\r\nメモ");
  struct Case {
    const char* what;
    WPARAM flags;
    CHARRANGE range;
    LONG at;
    LONG end;
  };
  // Expected positions follow from the bytes: "memo" starts at 7, "MEMO" at 12, "memos" at 17, the
  // paragraph end at 22 and the last word at 24. A match must lie wholly inside the range, so a
  // search from 2 to 20 finds nothing. A backward search has its range reversed and no FR_DOWN.
  const Case cases[] = {
      {"memo", FR_DOWN | FR_MATCHCASE, {0, -1}, 7, 11},
      {"MEMO", FR_DOWN | FR_MATCHCASE, {0, -1}, 12, 16},
      {"memo", FR_DOWN, {8, -1}, 12, 16},  // without FR_MATCHCASE "MEMO" matches
      {"memo", FR_DOWN | FR_MATCHCASE | FR_WHOLEWORD, {12, -1}, -1, -1},  // "memos" is not the word
      {"メモ", FR_DOWN, {1, -1}, 24, 28},                                  // after the paragraph end
      {"メモ", FR_DOWN, {0, 20}, 0, 4},
      {"メモ", FR_DOWN, {2, 20}, -1, -1},
      {"memo", FR_MATCHCASE, {28, 0}, 17, 21},  // backwards from the end
      {"\r\nメ", FR_DOWN, {0, -1}, 22, 26},
      {"", FR_DOWN, {0, -1}, -1, -1},
  };
  for (const Case& c : cases) {
    // The found range starts at -5, a value no search gives, so a right answer must have been
    // written by the message.
    FINDTEXTEXA find{c.range, c.what, {-5, -5}};
    LONG at = LONG(SendMessageA(edit_, EM_FINDTEXTEX, c.flags, LPARAM(&find)));
    EXPECT_EQ(at, c.at) << c.what << " from " << c.range.cpMin;
    if (c.at >= 0) {
      EXPECT_EQ(find.chrgText.cpMin, c.at);
      EXPECT_EQ(find.chrgText.cpMax, c.end);
    }
  }
  FINDTEXTA plain{{0, -1}, "帳"};
  EXPECT_EQ(SendMessageA(edit_, EM_FINDTEXT, FR_DOWN, LPARAM(&plain)), 4);
}

TEST_F(RichEditTest, UndoTakesBackEditsAndFormatsUntilTheBufferIsEmptied) {
  SetWindowTextA(edit_, "abc");
  EXPECT_FALSE(SendMessageA(edit_, EM_CANUNDO, 0, 0));  // new text has nothing to undo
  SelectRange(edit_, 3, 3);
  SendMessageA(edit_, WM_CHAR, 'd', 1);
  SelectRange(edit_, 0, 1);
  CHARFORMATA bold = Format(CFM_BOLD, CFE_BOLD);
  SendMessageA(edit_, EM_SETCHARFORMAT, SCF_SELECTION, LPARAM(&bold));
  EXPECT_TRUE(SendMessageA(edit_, EM_CANUNDO, 0, 0));
  // Undo goes from the newest step to the oldest: first the bold, then the typed "d".
  EXPECT_TRUE(SendMessageA(edit_, EM_UNDO, 0, 0));
  EXPECT_EQ(CharFormatOf(edit_, 0, 1).dwEffects & CFE_BOLD, 0u);
  EXPECT_TRUE(SendMessageA(edit_, EM_UNDO, 0, 0));
  EXPECT_EQ(TextOf(edit_), "abc");
  EXPECT_TRUE(SendMessageA(edit_, EM_CANREDO, 0, 0));
  // One redo brings back only the typing; the bold would take a second one.
  EXPECT_TRUE(SendMessageA(edit_, EM_REDO, 0, 0));
  EXPECT_EQ(TextOf(edit_), "abcd");
  SendMessageA(edit_, EM_EMPTYUNDOBUFFER, 0, 0);
  EXPECT_FALSE(SendMessageA(edit_, EM_CANUNDO, 0, 0));
  EXPECT_FALSE(SendMessageA(edit_, EM_UNDO, 0, 0));
}

TEST_F(RichEditTest, CopyPutsTextAndRtfOnTheClipboardAndPasteKeepsTheFormats) {
  StreamInString(edit_, SF_RTF, "{\\rtf1 普通\\b 太字\\b0 普通}");
  SelectRange(edit_, 2, 8);
  SendMessageA(edit_, WM_COPY, 0, 0);
  // RTF has no fixed clipboard number. Registering the same name gives the same number throughout
  // the session, so this finds what the control has put there.
  UINT rtf = RegisterClipboardFormatA(CF_RTF);
  ASSERT_TRUE(OpenClipboard(parent_));
  HANDLE text = GetClipboardData(CF_TEXT);
  ASSERT_NE(text, 0u);
  // The memory belongs to the clipboard: it is locked to be read and unlocked again, but not
  // freed.
  EXPECT_STREQ(static_cast<const char*>(GlobalLock(text)), "通太字");
  GlobalUnlock(text);
  EXPECT_TRUE(IsClipboardFormatAvailable(rtf));
  // The clipboard must be closed before the other control can open it to paste.
  CloseClipboard();
  HWND other = MakeRichEdit(parent_, 1301, 10, 130, 400, 100);
  EXPECT_TRUE(SendMessageA(other, EM_CANPASTE, 0, 0));
  SendMessageA(other, WM_PASTE, 0, 0);
  EXPECT_EQ(TextOf(other), "通太字");
  // The copied part began with one plain character, followed by two bold ones at 2 to 6.
  EXPECT_EQ(CharFormatOf(other, 0, 2).dwEffects & CFE_BOLD, 0u);
  EXPECT_EQ(CharFormatOf(other, 2, 6).dwEffects & CFE_BOLD, CFE_BOLD);
  // Pasting as text only takes the text in the format at the caret.
  SetWindowTextA(other, "");
  SendMessageA(other, EM_PASTESPECIAL, CF_TEXT, 0);
  EXPECT_EQ(TextOf(other), "通太字");
  EXPECT_EQ(CharFormatOf(other, 2, 6).dwEffects & CFE_BOLD, 0u);
  // Cut takes the text away; a read-only control copies but keeps its text.
  SelectRange(edit_, 0, 2);
  SendMessageA(edit_, WM_CUT, 0, 0);
  // Cutting the first two bytes removes one character and puts it on the clipboard in place of the
  // earlier copy.
  EXPECT_EQ(TextOf(edit_), "通太字普通");
  SendMessageA(edit_, EM_SETREADONLY, TRUE, 0);
  SelectRange(edit_, 0, 2);
  SendMessageA(edit_, WM_CUT, 0, 0);
  SendMessageA(edit_, WM_PASTE, 0, 0);
  EXPECT_EQ(TextOf(edit_), "通太字普通");
  // There is still text on the clipboard; the answer is no because the control is read-only.
  EXPECT_FALSE(SendMessageA(edit_, EM_CANPASTE, 0, 0));
}

TEST_F(RichEditTest, TheFontOfWmSetFontBecomesTheFormatOfTheText) {
  SetWindowTextA(edit_, "文字");
  HFONT font = CreateFontA(-24, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, 128, 0, 0, 0, 0x31, "ＭＳ ゴシック");
  SendMessageA(edit_, WM_SETFONT, WPARAM(font), TRUE);
  // The text was there before the font was set, so this proves that existing characters take on
  // the new format too.
  CHARFORMATA got = CharFormatOf(edit_, 0, 4);
  EXPECT_STREQ(got.szFaceName, "ＭＳ ゴシック");
  // A negative height in CreateFontA is the character height in pixels: 24 * 1440 / 96 = 360
  // twips, or 18 points.
  EXPECT_EQ(got.yHeight, 360);  // 24 pixels at 96 dots per inch
  EXPECT_EQ(got.dwEffects & (CFE_BOLD | CFE_ITALIC), CFE_BOLD | CFE_ITALIC);
  EXPECT_EQ(got.bPitchAndFamily, 0x31);
  DeleteObject(font);
}

}  // namespace
