// A new data file with memos laid out by the tests: memos hung under their owners as the chain
// functions hang them, links read back as text, and every memo record as it is stored.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "memo/records/memo_record.h"
#include "testsupport/new_data_file.h"

class MemoFileTest : public NewDataFileTest {
 public:
  // A memo of the division written last under its owner (the division's root for {0, 0}), in
  // the data file open.
  static RecKey NewMemo(int32_t division, const RecKey& owner, const char* title, bool folder = false);

 protected:
  void SetUp() override;

  // One link of a stored memo, as its second key word.
  static DWORD Link(const RecKey& memo, size_t offset);
  // Owner, previous, next, first and last child as second key words.
  static std::string Links(const RecKey& memo);
  static std::string LinksOf(DWORD owner, DWORD previous, DWORD next, DWORD first, DWORD last);
  // Sets one stored link, as a damaged file has it.
  static void Damage(const RecKey& memo, size_t offset, const RecKey& value);
  // The division list of the open file gains a group division, of the group server
  // `server` (0: a group of local data).
  static void ListGroupDivision(int32_t division, uint8_t server, const char* name = "共有");
  // Every memo record as stored, by key.
  static std::map<uint64_t, std::vector<BYTE>> AllMemos();

  RecKey personal_, company_;
};
