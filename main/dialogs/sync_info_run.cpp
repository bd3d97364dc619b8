#include "main/dialogs/sync_info_run.h"

#include <algorithm>
#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/find_keys.h"
#include "data/store/pda_marks.h"
#include "data/store/record_bookkeeping.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "main/dialogs/sync_progress_dlg.h"
#include "platform/afx/afx.h"
#include "platform/base/global_memory.h"
#include "util/memo/memo_record.h"
#include "util/records/found_records.h"

namespace {

// Where the repeat master's key lies in the records that can belong to a repeat.
size_t RepeatMasterOffset(int16_t type) {
  switch (type) {
    case kScheduleType: return 40;
    case kPeriodScheduleType: return 38;
    case kTodoType: return 92;
    default: return 0;
  }
}

RecKey KeyAt(const std::vector<char>& record, size_t at) {
  RecKey key{};
  if (record.size() >= at + sizeof key) std::memcpy(&key, record.data() + at, sizeof key);
  return key;
}

std::pair<DWORD, DWORD> Pair(const RecKey& key) { return {key.word[0], key.word[1]}; }

// The synchronisation record of a data record is filed under the data record's type and the
// second word of its key.
RecKey SynchroKeyOf(int16_t type, const RecKey& key) { return RecKey{{DWORD(type), key.word[1]}}; }

// Hands the pending input to its windows, so that the screen keeps up during a long walk.
void DispatchPending() {
  MSG msg;
  while (::PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    if (AfxGetThread() != nullptr && AfxGetThread()->PreTranslateMessage(&msg)) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

struct KindTexts {
  const char* clear;
  const char* erase;
};
constexpr KindTexts kScheduleTexts = {"ｽｹｼﾞｭｰﾙﾃﾞｰﾀのｼｸﾛﾅｲｽﾞ情報をｸﾘｱ中．．．", "ｽｹｼﾞｭｰﾙﾃﾞｰﾀのｼｸﾛﾅｲｽﾞ情報を削除中．．．"};
constexpr KindTexts kPeriodTexts = {"期間ｽｹｼﾞｭｰﾙﾃﾞｰﾀのｼｸﾛﾅｲｽﾞ情報をｸﾘｱ中．．．", "期間ｽｹｼﾞｭｰﾙﾃﾞｰﾀのｼｸﾛﾅｲｽﾞ情報を削除中．．．"};
constexpr KindTexts kTodoTexts = {"ToDoﾃﾞｰﾀのｼｸﾛﾅｲｽﾞ情報をｸﾘｱ中．．．", "ToDoﾃﾞｰﾀのｼｸﾛﾅｲｽﾞ情報を削除中．．．"};
constexpr KindTexts kAddressTexts = {"住所録ﾃﾞｰﾀのｼｸﾛﾅｲｽﾞ情報をｸﾘｱ中．．．", "住所録ﾃﾞｰﾀのｼｸﾛﾅｲｽﾞ情報を削除中．．．"};
constexpr KindTexts kMemoTexts = {"ﾒﾓ帳ﾃﾞｰﾀのｼｸﾛﾅｲｽﾞ情報をｸﾘｱ中．．．", "ﾒﾓ帳ﾃﾞｰﾀのｼｸﾛﾅｲｽﾞ情報を削除中．．．"};

}  // namespace

std::vector<RecKey> KeysOfType(int16_t type) {
  // The keys come first and the records are read afterwards, so that rewriting a record
  // cannot disturb the walk.
  std::vector<RecKey> keys;
  for (const RecordBytes& record : FindAllRecords(type, RKEY_FND, nullptr)) {
    RecKey key = FieldAt<RecKey>(record, 0);
    // A record without a key of its own (the memo tree's top) is no data record.
    if (key.word[1] != 0) keys.push_back(key);
  }
  return keys;
}

SyncInfoRun::SyncInfoRun(Mode mode, int pdaType, bool clearNumbers, CSyncProgressDlg* progress, const char* caption)
    : mode_(mode), pdaType_(pdaType), clearNumbers_(clearNumbers || mode == Mode::kDelete), progress_(progress), caption_(caption) {}

bool SyncInfoRun::Run(unsigned kinds) {
  auto texts = [this](const KindTexts& t) { return mode_ == Mode::kClear ? t.clear : t.erase; };
  int32_t skip = SetSeverSkipMode(kSilenceAllServers);
  bool done = true;
  if (done && (kinds & kSyncSchedules)) {
    done = RunType(kScheduleType, texts(kScheduleTexts)) && RunType(kPeriodScheduleType, texts(kPeriodTexts));
  }
  if (done && (kinds & kSyncTodos)) done = RunType(kTodoType, texts(kTodoTexts));
  if (done && (kinds & kSyncAddresses)) done = RunType(kAddressType, texts(kAddressTexts));
  if (done && (kinds & kSyncMemos)) done = RunMemos(texts(kMemoTexts));
  SetSeverSkipMode(skip);
  return done;
}

void SyncInfoRun::Step(int done, int count) {
  if (progress_ != nullptr && count > 0) progress_->SetPosition(std::min(done * 100 / count, 100));
}

bool SyncInfoRun::RunType(int16_t type, const char* text) {
  if (progress_ != nullptr) {
    progress_->SetPosition(0);
    progress_->SetText(text);
  }
  std::vector<RecKey> keys = KeysOfType(type);
  int count = int(keys.size());
  for (int n = 0; n < count; ++n) {
    DispatchPending();
    std::vector<char> record = ReadStoredRecord(type, keys[size_t(n)]);
    // A record gone since the keys were taken has nothing left to clear.
    if (!record.empty() && !ProcessWithMaster(type, record)) return false;
    Step(n + 1, count);
  }
  if (progress_ != nullptr) progress_->SetPosition(100);
  return true;
}

bool SyncInfoRun::ProcessWithMaster(int16_t type, std::vector<char>& record) {
  if (!Process(type, record)) return false;
  size_t at = RepeatMasterOffset(type);
  if (at == 0) return true;
  RecKey master = KeyAt(record, at);
  if (master.word[1] == 0 || !masters_.insert(Pair(master)).second) return true;
  std::vector<char> stored = ReadStoredRecord(kRepeatType, master);
  return stored.empty() || Process(kRepeatType, stored);
}

bool SyncInfoRun::Process(int16_t type, std::vector<char>& record) {
  if (record.size() < sizeof(RecKey)) return true;
  int16_t state = 0;
  int32_t number = 0;
  if (GetSynchroInf(record.data(), type, int16_t(pdaType_), &state, &number) != 1 || (state == 0 && number == 0))
    return true;
  int slot = GetPDAIdx(int16_t(pdaType_));
  RecKey key = KeyAt(record, 0);
  std::vector<char> stored = ReadStoredRecord(kSynchroType, SynchroKeyOf(type, key));
  if (slot < 0 || stored.size() < sizeof(SynchroRecord)) return false;
  SynchroRecord synchro;
  std::memcpy(&synchro, stored.data(), sizeof synchro);
  synchro.slots[slot].state = kSynchroInStep;
  synchro.slots[slot].value = clearNumbers_ ? 0 : number;
  if (changes_.Rewrite(kSynchroType, &synchro, sizeof synchro) != kRecordDone) return false;
  if (mode_ == Mode::kClear) return true;
  return changes_.Rewrite(type, record.data(), DWORD(record.size())) == kRecordDone;
}

bool SyncInfoRun::RunMemos(const char* text) {
  if (progress_ != nullptr) {
    progress_->SetPosition(0);
    progress_->SetText(text);
  }
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  // The memo key counter: how many memos the file has issued keys for.
  int count = prefs != nullptr ? int(prefs->keyCounters[(44 - 4) / 4]) : 0;
  std::vector<char> root = ReadStoredRecord(kMemoType, RecKey{{0, 0}});
  if (root.size() < offsetof(MemoChain, previous)) return false;
  int done = 0;
  memosSeen_.clear();
  bool whole = WalkMemoChain(KeyAt(root, offsetof(MemoChain, next)), count, &done);
  if (whole && progress_ != nullptr) progress_->SetPosition(100);
  return whole;
}

bool SyncInfoRun::WalkMemoChain(RecKey key, int count, int* done) {
  while (HasKey(key)) {
    // A chain that comes back to a memo already walked is damaged: it is not walked round again.
    if (!memosSeen_.insert(Pair(key)).second) return true;
    DispatchPending();
    HGLOBAL block = ReadDBRecord(kMemoType, &key);
    if (block == 0) return false;
    const void* data = GlobalLock(block);
    if (data == nullptr) {
      GlobalFree(block);
      ::MessageBoxA(AfxGetMainWnd() != nullptr ? AfxGetMainWnd()->m_hWnd : 0,
                    "ﾒﾓ帳ﾃﾞｰﾀの読み込みでｴﾗｰが発生しました｡(LOCK ERROR)", caption_.c_str(), MB_OK | MB_ICONEXCLAMATION);
      return false;
    }
    std::vector<char> memo(static_cast<const char*>(data), static_cast<const char*>(data) + GlobalSize(block));
    GlobalUnlock(block);
    GlobalFree(block);
    if (memo.size() < offsetof(MemoChain, lastChild)) return false;
    RecKey next = KeyAt(memo, offsetof(MemoChain, next));
    RecKey child = KeyAt(memo, offsetof(MemoChain, firstChild));
    if (HasKey(child) && !WalkMemoChain(child, count, done)) return false;
    if (!Process(kMemoType, memo)) return false;
    Step(++*done, count);
    key = next;
  }
  return true;
}
