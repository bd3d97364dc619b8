#include "data/store/server_questions.h"

#include <cstdio>

#include "data/core/library_state.h"
#include "data/server/data_message_box.h"
#include "data/server/net_state.h"
#include "data/server/record_keys.h"
#include "data/server/server_display_name.h"
#include "data/store/record_bookkeeping.h"
#include "platform/base/message_box.h"

namespace {

constexpr char kNetworkCaption[] = "ﾈｯﾄﾜｰｸ";

bool IsOtherServer(int server) { return server != GetCurrentServerID(); }

}  // namespace

bool IsQuietFor(int server) {
  if (server == 0) return false;
  int mode = GetSeverSkipMode();
  return mode == kSilenceAllServers || (mode == kSilenceOtherServers && IsOtherServer(server));
}

bool IsSkippedFor(int server) {
  if (server == 0) return false;
  int mode = GetSeverSkipMode();
  return mode == kSkipAllServers || (mode == kSkipOtherServers && IsOtherServer(server));
}

void ShowServerBusy() {
  DataMessageBox(Library().ownerWindow,
                 "サーバーと通信中のためサーバーの更新はできません。\n"
                 "サーバーとの通信終了後、再度実行してください。",
                 "ｴﾗｰ", MB_OK, MB_ICONWARNING);
}

int AskLocalOnly(int server, bool deleting) {
  const char* name = GetServerDisplayName(server);
  char text[512];
  if (deleting)
    std::snprintf(text, sizeof text,
                  "%s ｻｰﾊﾞｰに接続されていないため、ﾃﾞｰﾀの削除はできません。\n"
                  "ﾛｰｶﾙﾃﾞｰﾀのみ削除してもよいですか？",
                  name != nullptr ? name : "");
  else
    std::snprintf(text, sizeof text,
                  "%sｻｰﾊﾞｰに接続されていないため、ﾃﾞｰﾀの更新はできません。\n"
                  "ﾛｰｶﾙﾃﾞｰﾀのみ更新しますか？",
                  name != nullptr ? name : "");
  int mode = GetMessageEnable();
  SetMessageEnable(mode == 0 ? kMessageSilent : 0);
  int answer = DataMessageBox(Library().ownerWindow, text, kNetworkCaption, MB_YESNO,
                              MB_ICONWARNING);
  SetMessageEnable(mode);
  return answer == IDNO ? IDNO : IDYES;
}

int ShowOtherServer() {
  return DataMessageBox(Library().ownerWindow,
                        "ｻｰﾊﾞｰﾃﾞｰﾀは、別のｻｰﾊﾞｰﾃﾞｰﾀへの更新はできません。", kNetworkCaption,
                        MB_OK, MB_ICONWARNING);
}
