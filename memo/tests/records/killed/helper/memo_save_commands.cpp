// The program the killed-save test kills: it opens the data file and saves it again and again,
// each round with every memo of one folder given new text and the folder's first memo moved to
// its end, until it is killed.
#include <cstdio>
#include <string>
#include <vector>

#include "data/core/file_error.h"
#include "data/core/record_type_numbers.h"
#include "data/library_frame.h"
#include "data/store/data_file_ops.h"
#include "memo/records/memo_relink.h"
#include "memo/tests/records/killed/memo_rounds.h"
#include "testsupport/child_process.h"
#include "testsupport/helper_command.h"

namespace {

std::vector<RecKey> ChildrenOf(const RecKey& folder) {
  std::vector<RecKey> children;
  for (RecKey at = MemoRecord::ReadHead(folder).Link(offsetof(MemoChain, firstChild));
       HasKey(at) && children.size() < 64;) {
    children.push_back(at);
    at = MemoRecord::ReadHead(at).Link(offsetof(MemoChain, next));
  }
  return children;
}

bool Round(const RecKey& folder, int round) {
  std::vector<RecKey> children = ChildrenOf(folder);
  for (const RecKey& key : children) {
    MemoRecord memo = MemoRecord::Read(key);
    if (memo.empty()) return false;
    memo.SetText(MemoRoundText(round, memo.chain().title));
    if (memo.Rewrite() != kRecordDone) return false;
  }
  if (children.empty()) return false;
  MemoRecord first = MemoRecord::ReadHead(children.front());
  RecordChangeSet changes;
  if (RelinkMemo(changes, first, MemoRelinkMode::kUnlink, {}) != kRecordDone ||
      RelinkMemo(changes, first, MemoRelinkMode::kInsertKeepingChildren, MemoPlace::Last()) != kRecordDone)
    return false;
  changes.Commit();
  return true;
}

}  // namespace

// Opens data file args[0] and answers "opened"; then, for the folder of key words args[1]
// args[2], runs round after round from round args[3] (MemoRoundText), each ended by a full
// save of the file, answered "saving <round>" before and "saved <round>" after, until it is
// killed. "failed <step> <code>" when a step fails.
HELPER_COMMAND(memo_saves) {
  if (!InitDBFile(0)) {
    WriteParentLine("failed start " + std::to_string(GetFileError()));
    return 1;
  }
  if (OpenDBFile(kAllTypes, args.at(0).c_str(), 1, 0, 0, 100) != 1) {
    WriteParentLine("failed open " + std::to_string(GetFileError()));
    return 1;
  }
  const RecKey folder{{DWORD(std::stoul(args.at(1))), DWORD(std::stoul(args.at(2)))}};
  WriteParentLine("opened");
  for (int round = std::stoi(args.at(3));; ++round) {
    if (!Round(folder, round)) {
      WriteParentLine("failed round " + std::to_string(GetFileError()));
      return 1;
    }
    WriteParentLine("saving " + std::to_string(round));
    if (!SaveDBFile(kAllTypes, args.at(0).c_str(), 0, 0, 100)) {
      WriteParentLine("failed save " + std::to_string(GetFileError()));
      return 1;
    }
    WriteParentLine("saved " + std::to_string(round));
  }
}
