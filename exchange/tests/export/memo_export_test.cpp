// Memos go out in the order of the folder tree with their texts, rich text made plain; the
// root and the divisions' folders are never written, and a hidden secret memo hides what lies
// under it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_write.h"
#include "exchange/export/memo_values.h"
#include "exchange/export/text_export.h"
#include "platform/base/native_path.h"
#include "testsupport/new_data_file.h"
#include "util/records/memo_tree_block.h"

namespace {

// Stores memo records and a folder tree in a new data file, exports them as CSV and checks the
// bytes that come out. Memo() makes a key, writes a record under it and returns the key, and
// StoreTree() then writes the tree block that places those keys at levels. The memos come first
// because the tree refers to them by the keys they were given.
class MemoExportTest : public NewDataFileTest {
 protected:
  DataPrefs* Prefs() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }

  // Writes a memo of the personal division with a new key.
  RecKey Memo(const char* title, const std::string& text, bool plain, uint8_t secret = 0) {
    // The record is the fixed head, the text and one zero byte. The buffer starts zeroed, so the
    // text is terminated without copying a terminator, and an empty text still leaves that one
    // byte.
    std::vector<char> bytes(sizeof(MemoExportHead) + text.size() + 1, '\0');
    MemoExportHead head{};
    head.secret = secret;
    head.division = 1;
    head.level = 2;
    head.plainText = plain ? 1 : 0;
    std::strcpy(head.title, title);
    // The key goes into the head before the head is copied into the buffer, so the stored record
    // and the returned key agree.
    EXPECT_TRUE(MakeNewRecKey(kMemoType, &head.key, 1, nullptr, nullptr));
    std::memcpy(bytes.data(), &head, sizeof head);
    std::memcpy(bytes.data() + sizeof head, text.data(), text.size());
    EXPECT_EQ(WriteDBRecord(kMemoType, bytes.data(), DWORD(bytes.size())), kRecordDone);
    return head.key;
  }

  void StoreTree(const std::vector<MemoTreeEntry>& entries) {
    std::vector<BYTE> block = MakeMemoTreeBlock(entries);
    // A tree block that is already there is replaced. Only when the rewrite does not succeed is
    // the block written as a new record.
    if (RewriteDBRecord(kMemoTreeType, block.data(), DWORD(block.size())) != kRecordDone) {
      ASSERT_EQ(WriteDBRecord(kMemoTreeType, block.data(), DWORD(block.size())), kRecordDone);
    }
  }
};

TEST_F(MemoExportTest, WritesTheTreesMemosWithPlainTexts) {
  RecKey first = Memo("買い物", "牛乳\r\n卵, \"特売\"", true);
  RecKey rich = Memo("議事録", "{\\rtf1\\ansi 第一議題\\par 第二議題}", false);
  RecKey secret = Memo("秘密", "x", true, 1);
  RecKey under = Memo("秘密の下", "y", true);
  RecKey last = Memo("最後", "", true);
  RecKey root{};
  RecKey division{{0, 1}};
  // The number beside each key is its depth. `under` at 3 follows `secret` at 2 and so lies
  // beneath it, while `last` is back at 2 and is outside the hidden branch.
  StoreTree({{root, 0}, {division, 1}, {first, 2}, {rich, 2}, {secret, 2}, {under, 3}, {last, 2}});
  ExchangeFieldTableSet tables(Prefs(), 0);
  TextExportRequest request;
  request.kind = kExchangeMemo;
  request.options = {',', false, false, false};
  ExportColumn title, content;
  title.count = content.count = 1;
  title.ids[0] = 5;
  content.ids[0] = 6;
  request.layout = {title, content};
  request.path = SystemPath(scratch_.Path("memos.csv"));
  TextExportOutcome outcome = ExportTextFile(tables, Prefs(), request, nullptr);
  ASSERT_EQ(outcome.error, 0u);
  // Seven entries less the root, the division, the secret memo and the one under it leave three
  // lines.
  EXPECT_EQ(outcome.lines, 3);
  std::string text = ReadWholeFile(scratch_.Path("memos.csv"));
  // Everything ahead of the second memo's title is the first line. Its title goes out bare, while
  // the text, with its comma, quotes and line break, is quoted and each inner quote doubled.
  EXPECT_EQ(text.substr(0, text.find("議事録")), "買い物,\"牛乳\r\n卵, \"\"特売\"\"\"\r\n");
  EXPECT_NE(text.find("第一議題"), std::string::npos) << text;
  EXPECT_EQ(text.find("rtf1"), std::string::npos) << text;
  EXPECT_EQ(text.find("秘密"), std::string::npos) << "the secret memo and the one under it: " << text;
  // An empty text in the last column leaves nothing between the comma and the line end.
  EXPECT_NE(text.find("最後,\r\n"), std::string::npos) << text;
}

}  // namespace
