#include "data/store/offline_question.h"

#include <cstdio>

#include "data/core/library_state.h"
#include "data/server/data_message_box.h"
#include "data/server/record_keys.h"
#include "data/server/server_display_name.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/message_box.h"

namespace {

int ServerOfDivision(int division) {
  return GetServerkeyFromDivisionIn(static_cast<const DataPrefs*>(GetDataPrefsPtr()), division);
}

int AskAboutServer(int server) {
  const char* name = GetServerDisplayName(server);
  char text[256];
  std::snprintf(text, sizeof text, "%sｻｰﾊﾞｰに接続されていないため、ﾃﾞｰﾀの更新はできません。\nﾛｰｶﾙﾃﾞｰﾀのみ更新しますか？",
                name != nullptr ? name : "");
  int answer = DataMessageBox(Library().ownerWindow, text, "ﾈｯﾄﾜｰｸ", MB_YESNO, MB_ICONWARNING);
  return answer == IDNO ? kLocalChangeDeclined : kLocalChangeAgreed;
}

}  // namespace

int UpdateNoConnectServerDataOnLocalDB(int division, int newDivision) {
  int s = ServerOfDivision(division);
  int c = GetCurrentServerID();
  if (newDivision == 0) return s == c || s == 0 ? kNoQuestionNeeded : AskAboutServer(s);
  int t = ServerOfDivision(newDivision);
  if (s == 0 && t == 0) return kNoQuestionNeeded;
  if (t == 0) return s == c ? kNoQuestionNeeded : AskAboutServer(s);
  if (s == 0) return t == c ? kNoQuestionNeeded : AskAboutServer(t);
  if (s == t) return s == c ? kNoQuestionNeeded : AskAboutServer(s);
  // Shown whatever the message mode: the change cannot be made at all.
  MessageBoxA(Library().ownerWindow, "ｻｰﾊﾞｰﾃﾞｰﾀは、別のｻｰﾊﾞｰﾃﾞｰﾀへの更新はできません。", "ﾈｯﾄﾜｰｸ",
              MB_OK | MB_ICONWARNING | MB_TASKMODAL);
  return kOtherServerRefused;
}
