#include "util/sync/sync_questions.h"

#include <algorithm>
#include <string>

#include "data/server/net_state.h"
#include "data/server/record_keys.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/find_records.h"
#include "data/store/record_info.h"
#include "data/store/record_bookkeeping.h"
#include "platform/base/global_memory.h"
#include "platform/base/message_box.h"
#include "util/main_window_box.h"

namespace {

constexpr int kNoSavedMode = -1;
constexpr int16_t kFindByDivision = 15;
constexpr int kConnectedServerData = 1;
constexpr int kOtherServerData = 2;
// The kinds of record a server division holds.
constexpr int16_t kServerDataTypes[] = {1, 2, 3, 5, 11, 21};

int SavedMessageMode = kNoSavedMode;

bool DivisionHasData(int32_t division) {
  HGLOBAL keys = GlobalAlloc(GHND, 2 * sizeof(int32_t));
  if (keys == 0) return false;
  *static_cast<int32_t*>(GlobalLock(keys)) = division;
  GlobalUnlock(keys);
  struct {
    HGLOBAL keys;
    BYTE rest[12];
  } argument{keys, {}};
  bool found = false;
  for (int16_t type : kServerDataTypes) {
    RecordInfo info;
    if (FindDBRecordInfo(type, kFindByDivision, &argument, &info)) {
      found = true;
      break;
    }
  }
  GlobalFree(keys);
  return found;
}

// Which server data the data file holds: bit 1 the connected server's, bit 2 another's.
int ServerDataSet() {
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr || prefs->divisions == 0) return 0;
  const auto* entries = static_cast<const DivisionInf*>(GlobalLock(prefs->divisions));
  if (entries == nullptr) return 0;
  size_t count = std::min<size_t>(prefs->divisionCount, GlobalSize(prefs->divisions) / sizeof(DivisionInf));
  int set = 0;
  int current = GetCurrentServerID();
  for (size_t i = 0; i < count; ++i) {
    const DivisionInf& entry = entries[i];
    if (entry.state != 0 || entry.serverNumber == 0) continue;
    if (!DivisionHasData(static_cast<int32_t>(entry.key))) continue;
    set |= entry.serverNumber == static_cast<DWORD>(current) && current != 0 ? kConnectedServerData : kOtherServerData;
  }
  GlobalUnlock(prefs->divisions);
  return set;
}

int Ask(const std::string& text, UINT buttons) {
  return MessageBoxWithMainWindowDisabled(0, text.c_str(), "警告", buttons | MB_ICONQUESTION);
}

std::string ConnectedQuestion(bool sync, bool fromPDA) {
  std::string text;
  if (sync && fromPDA)
    text = "ｼﾝｸﾛﾅｲｽﾞ処理を行うことによりｻｰﾊﾞｰﾃﾞｰﾀｰも更新され、\nPDA上で削除されたﾃﾞｰﾀはｻｰﾊﾞｰﾃﾞｰﾀも削除されます。\n"
           "ｼﾝｸﾛﾅｲｽﾞ処理を続行しｻｰﾊﾞｰﾃﾞｰﾀを更新しますか。\n\n";
  else if (sync)
    text = "ｼﾝｸﾛﾅｲｽﾞ処理を行うことによりｻｰﾊﾞｰﾃﾞｰﾀｰも更新されます｡\nｼﾝｸﾛﾅｲｽﾞ処理を続行しｻｰﾊﾞｰﾃﾞｰﾀを更新しますか。\n\n";
  else if (fromPDA)
    text = "受信処理を行うことによりｻｰﾊﾞｰﾃﾞｰﾀｰも更新され、\nPDA上で削除されたﾃﾞｰﾀはｻｰﾊﾞｰﾃﾞｰﾀも削除されます。\n"
           "受信処理を続行しｻｰﾊﾞｰﾃﾞｰﾀを更新しますか。\n\n";
  else
    text = "受信処理を行うことによりｻｰﾊﾞｰﾃﾞｰﾀｰも更新されます｡\n受信処理を続行しｻｰﾊﾞｰﾃﾞｰﾀを更新しますか。\n\n";
  return text + "[はい]　\tｻｰﾊﾞｰﾃﾞｰﾀを更新\n[いいえ]\tﾛｰｶﾙのみ更新\n[ｷｬﾝｾﾙ]　\tｼﾝｸﾛﾅｲｽﾞ処理を中止\n";
}

std::string OtherServersQuestion(bool sync) {
  return std::string(sync ? "ｼﾝｸﾛﾅｲｽﾞ処理を行うことにより接続されていない\n" : "受信処理を行うことにより接続されていない\n") +
         "ｻｰﾊﾞｰﾃﾞｰﾀｰが更新されてしまいます。\nｼﾝｸﾛﾅｲｽﾞ処理を続行してﾛｰｶﾙﾃﾞｰﾀのみ更新しますか。\n\n"
         "[はい]　\tﾛｰｶﾙのみ更新\n[いいえ]\tｼﾝｸﾛﾅｲｽﾞ処理を中断します\n";
}

std::string BothQuestion(bool sync, bool fromPDA) {
  return std::string(sync ? "ｼﾝｸﾛﾅｲｽﾞ処理を行うことにより接続中のｻｰﾊﾞｰの\n" : "受信処理を行うことにより接続中のｻｰﾊﾞｰの\n") +
         (fromPDA ? "ｻｰﾊﾞｰﾃﾞｰﾀｰも更新され、PDA上で削除されたﾃﾞｰﾀは\nｻｰﾊﾞｰﾃﾞｰﾀも削除されます。\n" : "ｻｰﾊﾞｰﾃﾞｰﾀｰも更新されます。\n") +
         "接続されていないｻｰﾊﾞｰのｻｰﾊﾞｰﾃﾞｰﾀｰは\nﾛｰｶﾙﾃﾞｰﾀのみ更新されます。\n\n"
         "[はい]　\tｼﾝｸﾛﾅｲｽﾞ処理を続行します\n[いいえ]\tｼﾝｸﾛﾅｲｽﾞ処理を中断します\n";
}

}  // namespace

int U_StartSYNC(int fromPDA, int kind) {
  SavedMessageMode = SetMessageEnable(0);
  bool sync = kind == 1, pda = fromPDA == 1;
  int mode;
  switch (ServerDataSet()) {
    case 0:
      return 1;
    case kConnectedServerData: {
      int answer = Ask(ConnectedQuestion(sync, pda), MB_YESNOCANCEL);
      if (answer == IDCANCEL) return 0;
      mode = answer == IDYES ? kSkipNone : kSilenceAllServers;
      break;
    }
    case kOtherServerData:
      if (Ask(OtherServersQuestion(sync), MB_YESNO) != IDYES) return 0;
      mode = kSilenceOtherServers;
      break;
    default:
      if (Ask(BothQuestion(sync, pda), MB_YESNO) != IDYES) return 0;
      mode = kSilenceOtherServers;
      break;
  }
  SetSeverSkipMode(mode);
  return 1;
}

void U_EndSYNC() {
  if (SavedMessageMode != kNoSavedMode) SetMessageEnable(SavedMessageMode);
  SavedMessageMode = kNoSavedMode;
  SetSeverSkipMode(kSkipNone);
}
