// Text import and export: every exported RTF is read by unrtf as the memo's text, files are
// read directly without temporary files, pictures of imported RTF are left out, and damaged or
// oversized files leave the memo as it was.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "data/store/record_write.h"
#include "memo/editor/memo_editor_texts.h"
#include "memo/tests/editor/editor_fixture.h"
#include "platform/base/text_encoding.h"
#include "testsupport/scripted_responder.h"

namespace {

// The code points of UTF-8 text, each as \x1e<number>\x1f where unrtf prints them (see
// UnrtfText), everything else as it is.
std::string Marked(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      out += char(b);
      ++i;
      continue;
    }
    int length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
    uint32_t code = b & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out += "\x1e" + std::to_string(code) + "\x1f";
    i += size_t(length);
  }
  return out;
}

class MemoEditFilesTest : public MemoEditorTest {
 protected:
  // What `unrtf --text` reads from the file. Its text output prints characters beyond ASCII
  // through the configuration's "unisymbol_print", which its own text configuration lacks:
  // a copy of the configuration prints them as numbers. A tab comes out as blanks to the
  // next eighth column and a line end; it is turned back into a tab.
  std::string UnrtfText(const std::string& path) {
    std::string config = scratch_.Path("unrtf");
    std::filesystem::create_directories(config);
    for (const auto& entry : std::filesystem::directory_iterator("/usr/share/unrtf")) {
      std::filesystem::copy_file(entry.path(), config + "/" + entry.path().filename().string(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    FILE* conf = std::fopen((config + "/text.conf").c_str(), "a");
    std::fputs("unisymbol_print\n\t\x1e%\x1f\n", conf);
    std::fclose(conf);
    std::string command = "unrtf -P '" + config + "' --text '" + path + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    EXPECT_EQ(WEXITSTATUS(pclose(pipe)), 0);
    // The body follows the line of dashes.
    size_t body = out.find("-----------------\n");
    if (body == std::string::npos) return "(no body)";
    out.erase(0, body + 18);
    std::string text;
    for (size_t i = 0; i < out.size(); ++i) {
      if (out[i] == ' ') {
        size_t end = out.find_first_not_of(' ', i);
        if (end != std::string::npos && end - i <= 8 && out[end] == '\n') {
          text += '\t';
          i = end;
          continue;
        }
      }
      text += out[i];
    }
    return text;
  }
  void SetText(const std::string& cp932) {
    editor_->GetRichEditCtrl().SetSel(0, -1);
    editor_->GetRichEditCtrl().ReplaceSel(cp932.c_str());
  }
};

TEST_F(MemoEditFilesTest, EveryExportedRtfIsReadByUnrtfAsTheMemosText) {
  if (!std::filesystem::exists("/usr/bin/unrtf")) GTEST_SKIP() << "unrtf is not installed";
  struct Case {
    const char* name;
    std::string text;  // code page 932, "\r\n" between paragraphs
  };
  const Case cases[] = {
      {"japanese", "日本語のﾒﾓ：漢字、ひらがな、カタカナ。"},
      {"half-width katakana", "ｱｲｳｴｵ ｶﾞｷﾞｸﾞ ﾊﾟﾋﾟﾌﾟ｡｢｣､･"},
      {"tabs", "項目\t値\r\n\t字下げ"},
      {"braces and backslashes", "{中括弧} \\円記号\\ {\\rtf1 偽}"},
      {"paragraphs", "一\r\n\r\n三"},
      {"ascii", "plain ascii, 123."},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SetText(c.text);
    std::string path = scratch_.Path("export.rtf");
    ASSERT_TRUE(editor_->ExportFile(path, kMemoFileRtf)) << c.name;
    std::string expected = c.text;
    for (size_t at = expected.find("\r\n"); at != std::string::npos; at = expected.find("\r\n", at)) {
      expected.replace(at, 2, "\n");
    }
    std::string read = UnrtfText(path);
    // A last line end is unrtf's own.
    if (!read.empty() && read.back() == '\n' && (expected.empty() || expected.back() != '\n')) read.pop_back();
    EXPECT_EQ(read, Marked(Cp932ToUtf8(expected))) << c.name;
    // And the system reads its own file back.
    SetText("別の内容");
    ASSERT_TRUE(editor_->ImportFile(path, kMemoFileRtf)) << c.name;
    EXPECT_EQ(Text(), c.text) << c.name;
  }
}

TEST_F(MemoEditFilesTest, APlainTextFileComesInAndGoesOutAsItsBytes) {
  std::string text = "一行目\r\n\t二行目 {x}\\";
  std::string path = scratch_.Path("in.txt");
  ASSERT_TRUE(WriteWholeFile(path, text));
  RecKey key = MemoWithText("取込", "");
  ASSERT_TRUE(editor_->LoadFromRecord(key));
  ASSERT_TRUE(editor_->ImportFile(path, kMemoFileText));
  EXPECT_EQ(Text(), text);
  EXPECT_TRUE(editor_->GetRichEditCtrl().GetModify());
  CHARFORMAT format{};
  format.cbSize = sizeof format;
  editor_->GetRichEditCtrl().SetSel(0, 6);
  editor_->GetRichEditCtrl().GetSelectionCharFormat(format);
  EXPECT_STREQ(format.szFaceName, kMemoDefaultFace);
  std::string out = scratch_.Path("out.txt");
  ASSERT_TRUE(editor_->ExportFile(out, kMemoFileText));
  EXPECT_EQ(ReadWholeFile(out), text);
  // Exported is not stored: the memo still has its edits to store.
  EXPECT_TRUE(editor_->GetRichEditCtrl().GetModify());
  ASSERT_EQ(editor_->SaveToRecord(), kRecordDone);
  ASSERT_TRUE(editor_->LoadFromRecord(key));
  EXPECT_EQ(Text(), text);
}

TEST_F(MemoEditFilesTest, PicturesOfAnImportedRtfFileAreLeftOutWithoutATemporaryFile) {
  std::string rtf =
      "{\\rtf1\\ansi\\ansicpg932{\\fonttbl{\\f0\\fcharset128 x;}}\\pard\\f0 \\'90\\'7d"
      "{\\pict\\pngblip\\picw1\\pich1 89504e470d0a1a0a}{\\object\\objemb{\\*\\objdata 0102}{\\result{\\pict\\wmetafile8 "
      "0100}}}\\'95\\'5c\\par end}";
  std::string path = scratch_.Path("picture.rtf");
  ASSERT_TRUE(WriteWholeFile(path, rtf));
  auto files = [&] {
    size_t n = 0;
    for (auto& entry : std::filesystem::recursive_directory_iterator(scratch_.path())) n += entry.is_regular_file();
    return n;
  };
  size_t before = files();
  ASSERT_TRUE(editor_->ImportFile(path, kMemoFileRtf));
  EXPECT_EQ(files(), before);
  EXPECT_EQ(Text(), "図表\r\nend");
  std::string out = scratch_.Path("picture_out.rtf");
  ASSERT_TRUE(editor_->ExportFile(out, kMemoFileRtf));
  EXPECT_EQ(ReadWholeFile(out).find("\\pict"), std::string::npos);
}

TEST_F(MemoEditFilesTest, DamagedOrOversizedFilesLeaveTheMemoAsItWas) {
  struct Case {
    const char* name;
    std::string bytes;
    int format;
    const char* box;
  };
  const Case cases[] = {
      {"hex pair cut short", "{\\rtf1 abc\\'4", kMemoFileRtf, kMemoImportDamagedText},
      {"nested too deep", "{\\rtf1 " + std::string(1000, '{') + "x", kMemoFileRtf, kMemoImportDamagedText},
      {"number past 32 bits", "{\\rtf1 \\li99999999999 x}", kMemoFileRtf, kMemoImportDamagedText},
      {"odd picture digits", "{\\rtf1 {\\pict\\pngblip 0a0}}", kMemoFileRtf, kMemoImportDamagedText},
      {"binary past the end", "{\\rtf1 {\\pict\\bin99999 ab}}", kMemoFileRtf, kMemoImportDamagedText},
      {"not rtf", "plain words", kMemoFileRtf, kMemoImportNotRtfText},
      {"text past a record", std::string(kLargestMemoRecord + 1, 'x'), kMemoFileText, kMemoImportTooLongText},
      {"text that grows past a record", std::string(40000, '\\'), kMemoFileText, kMemoImportTooLongText},
      {"rtf past a record", "{\\rtf1 " + std::string(70000, 'y') + "}", kMemoFileRtf, kMemoImportTooLongText},
  };
  RecKey key = MemoWithText("元", "{\\rtf1 original}");
  for (const Case& c : cases) {
    ASSERT_TRUE(editor_->LoadFromRecord(key));
    std::string path = scratch_.Path("damaged");
    ASSERT_TRUE(WriteWholeFile(path, c.bytes));
    ScriptedResponder boxes;
    EXPECT_FALSE(editor_->ImportFile(path, c.format)) << c.name;
    ASSERT_EQ(boxes.asked().size(), 1u) << c.name;
    EXPECT_EQ(boxes.asked()[0].caption, kMemoCaption) << c.name;
    EXPECT_EQ(boxes.asked()[0].text, c.box) << c.name;
    EXPECT_EQ(Text(), "original") << c.name;
    EXPECT_FALSE(editor_->GetRichEditCtrl().GetModify()) << c.name;
    EXPECT_EQ(StoredText(key), "{\\rtf1 original}") << c.name;
  }
  ScriptedResponder boxes;
  EXPECT_FALSE(editor_->ImportFile(scratch_.Path("no such file"), kMemoFileText));
  ASSERT_EQ(boxes.asked().size(), 1u);
  EXPECT_EQ(Text(), "original");
}

}  // namespace
