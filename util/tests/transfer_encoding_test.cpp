// The 3-to-4 transfer encoding: lengths and bytes both ways (high bytes such as half-width
// katakana included), texts that are not the encoding's refused, the progress bar's course, and
// the file forms' result codes with a read or write that fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/file_faults.h"
#include "platform/base/files.h"
#include "platform/base/last_error.h"
#include "platform/ui/controls.h"
#include "testsupport/scratch_folder.h"
#include "util/convert/transfer_encoding.h"
#include "util/tests/test_windows.h"

namespace {

std::string Encode(const std::string& bytes) {
  std::string text(4 * bytes.size() / 3 + 2, '\0');
  int length = U_Convert3TO4_m(reinterpret_cast<const BYTE*>(bytes.data()), text.data(),
                               static_cast<int>(bytes.size()), 0, 0, 0);
  text.resize(static_cast<size_t>(length));
  return text;
}

// The bytes, or "refused".
std::string Decode(const std::string& text) {
  std::string bytes(3 * text.size() / 4 + 1, '\0');
  int length = U_Convert4TO3_m(text.data(), reinterpret_cast<BYTE*>(bytes.data()), static_cast<int>(text.size()),
                               0, 0, 0);
  if (length < 0) return "refused";
  bytes.resize(static_cast<size_t>(length));
  return bytes;
}

TEST(TransferEncoding, BothWays) {
  struct Case {
    std::string bytes;
    const char* text;
  } cases[] = {
      {"", ""},
      {std::string("\0", 1), "00"},
      {"ABC", "123P"},  // 0x41 0x42 0x43: low bits 1, 2, 3; top bits 01 01 01 = 21
      {"ABCD", "123P4K"},
      {"ABCDE", "123P45O"},
      {"\xFF\xFF\xFF", "zzzz"},
      {"\x3F\x40\x80", "z00A"},
      // Values 36 and 37 are '+' and '/', where a file of another encoder has them.
      {"\x24\x25\x24", "+/+0"},  // 0x3F low 63 top 0; 0x40 low 0 top 1; 0x80 low 0 top 2: 6
      // Half-width katakana "ｱｲｳ" in code page 932 (0xB1 0xB2 0xB3): every byte has top bits 10.
      {"\xB1\xB2\xB3", "lmne"},
      // "日本" (0x93FA 0x967B), double-byte characters across a group's end.
      {"\x93\xFA\x96\x7B", "NuQivK"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Encode(c.bytes), c.text) << c.text;
    EXPECT_EQ(Decode(c.text), c.bytes) << c.text;
  }
  std::string every;
  for (int b = 0; b < 256; ++b) every += static_cast<char>(b);
  EXPECT_EQ(Encode(every).size(), 342u);
  EXPECT_EQ(Decode(Encode(every)), every);
}

TEST(TransferEncoding, TextsThatAreNotTheEncodingsAreRefused) {
  for (const char* text : {"123=", "12 4", "123P\n", "123P4", "1", "\x82\xA0\x82\xA2"})
    EXPECT_EQ(Decode(text), "refused") << text;
}

// A progress bar that keeps the positions it was set to.
std::vector<int>* positions = nullptr;
LRESULT CALLBACK RecordingBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == PBM_SETPOS && positions != nullptr) positions->push_back(static_cast<int>(wParam));
  return DefWindowProcA(window, message, wParam, lParam);
}

TEST(TransferEncoding, TheProgressBarRunsFromTheFirstToTheLastPosition) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = RecordingBarProc;
  windowClass.lpszClassName = "RecordingBar";
  RegisterClassA(&windowClass);
  HWND bar = CreateWindowExA(0, "RecordingBar", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 20, 0, 0, 0, nullptr);
  std::vector<int> seen;
  positions = &seen;
  std::string bytes(200, 'x');
  std::string text(268, '\0');
  ASSERT_EQ(U_Convert3TO4_m(reinterpret_cast<const BYTE*>(bytes.data()), text.data(), 200, bar, 10, 20), 267);
  // Before byte i the bar stands at 10 + 10 * (100 * i / 200) / 100, and at 20 at the end.
  EXPECT_EQ(seen, (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
  seen.clear();
  std::vector<BYTE> back(201);
  ASSERT_EQ(U_Convert4TO3_m(text.data(), back.data(), 267, bar, 0, 100), 200);
  EXPECT_EQ(seen.front(), 0);
  EXPECT_EQ(seen.back(), 100);
  EXPECT_EQ(seen.size(), 101u);
  positions = nullptr;
  DestroyWindow(bar);
}

std::string ReadAll(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, 0);
  if (file == INVALID_HANDLE_VALUE) return "missing";
  std::string bytes(GetFileSize(file, nullptr), '\0');
  DWORD read = 0;
  if (!bytes.empty()) ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(file);
  return bytes;
}

void WriteAll(const std::string& path, const std::string& bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, 0);
  DWORD written = 0;
  if (!bytes.empty()) WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

class TransferFiles : public ::testing::Test {
 protected:
  void TearDown() override { ResetFileFaults(); }
  std::string Path(const char* name) { return folder_.Path(name); }
  ScratchFolder folder_;
};

TEST_F(TransferFiles, AFileThereAndBack) {
  std::string bytes = "\x81\x40\xB1\xB2 memo\r\n";
  for (int i = 0; i < 3000; ++i) bytes += static_cast<char>(i * 7);
  WriteAll(Path("source"), bytes);
  ASSERT_EQ(U_Convert3TO4(Path("source").c_str(), Path("text").c_str(), 0, 0, 100), kConvertDone);
  EXPECT_EQ(ReadAll(Path("text")), Encode(bytes));
  WriteAll(Path("back"), "an older file of that name, longer than the result will be......");
  ASSERT_EQ(U_Convert4TO3(Path("text").c_str(), Path("back").c_str(), 0, 0, 100), kConvertDone);
  EXPECT_EQ(ReadAll(Path("back")), bytes);
  // An empty source gives an empty target.
  WriteAll(Path("empty"), "");
  ASSERT_EQ(U_Convert3TO4(Path("empty").c_str(), Path("empty.txt").c_str(), 0, 0, 100), kConvertDone);
  EXPECT_EQ(ReadAll(Path("empty.txt")), "");
}

TEST_F(TransferFiles, FailuresGiveTheirCodesAndLeaveNoTarget) {
  WriteAll(Path("source"), std::string(999, 'a'));
  WriteAll(Path("bad.txt"), "1231?");
  struct Case {
    const char* what;
    FileOperation failing;  // Any: nothing fails
    int nth;
    bool decode;
    const char* source;
    int code;
  } cases[] = {
      {"no source", FileOperation::Any, 0, false, "missing", kConvertSourceNotOpened},
      {"the source cannot be opened", FileOperation::Open, 1, false, "source", kConvertSourceNotOpened},
      {"the read fails", FileOperation::Read, 1, false, "source", kConvertReadError},
      {"the target cannot be created", FileOperation::Open, 2, false, "source", kConvertTargetNotCreated},
      {"the write fails", FileOperation::Write, 1, false, "source", kConvertWriteError},
      {"the text is not the encoding's", FileOperation::Any, 0, true, "bad.txt", kConvertReadError},
  };
  for (const Case& c : cases) {
    DeleteFileA(Path("target").c_str());
    if (c.failing != FileOperation::Any) FailNthFileCall(c.failing, folder_.path(), c.nth, ERROR_ACCESS_DENIED);
    auto convert = c.decode ? &U_Convert4TO3 : &U_Convert3TO4;
    EXPECT_EQ(convert(Path(c.source).c_str(), Path("target").c_str(), 0, 0, 100), c.code) << c.what;
    ResetFileFaults();
    EXPECT_EQ(ReadAll(Path("target")), "missing") << c.what;
  }
  // A disk that fills up halfway through the write.
  FillDiskAfter(folder_.path(), 100);
  EXPECT_EQ(U_Convert3TO4(Path("source").c_str(), Path("target").c_str(), 0, 0, 100), kConvertWriteError);
  ResetFileFaults();
  EXPECT_EQ(ReadAll(Path("target")), "missing");
}

}  // namespace
