/*
 * Checks a clipboard whose contents and registered format numbers live in files under the runtime
 * folder, so that several processes can share them. Most tests write through OpenClipboard,
 * EmptyClipboard, SetClipboardData and CloseClipboard and then read in a new open and close,
 * because what counts is what outlives the close. Some talk to a helper process in one-line
 * commands and answers, with binary data as hexadecimal. Others write damaged store or registry
 * files directly, or turn on sharing with the desktop's clipboard and compare the text on both
 * sides. Japanese literals are bytes in code page 932, which matters wherever a test counts bytes
 * or converts to UTF-8.
 */
#include "platform/ui/clipboard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "platform/base/folders.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"
#include "platform/ui/clipboard_store.h"
#include "platform/ui/desktop_clipboard.h"
#include "platform/ui/dib.h"
#include "platform/ui/gdi_objects.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/tests/clipboard_bytes.h"
#include "platform/ui/tests/test_window.h"
#include "testsupport/child_process.h"
#include "testsupport/scoped_variables.h"
#include "testsupport/scratch_folder.h"

namespace {

// Makes a movable block holding exactly these bytes, with no terminator added. The caller owns it
// until SetClipboardData accepts it; after a refusal the caller still has to free it.
HGLOBAL Block(const std::string& bytes) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, bytes.size());
  std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  return block;
}

// Copies as many bytes as GlobalSize reports, zeros included, so comparisons with it also check
// that the block has the exact length. The block is only locked and unlocked, never freed: it
// stays with its owner.
std::string BytesOf(HANDLE block) {
  auto* data = static_cast<const char*>(GlobalLock(block));
  std::string bytes(data, GlobalSize(block));
  GlobalUnlock(block);
  return bytes;
}

// The bytes of the clipboard's block of a format, opened and closed around the read; empty
// without one.
std::string ClipboardBytes(UINT format) {
  // A marker instead of an empty string, so that a clipboard left open by mistake is not taken for
  // a missing format.
  if (!OpenClipboard(0)) return "(busy)";
  HANDLE block = GetClipboardData(format);
  // The copy is made before the close, since the block belongs to the clipboard and not to the
  // reader.
  std::string bytes = block != 0 ? BytesOf(block) : std::string();
  CloseClipboard();
  return bytes;
}

// Every byte value, more than once, as an address record is long.
std::string Record() {
  std::string bytes(2468, '\0');
  // As 7 is odd, i * 7 runs through all 256 byte values in each stretch of 256, and i / 256 shifts
  // the next stretch by one: byte 0 is 0, byte 256 is 1792 + 1, which is 1 as a char. A stretch
  // that was dropped or repeated would therefore show.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 7 + i / 256);
  return bytes;
}

// Text as CF_TEXT holds it: the count of strlen + 1 takes the terminating zero into the string, so
// it becomes part of the block and of every comparison.
std::string Text(const char* text) { return std::string(text, std::strlen(text) + 1); }

// Base of all the tests here. It undoes the process-wide state a test may leave behind: desktop
// sharing and the windows.
class ClipboardTest : public testing::Test {
 protected:
  void TearDown() override {
    // Done here and not at the end of the tests that turn sharing on, because a failed ASSERT
    // leaves a test early and the next one would then run with sharing still on.
    SetDesktopClipboardShared(false);
    ResetTestWindows();
  }
  // For a test that counts on the numbers of a registry nobody has used yet: the runtime
  // folder of the test program is shared by all its tests, so this one gets its own until it
  // ends. Its windows would stay in the program's folder, so such a test makes none.
  void UseFreshRuntimeFolder(ScopedVariables& variables, const ScratchFolder& folder) {
    // The caller owns the variables object, so the setting belongs to the caller's scope and not
    // to the fixture's.
    variables.Set("VRN_RUNTIME_DIR", folder.Path("runtime").c_str());
  }

  ScratchFolder scratch_;
};

// Adds a second process that uses the same clipboard. The helper answers each command with one
// line, which lets a test order the steps of the two processes exactly.
class ClipboardPeerTest : public ClipboardTest {
 protected:
  void SetUp() override {
    // The helper is started by the member's initialiser, before SetUp runs. Waiting for its
    // "ready" keeps that line from being read as the answer to the first command.
    ASSERT_TRUE(peer_.started());
    ASSERT_EQ(peer_.ReadLine(), "ready");
  }
  // Writes one line and reads one line. If an earlier answer were left unread, every later Ask
  // would get the answer to the command before it.
  std::string Ask(const std::string& line) {
    peer_.WriteLine(line);
    return peer_.ReadLine();
  }

  ChildProcess peer_{"platform_ui_helper", {"clipboard_peer"}};
};

TEST_F(ClipboardTest, RegisteredFormatsAreNumberedByNameIgnoringCase) {
  ScopedVariables variables;
  UseFreshRuntimeFolder(variables, scratch_);
  UINT address = RegisterClipboardFormatA("CF_VRNADRS4");
  UINT history = RegisterClipboardFormatA("CF_VRNREKI4");
  EXPECT_GE(address, 0xC000u);
  EXPECT_GE(history, 0xC000u);
  EXPECT_NE(address, history);
  EXPECT_EQ(RegisterClipboardFormatA("cf_vrnadrs4"), address);
  // The number directly after history shows that looking up the first name in lower case used none
  // up. This holds only in a registry of the test's own: in a shared one the name could already
  // have a number, or other names could lie between.
  EXPECT_EQ(RegisterClipboardFormatA("Rich Text Format"), history + 1);

  EXPECT_EQ(RegisterClipboardFormatA(""), 0u);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  // The longest name allowed has 255 bytes: 256 are refused and 255 get a number.
  EXPECT_EQ(RegisterClipboardFormatA(std::string(256, 'x').c_str()), 0u);
  EXPECT_NE(RegisterClipboardFormatA(std::string(255, 'x').c_str()), 0u);
}

TEST_F(ClipboardTest, TheClipboardOwnsWhatIsSetAndHandsOutItsOwnBlocks) {
  UINT memo = RegisterClipboardFormatA("CF_VRNMEMO4");
  HGLOBAL kept = Block("before");
  // Setting data needs an open clipboard. The refusal must leave the block alone, or the
  // GlobalFree below would free it a second time.
  EXPECT_EQ(SetClipboardData(memo, kept), 0u);
  EXPECT_EQ(GetLastError(), ERROR_CLIPBOARD_NOT_OPEN);
  EXPECT_NE(GlobalFlags(kept), GMEM_INVALID_HANDLE);  // still the caller's
  GlobalFree(kept);

  ASSERT_TRUE(OpenClipboard(0));
  ASSERT_TRUE(EmptyClipboard());
  HGLOBAL first = Block("first");
  HGLOBAL second = Block("second");
  HGLOBAL text = Block(Text("予定"));
  // Success is reported by returning the very handle passed in, and from then on the block is the
  // clipboard's.
  EXPECT_EQ(SetClipboardData(memo, first), first);
  EXPECT_EQ(SetClipboardData(CF_TEXT, text), text);
  EXPECT_EQ(SetClipboardData(memo, second), second);
  EXPECT_EQ(GlobalFlags(first), GMEM_INVALID_HANDLE);  // the replaced block was freed
  EXPECT_EQ(GetClipboardData(memo), second);
  // The second block is already held under the memo format. Were it accepted here too, emptying
  // the clipboard would free it twice. The refusal leaves it where it was, as the read at the end
  // shows.
  EXPECT_EQ(SetClipboardData(CF_DIB, second), 0u);  // one block is not owned twice
  HGLOBAL bitmap = Block("bitmap");
  EXPECT_EQ(SetClipboardData(CF_BITMAP, bitmap), 0u);  // a bitmap handle cannot travel as bytes
  GlobalFree(bitmap);

  // Enumeration starts from 0 and continues from the format last returned. The memo format still
  // comes first although its block was replaced after the text was set: a replacement keeps the
  // format's place.
  EXPECT_EQ(EnumClipboardFormats(0), memo);
  EXPECT_EQ(EnumClipboardFormats(memo), CF_TEXT);
  EXPECT_EQ(EnumClipboardFormats(CF_TEXT), 0u);
  // The 0 that ends the enumeration is told from a failure only by the last error.
  EXPECT_EQ(GetLastError(), NO_ERROR);
  EXPECT_TRUE(CloseClipboard());
  EXPECT_EQ(GetClipboardData(memo), 0u);
  EXPECT_EQ(GetLastError(), ERROR_CLIPBOARD_NOT_OPEN);
  EXPECT_FALSE(CloseClipboard());

  // Counting formats and asking for one work without opening the clipboard; only taking the data
  // needs it open.
  EXPECT_EQ(CountClipboardFormats(), 2);
  EXPECT_TRUE(IsClipboardFormatAvailable(memo));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
  EXPECT_EQ(ClipboardBytes(memo), "second");
  EXPECT_EQ(ClipboardBytes(CF_TEXT), Text("予定"));
}

TEST_F(ClipboardTest, ABitmapIsOfferedFromTheDeviceIndependentOne) {
  // A 2 x 1 DIB at 24 bits: a red pixel and a blue one, the row padded to 8 bytes.
  std::string dib(sizeof(BITMAPINFOHEADER), '\0');
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = 2;
  header.biHeight = 1;
  header.biPlanes = 1;
  header.biBitCount = 24;
  std::memcpy(dib.data(), &header, sizeof header);
  // The length is given because the string starts with a zero. Pixels are stored blue, green, red,
  // so 00 00 FF is red and FF 00 00 is blue; two pixels take 6 bytes, and 2 more pad the row.
  dib += std::string("\x00\x00\xFF\xFF\x00\x00\x00\x00", 8);
  ASSERT_TRUE(OpenClipboard(0));
  ASSERT_TRUE(EmptyClipboard());
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
  ASSERT_NE(SetClipboardData(CF_DIB, Block(dib)), HANDLE(0));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
  // Nobody set CF_BITMAP: the clipboard makes the bitmap from the DIB when asked and keeps owning
  // it, so the test does not delete it.
  HBITMAP bitmap = HBITMAP(GetClipboardData(CF_BITMAP));
  ASSERT_NE(bitmap, HBITMAP(0));
  BITMAP description{};
  ASSERT_EQ(GetObjectA(bitmap, sizeof description, &description), int(sizeof description));
  EXPECT_EQ(description.bmWidth, 2);
  EXPECT_EQ(description.bmHeight, 1);
  BYTE bits[8] = {};
  ASSERT_EQ(GetBitmapBits(bitmap, sizeof bits, bits), 8);
  // The bitmap has 4 bytes a pixel, so the row of two fills all 8. Byte 2 is the red of the first
  // pixel and byte 4 the blue of the second; with 3 bytes a pixel, byte 4 would be the second
  // one's green, which is 0.
  EXPECT_EQ(bits[2], 0xFF);  // red
  EXPECT_EQ(bits[4], 0xFF);  // blue
  EXPECT_TRUE(CloseClipboard());
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
  // The bitmap was the clipboard's: emptying it deletes the bitmap.
  ASSERT_TRUE(OpenClipboard(0));
  ASSERT_TRUE(EmptyClipboard());
  // Type 0 means that the handle no longer names an object.
  EXPECT_EQ(GetObjectType(bitmap), 0u);
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
  EXPECT_TRUE(CloseClipboard());
}

TEST_F(ClipboardTest, TextAndRegisteredFormatsRoundTrip) {
  HWND owner = MakeTopLevel();
  UINT records = RegisterClipboardFormatA("VRN Address Records");
  EXPECT_GE(records, 0xC000u);
  EXPECT_EQ(RegisterClipboardFormatA("VRN Address Records"), records);
  ASSERT_TRUE(OpenClipboard(owner));
  ASSERT_TRUE(EmptyClipboard());
  EXPECT_NE(SetClipboardData(CF_TEXT, Block(std::string("住所録") + '\0')), 0u);
  // The zero as second byte would cut the data short if a registered format were handled as text.
  std::string binary("\x01\x00\x02\xFF", 4);
  EXPECT_NE(SetClipboardData(records, Block(binary)), 0u);
  CloseClipboard();
  // Ownership outlasts the close: the window that had the clipboard open when it was emptied stays
  // the owner until it is destroyed.
  EXPECT_EQ(GetClipboardOwner(), owner);
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_TRUE(IsClipboardFormatAvailable(records));
  ASSERT_TRUE(OpenClipboard(0));
  HANDLE text = GetClipboardData(CF_TEXT);
  ASSERT_NE(text, 0u);
  EXPECT_STREQ(static_cast<const char*>(GlobalLock(text)), "住所録");
  GlobalUnlock(text);
  EXPECT_EQ(BytesOf(GetClipboardData(records)), binary);
  // Registering a name gives it a number but puts nothing on the clipboard.
  EXPECT_EQ(GetClipboardData(RegisterClipboardFormatA("Other")), 0u);
  CloseClipboard();
  EXPECT_EQ(GetClipboardData(CF_TEXT), 0u);  // closed
  DestroyWindow(owner);
  EXPECT_EQ(GetClipboardOwner(), 0u);
}

TEST_F(ClipboardTest, EditsCopyAndPasteThroughIt) {
  HWND parent = MakeTopLevel();
  HWND from = CreateWindowExA(0, "Edit", "氏名と住所", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, parent, HMENU(1), 0, nullptr);
  HWND to = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE, 0, 30, 100, 20, parent, HMENU(2), 0, nullptr);
  // Positions count bytes: 0 to 4 covers the first two characters, of two bytes each. The cut
  // leaves the other three, and each paste goes in behind the one before.
  SendMessageA(from, EM_SETSEL, 0, 4);
  SendMessageA(from, WM_CUT, 0, 0);
  SendMessageA(to, WM_PASTE, 0, 0);
  SendMessageA(to, WM_PASTE, 0, 0);
  char text[32];
  GetWindowTextA(from, text, sizeof text);
  EXPECT_STREQ(text, "と住所");
  GetWindowTextA(to, text, sizeof text);
  EXPECT_STREQ(text, "氏名氏名");
}

TEST_F(ClipboardTest, ChangingATakenBlockInPlaceDoesNotChangeTheClipboard) {
  UINT todo = RegisterClipboardFormatA("CF_VRNTODO4");
  ASSERT_TRUE(OpenClipboard(0));
  EmptyClipboard();
  SetClipboardData(todo, Block("record"));
  CloseClipboard();

  ASSERT_TRUE(OpenClipboard(0));
  HANDLE block = GetClipboardData(todo);
  // Six bytes are the whole of "record". The read below opens the clipboard again and must get the
  // stored contents, not this altered block.
  std::memset(GlobalLock(block), 0, 6);  // a paste re-keys the record in the clipboard's block
  GlobalUnlock(block);
  CloseClipboard();
  EXPECT_EQ(ClipboardBytes(todo), "record");
}

TEST_F(ClipboardTest, SettingWithoutEmptyingKeepsTheOtherFormats) {
  UINT address = RegisterClipboardFormatA("CF_VRNADRS4");
  UINT memo = RegisterClipboardFormatA("CF_VRNMEMO4");
  ASSERT_TRUE(OpenClipboard(0));
  EmptyClipboard();
  SetClipboardData(address, Block("address"));
  CloseClipboard();
  ASSERT_TRUE(OpenClipboard(0));
  // With no EmptyClipboard in this session, the close must keep the formats from the earlier one
  // beside the new format.
  SetClipboardData(memo, Block("memo"));
  CloseClipboard();
  EXPECT_EQ(ClipboardBytes(address), "address");
  EXPECT_EQ(ClipboardBytes(memo), "memo");

  ASSERT_TRUE(OpenClipboard(0));
  EmptyClipboard();
  CloseClipboard();
  EXPECT_EQ(CountClipboardFormats(), 0);
}

TEST_F(ClipboardTest, OnlyOneWindowHasTheClipboardOpen) {
  HWND frame = MakeTopLevel();
  HWND other = MakeTopLevel();
  ASSERT_TRUE(OpenClipboard(frame));
  // The window that has the clipboard open may open it again. Opens are not counted: the single
  // close below is enough to let the other window in.
  EXPECT_TRUE(OpenClipboard(frame));
  EXPECT_FALSE(OpenClipboard(other));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_FALSE(OpenClipboard(0));
  ASSERT_TRUE(CloseClipboard());
  EXPECT_TRUE(OpenClipboard(other));
  EXPECT_TRUE(CloseClipboard());

  EXPECT_FALSE(OpenClipboard(HWND(0x7FFF0001)));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(ClipboardPeerTest, ARegisteredFormatWrittenByOneProcessIsReadByAnotherByteForByte) {
  std::string record = Record();
  std::string answer = Ask("put CF_VRNADRS4 " + ToHex(record));
  // The answer is "put " and the number the helper got for the name; substr(4) below takes that
  // number.
  ASSERT_EQ(answer.rfind("put ", 0), 0u) << answer;
  UINT format = RegisterClipboardFormatA("cf_VrnAdrs4");
  EXPECT_EQ(std::to_string(format), answer.substr(4));  // one number for one name

  EXPECT_TRUE(IsClipboardFormatAvailable(format));
  ASSERT_TRUE(OpenClipboard(0));
  HANDLE block = GetClipboardData(format);
  ASSERT_NE(block, 0u);
  EXPECT_EQ(GlobalSize(block), record.size());
  EXPECT_EQ(BytesOf(block), record);
  EXPECT_EQ(BytesOf(GetClipboardData(CF_TEXT)), Text("他のﾌﾟﾛｾｽから"));
  CloseClipboard();
}

TEST_F(ClipboardPeerTest, WhatThisProcessPutsTheOtherReads) {
  UINT picture = RegisterClipboardFormatA("CF_VRNJPEG4");  // registered here first
  // The explicit length of 11 keeps the zeros inside and at the end; without it the data would
  // stop after four bytes.
  std::string jpeg("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11);
  ASSERT_TRUE(OpenClipboard(0));
  EmptyClipboard();
  SetClipboardData(picture, Block(jpeg));
  SetClipboardData(CF_TEXT, Block(Text("日本語のﾃｷｽﾄ")));
  ASSERT_TRUE(CloseClipboard());

  // The clipboard has to be closed before the helper is asked, as only one process can have it
  // open. Getting the same number back shows that a name registered here first is known there.
  EXPECT_EQ(Ask("get CF_VRNJPEG4"), "got " + std::to_string(picture) + " " + ToHex(jpeg));
  EXPECT_EQ(Ask("text"), "got 1 " + ToHex(Text("日本語のﾃｷｽﾄ")));
  EXPECT_EQ(Ask("get CF_VRNZJPEG4"), "none");
}

TEST_F(ClipboardPeerTest, TwoProcessesRegisteringAtOnceAgreeOnEveryNumber) {
  constexpr int kNames = 40;
  // WriteLine and not Ask: the helper should be registering its names while the loop below
  // registers ours, and its answer is collected only afterwards.
  peer_.WriteLine("register CF_THEIRS " + std::to_string(kNames));
  std::vector<UINT> ours;
  for (int i = 0; i < kNames; ++i) {
    ours.push_back(RegisterClipboardFormatA(("CF_OURS" + std::to_string(i)).c_str()));
  }
  std::string theirs = peer_.ReadLine();
  ASSERT_EQ(theirs.rfind("numbers ", 0), 0u) << theirs;

  std::string expected = "numbers";
  std::set<UINT> all(ours.begin(), ours.end());
  for (int i = 0; i < kNames; ++i) {
    // Registering the helper's names again, in lower case, must give the numbers it reported and
    // no new ones.
    UINT format = RegisterClipboardFormatA(("cf_theirs" + std::to_string(i)).c_str());
    expected += " " + std::to_string(format);
    all.insert(format);
  }
  EXPECT_EQ(theirs, expected);
  // 40 names from each side must give 80 different numbers. If both processes had taken the same
  // next number, the set would be smaller; a 0 in it would be a failed registration.
  EXPECT_EQ(all.size(), size_t(2 * kNames));
  EXPECT_EQ(all.count(0), 0u);
  std::string again = Ask("register CF_OURS " + std::to_string(kNames));
  std::string oursText = "numbers";
  for (UINT format : ours) oursText += " " + std::to_string(format);
  EXPECT_EQ(again, oursText);
}

TEST_F(ClipboardPeerTest, WhileAnotherProcessHasTheClipboardOpenItCannotBeOpened) {
  ASSERT_EQ(Ask("hold"), "held");
  EXPECT_FALSE(OpenClipboard(0));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  ASSERT_EQ(Ask("release"), "released");
  ASSERT_TRUE(OpenClipboard(0));
  // The same rule the other way round: while this process has the clipboard open, the helper is
  // turned away.
  EXPECT_EQ(Ask("hold"), "busy");
  CloseClipboard();

  ASSERT_EQ(Ask("hold"), "held");
  peer_.Kill();  // a process that dies with the clipboard open lets it go
  EXPECT_TRUE(OpenClipboard(0));
  CloseClipboard();
}

std::string StoreFile() { return RuntimeFolder() + "/clipboard/contents"; }

TEST_F(ClipboardTest, DamagedContentsReadAsAnEmptyClipboardAndAreLeftAsTheyAre) {
  UINT memo = RegisterClipboardFormatA("CF_VRNMEMO4");
  ClipboardContents good;
  good.items.push_back({memo, "memo"});
  good.items.push_back({CF_TEXT, Text("ﾃｷｽﾄ")});
  std::string bytes = EncodeClipboardContents(good);
  ClipboardContents decoded;
  ASSERT_TRUE(DecodeClipboardContents(bytes, &decoded));
  ASSERT_EQ(decoded.items.size(), 2u);
  EXPECT_EQ(decoded.items[0].format, memo);
  EXPECT_EQ(decoded.items[1].bytes, Text("ﾃｷｽﾄ"));

  auto patched = [&](size_t at, std::string with) {
    std::string damaged = bytes;
    // Overwrites as many bytes as it is given, so the file keeps its length and only the chosen
    // field is wrong.
    damaged.replace(at, with.size(), with);
    return damaged;
  };
  // Mark, sequence, owner, desktop digest, count, then per format: number (0 for a registered
  // one), name length, name, size, data. The memo's record starts at 28, the text's at 53.
  ClipboardContents twice;
  twice.items = {{CF_TEXT, Text("a")}, {CF_TEXT, Text("b")}};
  // Numbers are stored low byte first: 00 01 at 32 is a name length of 256 in a file of 68 bytes.
  // The memo's record takes 4 bytes of number, 2 of name length, 11 of name, 4 of size and 4 of
  // data, which puts its size at 45 and the next record at 53.
  const std::string damaged[] = {
      bytes.substr(0, bytes.size() - 1),                // cut short
      bytes + "x",                                      // trailing bytes
      patched(0, "VRNCLIP9"),                           // another mark
      patched(24, std::string("\x01\x01\0\0", 4)),      // more formats than allowed
      patched(28, std::string("\x05\0\0\0", 4)),        // a name and a number
      patched(53, std::string("\0\0\0\0", 4)),          // neither a name nor a number
      patched(32, std::string("\0\x01", 2)),             // a name longer than the file
      patched(45, std::string("\xFF\xFF\xFF\xFF", 4)),  // data beyond the end
      patched(53, std::string("\x00\xC0\0\0", 4)),      // a registered number without its name
      EncodeClipboardContents(twice),                   // one format twice
  };
  for (const std::string& file : damaged) {
    EXPECT_FALSE(DecodeClipboardContents(file, &decoded)) << ToHex(file);
    // The list still holds the two good items when the loop starts, so finding it empty shows that
    // a failed decode also clears its output.
    EXPECT_TRUE(decoded.items.empty());
  }

  // Entry 7 is the one whose data size runs past the end. It is written straight into the store,
  // as if another process had left it.
  ASSERT_TRUE(WriteWholeFile(StoreFile(), damaged[7]));
  EXPECT_FALSE(IsClipboardFormatAvailable(memo));
  EXPECT_EQ(CountClipboardFormats(), 0);
  ASSERT_TRUE(OpenClipboard(0));
  EXPECT_EQ(GetClipboardData(memo), 0u);
  CloseClipboard();
  // Asking, counting and an open and close that set nothing must not rewrite the file.
  EXPECT_EQ(ReadWholeFile(StoreFile()), damaged[7]);

  // Emptying and setting replaces the damaged file, so the clipboard can be used again without any
  // repair.
  ASSERT_TRUE(OpenClipboard(0));
  EmptyClipboard();
  SetClipboardData(memo, Block("new"));
  ASSERT_TRUE(CloseClipboard());
  EXPECT_EQ(ClipboardBytes(memo), "new");
}

TEST_F(ClipboardTest, ADamagedFormatRegistryRegistersNothingAndIsLeftAsItIs) {
  for (const std::string& damaged : {std::string("VRNFMTS1\x02\0\0\0\x03\0abc", 15),
                                     std::string("VRNFMTS1\x01\0\0\0\0\0", 14),
                                     std::string("something else")}) {
    // A folder for each damaged file, so that the first name registered gets 0xC000 every time. It
    // is declared before the variables object and so destroyed after it: the folder is there as
    // long as the setting that names it.
    ScratchFolder fresh;
    ScopedVariables variables;
    UseFreshRuntimeFolder(variables, fresh);
    std::string file = RuntimeFolder() + "/clipboard/formats";
    ASSERT_EQ(RegisterClipboardFormatA("CF_VRNSCJL4"), 0xC000u);  // makes the folder
    ASSERT_TRUE(WriteWholeFile(file, damaged));
    // A damaged registry gives 0 instead of being started afresh, which would hand out numbers
    // again that other processes already use for other names.
    EXPECT_EQ(RegisterClipboardFormatA("CF_VRNEVNT4"), 0u) << ToHex(damaged);
    EXPECT_EQ(ReadWholeFile(file), damaged);
  }
}

TEST_F(ClipboardTest, TextTravelsToAndFromTheDesktopClipboardAsUtf8) {
  SetDesktopClipboardShared(true);
  UINT memo = RegisterClipboardFormatA("CF_VRNMEMO4");
  ASSERT_TRUE(OpenClipboard(0));
  EmptyClipboard();
  SetClipboardData(CF_TEXT, Block(Text("机上ﾒﾓ\r\n二行目")));
  SetClipboardData(memo, Block("memo"));
  ASSERT_TRUE(CloseClipboard());
  // Line ends are converted along with the encoding: CR LF becomes a single LF on the desktop's
  // side, and reading through our clipboard still gives CR LF.
  EXPECT_EQ(DesktopClipboardText(), Cp932ToUtf8("机上ﾒﾓ\n二行目"));
  EXPECT_EQ(ClipboardBytes(CF_TEXT), Text("机上ﾒﾓ\r\n二行目"));

  // The writer's exit leaves the desktop clipboard empty; the session's contents stay.
  SetDesktopClipboardText("");
  EXPECT_EQ(ClipboardBytes(memo), "memo");

  // Another program puts text there: that text is all the clipboard holds.
  SetDesktopClipboardText(Cp932ToUtf8("外のﾌﾟﾛｸﾞﾗﾑ\n2行"));
  // Foreign text replaces the whole contents, so a record copied earlier can no longer be pasted
  // beside text it does not belong to.
  EXPECT_FALSE(IsClipboardFormatAvailable(memo));
  EXPECT_EQ(ClipboardBytes(CF_TEXT), Text("外のﾌﾟﾛｸﾞﾗﾑ\r\n2行"));

  // Putting a record alone empties the desktop's clipboard as it empties ours.
  ASSERT_TRUE(OpenClipboard(0));
  EmptyClipboard();
  SetClipboardData(memo, Block("only"));
  ASSERT_TRUE(CloseClipboard());
  EXPECT_EQ(DesktopClipboardText(), "");
  EXPECT_EQ(ClipboardBytes(memo), "only");
}

// Text set into an opened clipboard without emptying it first reaches the desktop's clipboard
// all the same, beside the formats already there.
TEST_F(ClipboardTest, TextSetWithoutEmptyingReachesTheDesktopClipboard) {
  SetDesktopClipboardShared(true);
  UINT memo = RegisterClipboardFormatA("CF_VRNMEMO4");
  ASSERT_TRUE(OpenClipboard(0));
  EmptyClipboard();
  SetClipboardData(memo, Block("memo"));
  ASSERT_TRUE(CloseClipboard());
  ASSERT_TRUE(OpenClipboard(0));
  // The only format set in this session; the record comes from the one before, and both must be
  // there after the close.
  SetClipboardData(CF_TEXT, Block(Text("追加の文")));
  ASSERT_TRUE(CloseClipboard());
  EXPECT_EQ(DesktopClipboardText(), Cp932ToUtf8("追加の文"));
  EXPECT_EQ(ClipboardBytes(memo), "memo");
  // And text replaced without emptying replaces the desktop's text too.
  ASSERT_TRUE(OpenClipboard(0));
  SetClipboardData(CF_TEXT, Block(Text("次の文")));
  ASSERT_TRUE(CloseClipboard());
  EXPECT_EQ(DesktopClipboardText(), Cp932ToUtf8("次の文"));
}

}  // namespace
