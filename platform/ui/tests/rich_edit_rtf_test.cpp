// Proves that RTF read into the rich edit, shown, written out and read back keeps its text and
// formatting, and that damaged or hostile RTF is refused without touching the control.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/metafile_records.h"
#include "platform/ui/rich_edit.h"
#include "platform/ui/tests/metafile_builder.h"
#include "platform/ui/tests/rich_edit_helpers.h"
#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"

namespace {

// Reads RTF into rich edit controls and proves two things: good documents survive a round trip,
// and damaged ones change nothing. RoundTrips supplies documents with their expected text and a
// check function. The main test reads each into one control, checks it, streams it out, reads the
// result into a second control and runs the same check there, so a loss in reading or in writing
// shows. The other tests feed broken or cut-off RTF to a control of known content. Hex and the
// picture builders produce the picture data that the documents embed.
std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 0xF];
  }
  return out;
}

// A 2 by 2 DIB, 24 bits: red and blue above, green and white below.
std::string TinyDib() {
  // Forty zero bytes are a BITMAPINFOHEADER in which the fields not set below, such as compression
  // and image size, keep zero, a valid value for an uncompressed bitmap.
  std::string dib(40, '\0');
  // Writes little-endian whatever the host's byte order: put32(0, 40) stores 28 00 00 00 in hex.
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) dib[at + i] = char((v >> (8 * i)) & 0xFF);
  };
  put32(0, 40);
  put32(4, 2);
  put32(8, 2);
  // Planes and bits per pixel are 16-bit fields at offsets 12 and 14; their high bytes are already
  // zero.
  dib[12] = 1;
  dib[14] = 24;
  // Rows bottom-up, blue-green-red, each padded to 8 bytes.
  dib += std::string("\x00\xFF\x00\xFF\xFF\xFF\x00\x00", 8);
  // The explicit length is needed because the row holds zero bytes, at which a plain C string
  // would end. Two pixels take 6 bytes, padding makes 8, so the bitmap is 40 + 2 * 8 = 56 bytes.
  dib += std::string("\x00\x00\xFF\xFF\x00\x00\x00\x00", 8);
  return dib;
}

// The format expected of the bytes from `from` up to but not including `to`. The height is in
// twips, 20 to the point, while \fs counts half points: \fs32 is 16 points, so 320.
struct Effects {
  LONG from, to;
  const char* face;
  LONG height;
  DWORD effects;  // CFE_BOLD, CFE_ITALIC, CFE_UNDERLINE, CFE_STRIKEOUT, CFE_AUTOCOLOR
  COLORREF color;
};

void ExpectChars(HWND edit, const Effects& e) {
  CHARFORMATA f = CharFormatOf(edit, e.from, e.to);
  constexpr DWORD kCompared = CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT | CFE_AUTOCOLOR;
  SCOPED_TRACE(std::to_string(e.from) + ".." + std::to_string(e.to));
  // A mask bit is set only when the whole range shares that attribute. A range that reaches one
  // character too far fails here, before the values below could mislead.
  EXPECT_EQ(f.dwMask & (CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_ITALIC | CFM_COLOR),
            CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_ITALIC | CFM_COLOR);  // the range agrees
  EXPECT_STREQ(f.szFaceName, e.face);
  EXPECT_EQ(f.yHeight, e.height);
  EXPECT_EQ(f.dwEffects & kCompared, e.effects);
  // An automatic colour comes from the system, so the colour field is compared only for text with
  // a colour of its own; the other rows just pass 0.
  if (!(e.effects & CFE_AUTOCOLOR)) {
    EXPECT_EQ(f.crTextColor, e.color);
  }
}

// One document of the round trip. The name also goes into the snapshot's name. The check runs on
// both controls, and on the first one before it is written out, so it must leave text and formats
// as it found them.
struct RoundTrip {
  const char* name;
  std::string rtf;
  std::string text;
  std::function<void(HWND)> check;
};

// A metafile of a red square, 1 inch by 1 inch.
std::string RedSquareMetafile() {
  // The drawing has a window of 100 by 100 units which the rectangle fills, so the whole picture
  // turns red at whatever size it is played.
  WmfBuilder w;
  w.Objects(1);
  w.Add(META_SETWINDOWORG, {0, 0});
  w.Add(META_SETWINDOWEXT, {100, 100});
  // The colour is passed as two words, low word first: 0x00FF and 0x0000 make RGB(255, 0, 0). The
  // brush takes the first object slot, which is why index 0 is selected next.
  w.Add(META_CREATEBRUSHINDIRECT, {int(BS_SOLID), 0x00FF, 0x0000, 0});
  w.Add(META_SELECTOBJECT, {0});
  w.Add(META_RECTANGLE, {100, 100, 0, 0});  // bottom, right, top, left
  Bytes bytes = w.Build();
  return std::string(bytes.begin(), bytes.end());
}

// The order matters: the test of broken bytes takes the first entry and the one at index 3, the
// pictures. Put new cases at the end.
std::vector<RoundTrip> RoundTrips() {
  // The checks run after this function has returned, so the lambda that needs these digits
  // captures them by value.
  const std::string dib = Hex(TinyDib());
  const std::string metafile = Hex(RedSquareMetafile());
  return {
      {"japanese_formats",
       "{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset128 "
       "\\'82\\'6c\\'82\\'72 \\'82\\'6f\\'83\\'53\\'83\\'56\\'83\\'62\\'83\\'4e;}"
       "{\\f1\\froman\\fprq1\\fcharset128 ＭＳ 明朝;}{\\f2\\fswiss\\fcharset0 Arial;}}\r\n"
       "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}\r\n"
       "\\pard\\qc\\f1\\fs32\\b 議事録\\b0\\par\r\n"
       "\\pard\\li567\\fi-283\\ri200\\tx1134\\tx2268\\f0\\fs20 \\cf1 赤い\\cf0 文字と\\i 斜体\\i0\\tab\\ul "
       "下線\\ulnone\\tab\\strike 取消\\strike0\\par\r\n"
       "\\pard\\qr\\f2\\fs24\\cf2 Arial \\'82\\'a0\\up6 up\\up0\\par\r\n"
       "\\pard 最後の行}",
       "議事録\r\n赤い文字と斜体\t下線\t取消\r\nArial あup\r\n最後の行",
       [](HWND e) {
         // Positions count bytes of code page 932. The three-character heading takes 0 to 6 and
         // its paragraph end 6 to 8, so the second paragraph starts at 8.
         ExpectChars(e, {0, 6, "ＭＳ 明朝", 320, CFE_BOLD | CFE_AUTOCOLOR, 0});
         EXPECT_EQ(ParaFormatAt(e, 0).wAlignment, PFA_CENTER);
         ExpectChars(e, {8, 12, "ＭＳ Ｐゴシック", 200, 0, RGB(255, 0, 0)});
         ExpectChars(e, {18, 22, "ＭＳ Ｐゴシック", 200, CFE_ITALIC | CFE_AUTOCOLOR, 0});
         ExpectChars(e, {23, 27, "ＭＳ Ｐゴシック", 200, CFE_UNDERLINE | CFE_AUTOCOLOR, 0});
         ExpectChars(e, {28, 32, "ＭＳ Ｐゴシック", 200, CFE_STRIKEOUT | CFE_AUTOCOLOR, 0});
         PARAFORMAT p = ParaFormatAt(e, 8);
         // \li567 with \fi-283 starts the first line at 567 - 283 = 284; the offset of 283 brings
         // the following lines back to 567.
         EXPECT_EQ(p.dxStartIndent, 284);  // \li + \fi: where the first line starts
         EXPECT_EQ(p.dxOffset, 283);
         EXPECT_EQ(p.dxRightIndent, 200);
         ASSERT_EQ(p.cTabCount, 2);
         EXPECT_EQ(p.rgxTabs[1], 2268);
         CHARFORMATA f = CharFormatOf(e, 34, 39);
         EXPECT_STREQ(f.szFaceName, "Arial");
         EXPECT_EQ(f.bCharSet, 0);
         // FF_SWISS alone: the Arial entry has \fswiss but no \fprq, so the pitch stays at its
         // default of 0. The heading's font below has \froman and \fprq1, which give 0x10 | 0x01.
         EXPECT_EQ(f.bPitchAndFamily, 0x20);
         EXPECT_EQ(f.crTextColor, RGB(0, 0, 128));
         EXPECT_STREQ(CharFormatOf(e, 40, 42).szFaceName, "Arial");
         EXPECT_EQ(CharFormatOf(e, 42, 44).yOffset, 60);
         EXPECT_EQ(ParaFormatAt(e, 34).wAlignment, PFA_RIGHT);
         EXPECT_EQ(CharFormatOf(e, 0, 2).bPitchAndFamily, 0x11);
       }},
      {"unicode_and_code_pages",
       "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
       "{\\f1\\fnil\\fcharset128 \\'82\\'6c\\'82\\'72 \\'83\\'53\\'83\\'56\\'83\\'62\\'83\\'4e;}}"
       "\\f0 caf\\'e9 \\u8364? \\f1\\uc2\\u23665\\'8e\\'52 \\uc1\\u-10179?\\u-8704?}",
       "caf? ? 山 ?",  // what code page 932 lacks reads as "?"
       [](HWND e) {
         // Each "?" in the text is one byte, so the Japanese character stands at 7 to 9. The
         // surrogate pair at the end shows as a single "?".
         EXPECT_STREQ(CharFormatOf(e, 0, 4).szFaceName, "Arial");
         EXPECT_STREQ(CharFormatOf(e, 7, 9).szFaceName, "ＭＳ ゴシック");
         // RTF keeps them: the written document says them with \u.
         std::string rtf = StreamOutString(e, SF_RTF);
         EXPECT_NE(rtf.find("caf\\u233?"), std::string::npos);
         EXPECT_NE(rtf.find("\\u8364?"), std::string::npos);
         EXPECT_NE(rtf.find("\\u-10179?\\u-8704?"), std::string::npos);
         EXPECT_NE(rtf.find("\\'8e\\'52"), std::string::npos);
       }},
      {"raw_bytes_escapes_and_breaks",
       "{\\rtf1\\ansi 山田\\{太郎\\}\\\\ x\\tab y\\line z\\par\\par end}",
       "山田{太郎}\\ x\ty\r\nz\r\n\r\nend",
       [](HWND e) {
         // A line break inside a paragraph is not a new paragraph.
         SelectRange(e, 15, 15);
         PARAFORMAT p{};
         p.cbSize = sizeof p;
         p.dwMask = PFM_ALIGNMENT;
         p.wAlignment = PFA_CENTER;
         EXPECT_TRUE(SendMessageA(e, EM_SETPARAFORMAT, 0, LPARAM(&p)));
         EXPECT_EQ(ParaFormatAt(e, 0).wAlignment, PFA_CENTER);
         // Back to the left, since the first control is written out after this check and would
         // carry the centring into the copy.
         p.wAlignment = PFA_LEFT;
         SelectRange(e, 15, 15);
         SendMessageA(e, EM_SETPARAFORMAT, 0, LPARAM(&p));
       }},
      {"pictures",
       "{\\rtf1 before{\\pict\\dibitmap0\\picw2\\pich2\\picwgoal600\\pichgoal300 " + dib +
           "}after\\par{\\pict\\wmetafile8\\picw2000\\pich1000 0100090000}x}",
       "before after\r\n x",  // a picture counts one position
       [dib](HWND e) {
         // The bitmap is shown, at its goal size (40 by 20 pixels).
         SelectRange(e, 0, 0);
         // Nothing is selected, so no highlight changes the colours counted. Each pixel of the
         // bitmap grows to 20 by 10, about 200 pixels of red and as many of blue, so a limit of
         // 100 leaves room for scaling.
         WindowImage shown = RenderWindow(e);
         EXPECT_GT(shown.Count(RECT{0, 0, shown.width, shown.height}, RGB(255, 0, 0)), 100);
         EXPECT_GT(shown.Count(RECT{0, 0, shown.width, shown.height}, RGB(0, 0, 255)), 100);
         SelectRange(e, 6, 7);
         EXPECT_EQ(SendMessageA(e, EM_SELECTIONTYPE, 0, 0), SEL_OBJECT);
         std::string rtf = StreamOutString(e, SF_RTF);
         EXPECT_NE(rtf.find("{\\pict\\dibitmap0\\picw2\\pich2\\picwgoal600\\pichgoal300 " + dib + "}"),
                   std::string::npos);
         // Five bytes are less than a metafile header, yet the data must come back digit for
         // digit, whether or not it can be drawn.
         EXPECT_NE(rtf.find("{\\pict\\wmetafile8\\picw2000\\pich1000 0100090000}"), std::string::npos);
         EXPECT_EQ(StreamOutString(e, SF_RTFNOOBJS).find("\\pict"), std::string::npos);
       }},
      {"metafile_picture",
       "{\\rtf1 wmf{\\pict\\wmetafile8\\picw2540\\pich2540\\picwgoal720\\pichgoal720 " + metafile + "}end}",
       "wmf end",
       [](HWND e) {
         SelectRange(e, 0, 0);
         WindowImage shown = RenderWindow(e);
         // Played at its goal size of half an inch: 48 by 48 pixels of red, less the frame.
         EXPECT_GT(shown.Count(RECT{0, 0, shown.width, shown.height}, RGB(255, 0, 0)), 1800);
       }},
      {"embedded_object",
       "{\\rtf1 a{\\object\\objemb{\\*\\objclass Paint.Picture}\\objw100\\objh100{\\*\\objdata 0102abcd}"
       "{\\result{\\pict\\dibitmap0\\picwgoal300\\pichgoal300 " + dib + "}}}b}",
       "a b",
       [](HWND e) {
         std::string rtf = StreamOutString(e, SF_RTF);
         // Class name, size and data must be written back unchanged, although the object counts
         // just one position in the text.
         EXPECT_NE(rtf.find("{\\object\\objemb{\\*\\objclass Paint.Picture}\\objw100\\objh100{\\*\\objdata 0102abcd}"),
                   std::string::npos);
       }},
      {"groups_and_skipped_destinations",
       "{\\rtf1{\\*\\generator Test;}{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}"
       "{\\b bold {\\i both} bold}{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}} plain\\par"
       "\\pard\\li200\\fi-100 ind}",
       "bold both boldlink plain\r\nind",
       [](HWND e) {
         const char* face = "ＭＳ Ｐゴシック";
         // The end of a group brings back the format from before it: "both" adds italic to the
         // bold around it, and "plain" has neither.
         ExpectChars(e, {0, 4, face, 200, CFE_BOLD | CFE_AUTOCOLOR, 0});
         ExpectChars(e, {5, 9, face, 200, CFE_BOLD | CFE_ITALIC | CFE_AUTOCOLOR, 0});
         ExpectChars(e, {20, 24, face, 200, CFE_AUTOCOLOR, 0});
         PARAFORMAT p = ParaFormatAt(e, 26);
         EXPECT_EQ(p.dxStartIndent, 100);
         EXPECT_EQ(p.dxOffset, 100);
       }},
      {"numbers_kept_in_range",
       "{\\rtf1 \\fs99999 big\\fs0 zero\\cf7 nocolour\\f9 nofont\\li-99999999 x}",
       "bigzeronocolournofontx",
       [](HWND e) {
         // 99999 half points are cut down to the limit, 1638 * 20 = 32760 twips, and the document
         // is still accepted. A colour or font number without a table entry falls back to the
         // default in the same way.
         EXPECT_EQ(CharFormatOf(e, 0, 3).yHeight, 32760);  // 1638 points at most
         EXPECT_EQ(CharFormatOf(e, 3, 7).yHeight, 32760);  // \fs0 changes nothing
         EXPECT_NE(CharFormatOf(e, 7, 15).dwEffects & CFE_AUTOCOLOR, 0u);
         EXPECT_STREQ(CharFormatOf(e, 15, 21).szFaceName, "ＭＳ Ｐゴシック");
       }},
  };
}

class RichEditRtfTest : public testing::Test {
 protected:
  // High enough for the two controls of a round trip, one from 5 to 205 and the other from 210 to
  // 410, so that one snapshot shows both.
  void SetUp() override { parent_ = MakeTopLevel(640, 420); }
  void TearDown() override { ResetTestWindows(); }
  HWND parent_ = 0;
};

TEST_F(RichEditRtfTest, DocumentsReadShownWrittenAndReadBackKeepTextAndFormats) {
  for (const RoundTrip& c : RoundTrips()) {
    SCOPED_TRACE(c.name);
    HWND first = MakeRichEdit(parent_, 1, 5, 5, 630, 200);
    HWND second = MakeRichEdit(parent_, 2, 5, 210, 630, 200);
    // Starts at 1 so that the 0 expected below proves the read has set it.
    DWORD error = 1;
    EXPECT_EQ(StreamInString(first, SF_RTF, c.rtf, &error), LRESULT(c.rtf.size()));
    EXPECT_EQ(error, 0u);
    EXPECT_EQ(TextOf(first), c.text);
    c.check(first);
    std::string written = StreamOutString(first, SF_RTF);
    EXPECT_EQ(StreamInString(second, SF_RTF, written, &error), LRESULT(written.size()));
    EXPECT_EQ(error, 0u);
    std::string difference;
    // Compares the two controls with each other, which also finds differences in ranges that the
    // case's own check does not look at.
    EXPECT_TRUE(SameTextAndFormats(first, second, &difference)) << difference;
    c.check(second);
    EXPECT_EQ(StreamOutString(second, SF_RTF), written);  // writing again changes nothing
    // The checks leave selections behind; they are cleared so that the snapshot shows the formats
    // without highlighting.
    SelectRange(first, 0, 0);
    SelectRange(second, 0, 0);
    SnapshotWindow(parent_, std::string("rich_edit_round_trip_") + c.name);
    DestroyWindow(first);
    DestroyWindow(second);
  }
}

TEST_F(RichEditRtfTest, DamagedOrHostileRtfIsRefusedAndTheTextStays) {
  // The braces balance, so the depth alone is the reason for refusal.
  const std::string deep = "{\\rtf1 " + std::string(1000, '{') + "x" + std::string(1000, '}') + "}";
  struct Damage {
    const char* what;
    std::string rtf;
  };
  // Each entry breaks one rule. A number that can be stored but is too large for its property,
  // such as \fs99999 in the table above, is limited instead; here the number itself cannot be
  // taken, as -2147483649 is one below the lowest 32-bit value.
  const Damage damages[] = {
      {"groups nested a thousand deep", deep},
      {"a number of eleven digits", "{\\rtf1 \\fs12345678901 x}"},
      {"a number past 32 bits", "{\\rtf1 \\li-2147483649 x}"},
      {"a hex pair cut off by the end", "{\\rtf1 abc\\'4"},
      {"a hex pair of no hex", "{\\rtf1 abc\\'zz}"},
      {"picture hex of odd length", "{\\rtf1 {\\pict\\dibitmap0 abc}}"},
      {"picture data that is not hex", "{\\rtf1 {\\pict\\pngblip 12zz}}"},
      {"\\bin longer than the data", "{\\rtf1 {\\pict\\pngblip\\bin999 ab}}"},
      {"\\bin of a negative length", "{\\rtf1 {\\pict\\pngblip\\bin-5 ab}}"},
      {"a control word of 40 letters", "{\\rtf1 \\" + std::string(40, 'a') + " x}"},
      {"\\u out of range", "{\\rtf1 \\u99999 x}"},
      {"a minus sign without digits", "{\\rtf1 \\li- x}"},
  };
  HWND edit = MakeRichEdit(parent_, 1, 5, 5, 300, 100);
  StreamInString(edit, SF_RTF, "{\\rtf1 元の\\b 文書}");
  // A successful read of a whole document clears the modified flag. Setting it first shows that a
  // refused one leaves it alone.
  SendMessageA(edit, EM_SETMODIFY, TRUE, 0);
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    DWORD error = 0;
    EXPECT_EQ(StreamInString(edit, SF_RTF, d.rtf, &error), 0);
    EXPECT_EQ(error, kStreamDamagedRtf);
    EXPECT_EQ(TextOf(edit), "元の文書");
    EXPECT_NE(CharFormatOf(edit, 4, 8).dwEffects & CFE_BOLD, 0u);
    EXPECT_TRUE(SendMessageA(edit, EM_GETMODIFY, 0, 0));
    // Into a selection the same.
    SelectRange(edit, 2, 2);
    // The caret stands between the first two characters, so anything inserted before the damage
    // was found would split the text.
    EXPECT_EQ(StreamInString(edit, SF_RTF | SFF_SELECTION, d.rtf, &error), 0);
    EXPECT_EQ(TextOf(edit), "元の文書");
  }
}

TEST_F(RichEditRtfTest, ADocumentCutOffBeforeItsBracesIsReadAsFarAsItGoes) {
  HWND edit = MakeRichEdit(parent_, 1, 5, 5, 300, 100);
  DWORD error = 1;
  // Missing closing braces are tolerated, unlike a hex pair cut in half, which is refused.
  EXPECT_GT(StreamInString(edit, SF_RTF, "{\\rtf1 {\\b bold\\par next", &error), 0);
  EXPECT_EQ(error, 0u);
  EXPECT_EQ(TextOf(edit), "bold\r\nnext");
  EXPECT_NE(CharFormatOf(edit, 0, 4).dwEffects & CFE_BOLD, 0u);
  // A picture cut off is written back as a whole group.
  std::string dib = Hex(TinyDib());
  EXPECT_GT(StreamInString(edit, SF_RTF, "{\\rtf1 a{\\pict\\dibitmap0\\picwgoal300\\pichgoal300 " + dib, &error), 0);
  std::string rtf = StreamOutString(edit, SF_RTF);
  HWND again = MakeRichEdit(parent_, 2, 5, 110, 300, 100);
  EXPECT_GT(StreamInString(again, SF_RTF, rtf, &error), 0);
  EXPECT_EQ(error, 0u);
  // The second control reads the document without an error only if the writer closed the picture's
  // group; the picture then counts as the one space after "a".
  EXPECT_EQ(TextOf(again), "a ");
}

// Every cut and every broken byte of a document gives either a document or a refusal: never
// a crash, a read outside the data or a half-changed control.
TEST_F(RichEditRtfTest, EveryPrefixAndEveryBrokenByteOfADocumentIsReadOrRefused) {
  const std::string document = RoundTrips().front().rtf;
  const std::string pictures = RoundTrips()[3].rtf;
  HWND edit = MakeRichEdit(parent_, 1, 5, 5, 300, 100);
  int refused = 0;
  auto attempt = [&](const std::string& rtf) {
    // A fresh known text before each attempt keeps an earlier success from hiding a change made by
    // a later refusal.
    StreamInString(edit, SF_TEXT, "前");
    DWORD error = 0;
    LRESULT read = StreamInString(edit, SF_RTF, rtf, &error);
    if (read == 0) {
      ++refused;
      EXPECT_EQ(error, kStreamDamagedRtf) << rtf;
      EXPECT_EQ(TextOf(edit), "前") << rtf;
    } else {
      EXPECT_EQ(error, 0u) << rtf;
      // An accepted document must be consumed to its last byte, also when the braces close early
      // and other bytes follow.
      EXPECT_EQ(read, LRESULT(rtf.size()));
    }
  };
  for (const std::string& source : {document, pictures}) {
    // Prefixes run from one byte to one short of the whole document.
    for (size_t n = 1; n < source.size(); ++n) attempt(source.substr(0, n));
    for (size_t i = 0; i < source.size(); ++i) {
      // Characters with a meaning in RTF: braces change the grouping, the backslash and the quote
      // make or break control words and hex pairs, the minus and the digit alter numbers. Where
      // the byte already has that value, the document goes in undamaged.
      for (char broken : {'{', '}', '\\', '\'', '-', '9'}) {
        std::string damaged = source;
        damaged[i] = broken;
        attempt(damaged);
      }
    }
  }
  // Without one refusal the branch that checks for unchanged text would never have run.
  EXPECT_GT(refused, 0);
}

}  // namespace
