/*
 * Reads the stored memo tree, then each wanted memo's record, and hands the column values to the
 * caller's callback. The tree is a flat list in which depth alone shows the nesting, so a hidden
 * memo's children are the deeper entries right after it. MemoValues judges a record by itself; the
 * rule about children lives in the walk.
 */
#include "exchange/export/memo_values.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/store/record_read.h"
#include "exchange/export/record_values.h"
#include "platform/base/global_memory.h"
#include "util/memo/memo_text.h"
#include "util/records/memo_tree_block.h"

namespace {

constexpr size_t kMemoTextOffset = 206;
constexpr uint32_t kFirstTopDivision = 0xFFFFFF;

// Copies the block and frees it at once; a failed read or lock gives an empty vector, which the
// size checks of the callers turn away.
std::vector<char> ReadRecordBytes(int16_t type, const RecKey& key) {
  std::vector<char> bytes;
  HGLOBAL block = ReadDBRecord(type, &key);
  if (block == 0) return bytes;
  SIZE_T size = GlobalSize(block);
  if (const char* p = static_cast<const char*>(GlobalLock(block))) {
    bytes.assign(p, p + size);
    GlobalUnlock(block);
  }
  GlobalFree(block);
  return bytes;
}

bool Hidden(const MemoExportHead& head, const DataPrefs* prefs) {
  return head.secret == 1 && (prefs == nullptr || prefs->showSecret == 0);
}


}  // namespace

bool MemoValues(std::vector<char> record, const DataPrefs* prefs, std::vector<std::string>* values) {
  if (record.size() < sizeof(MemoExportHead)) return false;
  // The added NULs end the text and make its first byte readable: a record of just 206 bytes grows
  // to 208, and record[206] is then '\0', giving empty content.
  record.resize(record.size() + 2, '\0');
  MemoExportHead head;
  std::memcpy(&head, record.data(), sizeof head);
  uint32_t division = uint32_t(head.division);
  if (Hidden(head, prefs)) return false;
  // Divisions 0 to 2 and those from kFirstTopDivision up skip the lookup.
  if (division > 2 && division < kFirstTopDivision && !IsDivisionAvailable(prefs, division)) return false;
  std::string content;
  if (head.attribute == 0 && record[kMemoTextOffset] != '\0') {
    // Rich text is made plain in the copy; plain text is taken as it stands.
    if (head.plainText != 1) U_GetTextFromMemo(record.data());
    content = std::string(record.data() + kMemoTextOffset);
  }
  *values = {DivisionNameOf(division), std::to_string(head.secret), std::to_string(head.type),
             std::to_string(head.level), std::to_string(head.attribute),
             std::string(head.title, strnlen(head.title, sizeof head.title)), content};
  return true;
}

bool WalkMemoTree(const DataPrefs* prefs, const std::vector<RecKey>* wanted,
                  const std::function<void(const std::vector<std::string>&)>& take,
                  const std::function<bool()>& cancelled) {
  RecKey treeKey{};
  std::vector<char> tree = ReadRecordBytes(kMemoTreeType, treeKey);
  std::vector<MemoTreeEntry> entries;
  // A tree that can't be read counts as finished with nothing taken, since false is kept for a
  // cancel.
  if (!ReadMemoTreeBlock(reinterpret_cast<const BYTE*>(tree.data()), tree.size(), &entries)) return true;
  size_t next = 0;
  int32_t skipDepth = -1;
  std::vector<std::string> values;
  for (size_t i = 1; i < entries.size(); ++i) {
    const MemoTreeEntry& entry = entries[i];
    bool isWanted = wanted == nullptr;
    // Just the next wanted key is compared, so the keys must come in tree order. This runs before
    // the depth test so that a key under a hidden memo is used up too and later keys stay in step.
    if (!isWanted && next < wanted->size() && SameKey((*wanted)[next], entry.key)) {
      isWanted = true;
      ++next;
    }
    // With a memo hidden at depth 2, following entries of depth 3 and 4 are passed over; the next
    // one at depth 2 clears skipDepth and is judged anew.
    if (skipDepth >= 0 && entry.depth > skipDepth) {
      // Under a secret memo that was hidden.
    } else if (entry.depth > 1) {
      skipDepth = -1;
      if (isWanted) {
        std::vector<char> record = ReadRecordBytes(kMemoType, entry.key);
        MemoExportHead head{};
        if (record.size() >= sizeof head) std::memcpy(&head, record.data(), sizeof head);
        if (record.size() >= sizeof head && Hidden(head, prefs)) {
          skipDepth = entry.depth;
        } else if (MemoValues(std::move(record), prefs, &values)) {
          take(values);
        }
      }
    }
    if (cancelled && cancelled()) return false;
  }
  return true;
}
