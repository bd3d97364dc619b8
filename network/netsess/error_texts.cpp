/*
 * Turns an event number, a result code and a few arguments into one text for the client's log.
 * EventText gets the event's format from RowOf, which picks variants by code and leaves the two
 * connect events to ConnectText. It then fills in the names and, for a failure, adds the code's
 * text from ErrorText and a Winsock number. Events and codes without a text fall back to their
 * bare numbers, so nothing is dropped silently. The tables are constant and no state is kept
 * between calls.
 */
#include "network/netsess/error_texts.h"

#include <cstdio>

#include "data/core/net_errors.h"
#include "network/protocol/wire_protocol.h"

namespace {

// One result code and its text. Each text opens with a colon and is appended to the event's text
// as it stands.
struct CodeText {
  int code;
  const char* text;
};

// Searched from the top, so the first row with a code wins; the order has no other meaning. Codes
// may share a text, as the three non-blocking ones do. Only the kLanaInvalid text holds a
// placeholder and is run through snprintf; a percent sign in another row would be logged
// literally.
const CodeText kCodeTexts[] = {
    {net_error::kLanaUnknown, ":NetBiosﾌﾟﾛﾄｺﾙのLANA番号の取得に失敗しました。"},
    {net_error::kLanaInvalid, ":WindowsｼｽﾃﾑでのNetBiosﾌﾟﾛﾄｺﾙのLANA番号[%d]が無効です。有効にしてください。"},
    {net_error::kSocketWrite, ":ｿｹｯﾄへの書き込みができません。"},
    {net_error::kSocketRead, ":ｿｹｯﾄからの読み込みができません。"},
    {net_error::kNoProtocol, ":ｲﾝｽﾄｰﾙされているﾌﾟﾛﾄｺﾙの中で、使用できるﾌﾟﾛﾄｺﾙがありません。"},
    {net_error::kProtocolList, ":ｲﾝｽﾄｰﾙされているﾌﾟﾛﾄｺﾙの取得に失敗しました。"},
    {net_error::kSocketOption, ":ｿｹｯﾄのｵﾌﾟｼｮﾝ設定に失敗しました。"},
    {net_error::kCloseOption, ":ｿｹｯﾄのｸﾛｰｽﾞｵﾌﾟｼｮﾝ設定に失敗しました。"},
    {net_error::kBroadcastAddress, ":指定されたｱﾄﾞﾚｽへのﾌﾞﾛｰﾄﾞｷｬｽﾄに失敗しました。"},
    {net_error::kIpxAddress, ":IPXｱﾄﾞﾚｽの取得に失敗しました。"},
    {net_error::kRegistrationResult, ":ﾕｰｻﾞ登録の結果の受信に失敗しました。"},
    {net_error::kSpoolRegistry, ":ﾚｼﾞｽﾄﾘへのｽﾌﾟｰﾙ情報の書き込みに失敗しました。"},
    {net_error::kSpoolKey, ":ｽﾌﾟｰﾙ情報を保存するﾚｼﾞｽﾄﾘｷｰの作成に失敗しました。"},
    {net_error::kSpoolFolder, ":ｽﾌﾟｰﾙﾃﾞｨﾚｸﾄﾘが作成できません。"},
    {net_error::kUserRegistered, ":ｻｰﾊﾞに既に登録されています。"},
    {net_error::kRegistrySpace, ":必要なﾚｼﾞｽﾄﾘ領域が不足しています。"},
    {net_error::kUserNotRegistered, ":ﾕｰｻﾞ登録されていません。"},
    {net_error::kClientInfoSend, ":ｻｰﾊﾞへｸﾗｲｱﾝﾄ情報の送信に失敗しました。"},
    {net_error::kClientInfoReceive, ":ｸﾗｲｱﾝﾄからｸﾗｲｱﾝﾄ情報の受信に失敗しました。"},
    {net_error::kWrongPassword, ":ﾊﾟｽﾜｰﾄﾞが間違っています。"},
    {net_error::kRegistryRead, ":ﾚｼﾞｽﾄﾘからの読み込みに失敗しました。"},
    {net_error::kRegistryCloseKey, ":ﾚｼﾞｽﾄﾘｷｰが閉じられません。"},
    {net_error::kRegistryDeleteKey, ":ﾚｼﾞｽﾄﾘｷｰの削除ができませ。"},
    {net_error::kRegistryOpenKey, ":ﾚｼﾞｽﾄﾘｷｰが開けません。"},
    {net_error::kRegistryCreateKey, ":ﾚｼﾞｽﾄﾘｷｰが作成できません。"},
    {net_error::kRegistryWrite, ":ﾚｼﾞｽﾄﾘへの書き込みに失敗しました。"},
    {net_error::kNoWorkerThread, ":通信処理中のｽﾚｯﾄﾞが見つかりません。"},
    {net_error::kResultReceive, ":ｻｰﾊﾞから接続結果の受信に失敗しました。"},
    {net_error::kResultSend, ":ｸﾗｲｱﾝﾄへ接続結果の送信に失敗しました。"},
    {net_error::kCannotEnd, ":終了できません。"},
    {net_error::kClose, ":接続の切断に失敗しました。"},
    {net_error::kTimeOut, ":通信ﾀｲﾑｱｳﾄが発生しました。"},
    {net_error::kPacketSend, ":ﾊﾟｹｯﾄの送信に失敗しました。"},
    {net_error::kNotLoggedIn, ":ｸﾗｲｱﾝﾄがｻｰﾊﾞにﾛｸﾞｲﾝしていません。"},
    {net_error::kAlreadyLoggedIn, ":ｸﾗｲｱﾝﾄがｻｰﾊﾞに既にﾛｸﾞｲﾝしています。"},
    {net_error::kNoMemory, ":ﾒﾓﾘが足りません。"},
    {net_error::kClientMemory, ":ｸﾗｲｱﾝﾄ情報を保存するために必要なﾒﾓﾘが足りません。"},
    {net_error::kServerMemory, ":ｻｰﾊﾞ情報を保存するために必要なﾒﾓﾘが足りません。"},
    {net_error::kThreadMemory, ":ｽﾚｯﾄﾞを作成するために必要なﾒﾓﾘが足りません。"},
    {net_error::kConnectionLimit, ":ｻｰﾊﾞとの接続数が制限を越えています。"},
    {net_error::kServerConnectionLimit, ":ｻｰﾊﾞの接続数が制限を越えています。"},
    {net_error::kLoggedOut, ":ｸﾗｲｱﾝﾄがｻｰﾊﾞからﾛｸﾞｱｳﾄしているか、ｻｰﾊﾞにﾛｸﾞｲﾝしていません。"},
    {net_error::kServerBusyWithClient, ":ｻｰﾊﾞがｸﾗｲｱﾝﾄと接続中です。"},
    {net_error::kConnected, ":ｻｰﾊﾞと接続中です。"},
    {net_error::kConnect, ":ｻｰﾊﾞに接続できません。"},
    {net_error::kClientAddress, ":ｸﾗｲｱﾝﾄのIPｱﾄﾞﾚｽが取得できません。"},
    {net_error::kServerAddress, ":ｻｰﾊﾞのIPｱﾄﾞﾚｽが取得できません。"},
    {net_error::kClientHostName, ":ｸﾗｲｱﾝﾄのhost名が取得できません。"},
    {net_error::kServerHostName, ":ｻｰﾊﾞのhost名が取得できません。"},
    {net_error::kInvalidArgument, ":引数が無効です。"},
    {net_error::kServerStateReceive, ":ｻｰﾊﾞの動作情報の受信に失敗しました。"},
    {net_error::kPacketReceive, ":ﾊﾟｹｯﾄ受信に失敗しました。"},
    {net_error::kNonBlocking, ":ｿｹｯﾄの非ﾌﾞﾛｯｷﾝｸﾞ化に失敗しました。"},
    {net_error::kNonBlocking16, ":ｿｹｯﾄの非ﾌﾞﾛｯｷﾝｸﾞ化に失敗しました。"},
    {net_error::kNonBlocking15, ":ｿｹｯﾄの非ﾌﾞﾛｯｷﾝｸﾞ化に失敗しました。"},
    {net_error::kBroadcastNotAllowed, ":ﾌﾞﾛｰﾄﾞｷｬｽﾄできません。"},
    {net_error::kAccept, ":ｸﾗｲｱﾝﾄとのｺﾈｸｼｮﾝ確立に失敗しました。"},
    {net_error::kListen, ":ｺﾈｸｼｮﾝ受け付け準備に失敗しました。"},
    {net_error::kSocketBind, ":ｿｹｯﾄへのｱﾄﾞﾚｽ割り当てに失敗しました。"},
    {net_error::kSocketCreate, ":ｿｹｯﾄの作成に失敗しました。"},
    {net_error::kThreadEnd, ":ｽﾚｯﾄﾞを終了できません。"},
    {net_error::kThreadRestart, ":ﾌﾞﾛｰﾄﾞｷｬｽﾄに応答するｽﾚｯﾄﾞが再起動できません。"},
    {net_error::kThreadCreate, ":ｽﾚｯﾄﾞの作成に失敗しました。"},
    {net_error::kNoServerAnswered, ":ｻｰﾊﾞからﾌﾞﾛｰﾄﾞｷｬｽﾄの応答がありません。"},
    {net_error::kBroadcastFailed, ":ﾌﾞﾛｰﾄﾞｷｬｽﾄに失敗しました。"},
    {net_error::kPortInUse, ":通信に使用するﾎﾟｰﾄが他のｱﾌﾟﾘｹｰｼｮﾝに使用されています。"},
    {net_error::kBroadcastPortInUse, ":ﾌﾞﾛｰﾄﾞｷｬｽﾄに使用するﾎﾟｰﾄが他のｱﾌﾟﾘｹｰｼｮﾝに使用されています。"},
    {net_error::kWinsockVersion, ":ｼｽﾃﾑにｲﾝｽﾄｰﾙされているWinSockがﾊﾞｰｼﾞｮﾝ1.1をｻﾎﾟｰﾄしていません。"},
    {net_error::kWinsockStart, ":WinSockの初期化失敗しました。"},
};

// Winsock's own error numbers lie above this base, for example 10054 for a reset connection.
// Smaller values, including the 0 that means no socket error, get no suffix.
constexpr int kFirstWinsockError = 10000;

// An event's text and whether it is followed by the code's text.
struct Row {
  // A format with up to two %s, or the single %d of kServersFound; null when the event has no row.
  // It points to a string literal, so a Row can be copied and returned freely.
  const char* text;
  // True does no harm on events that succeed, because nothing is added while the code is 0. False
  // keeps even a non-zero code out, for texts that already spell out their cause.
  bool errorText;
};

// Shared by failed log-in, log-out and connect events when the code is kNoServerRecord. That code
// has no row in kCodeTexts, so the cause is written out here.
const char kNoRecordText[] =
    "[ｴﾗｰ] 以下の原因により、[%s]へのﾛｸﾞｲﾝに失敗しました。:ﾚｼﾞｽﾄﾘからﾛｸﾞｲﾝしているｻｰﾊﾞ情報の取得に失敗しました。";

// Most kinds take the server as their single %s. Password change and registration take two, and
// the order turns round: user then server before connecting, server then user afterwards.
// Vrnetfile_ConnectServer swaps its arguments in the same way, so a change of order here must be
// made there too.
const char* ConnectText(int event, int kind) {
  bool begins = event == kConnectBegins;
  switch (kind) {
    case wire::kDataTransfer: return begins ? "ﾃﾞｰﾀ転送のため[%s]に接続します。\r\n" : "ﾃﾞｰﾀ転送のため[%s]に接続しました。\r\n";
    case wire::kSendMail: return begins ? "ﾒｰﾙ送信のため[%s]に接続します。\r\n" : "ﾒｰﾙ送信のため[%s]に接続しました。\r\n";
    case wire::kReceiveMail: return begins ? "ﾒｰﾙ受信のため[%s]に接続します。\r\n" : "ﾒｰﾙ受信のため[%s]に接続しました。\r\n";
    case wire::kMailSpoolInfo:
      return begins ? "ﾒｰﾙのｽﾌﾟｰﾙ情報取得のため[%s]に接続します。\r\n" : "ﾒｰﾙのｽﾌﾟｰﾙ情報取得のため[%s]に接続しました。\r\n";
    case wire::kChangePassword:
      return begins ? "[%s]のﾊﾟｽﾜｰﾄﾞ変更のため[%s]に接続します。\r\n" : "[%s]に対し、[%s]のﾊﾟｽﾜｰﾄﾞを変更しました。\r\n";
    case wire::kRegisterUser:
      return begins ? "[%s]のﾕｰｻﾞ登録のため[%s]に接続します。\r\n" : "[%s]に対し、[%s]をﾕｰｻﾞ登録しました。\r\n";
    // Command kinds without wording of their own still get a line naming the server.
    default: return begins ? "[%s]に接続します。\r\n" : "[%s]に接続しました。\r\n";
  }
}

// Chooses by event first and then, for some failures, by code; the command matters only to the
// connect events. Within a case the special codes are tested before the general return, which
// would otherwise hide them.
Row RowOf(int event, int code, int command) {
  switch (event) {
    case kSetUpBegins: return {"ｸﾗｲｱﾝﾄの初期化を開始します。\r\n", true};
    case kSetUpDone: return {"ｸﾗｲｱﾝﾄの初期化が完了しました(ﾌﾟﾛﾄｺﾙ:%s  ｱﾄﾞﾚｽ:%s)。\r\n", true};
    case kSetUpFailed: return {"[ｴﾗｰ] 以下の原因により、ｸﾗｲｱﾝﾄの初期化に失敗しました。:", true};
    case kShutdownBegins: return {"ｸﾗｲｱﾝﾄの終了処理を開始します。\r\n", true};
    case kShutdownDone: return {"ｸﾗｲｱﾝﾄの終了処理が完了しました。\r\n", true};
    case kShutdownFailed: return {"[ｴﾗｰ] 以下の原因により、ｸﾗｲｱﾝﾄの終了処理に失敗しました。:", true};
    case kLogInBegins: return {"[%s]へのﾛｸﾞｲﾝを開始します。\r\n", true};
    case kLogInDone: return {"[%s]へﾛｸﾞｲﾝしました。\r\n", true};
    case kLogInFailed:
      if (code == net_error::kNoServerRecord) return {kNoRecordText, false};
      // The kReason values arrive in the code argument in place of a result code. Vrnetfile_Login
      // passes this one when the key of its log-in marks cannot be opened.
      if (code == kReasonLoadRecord)
        return {"[ｴﾗｰ] 以下の原因により、[%s]へのﾛｸﾞｲﾝに失敗しました。:ﾛｸﾞｲﾝするｻｰﾊﾞ情報の読み込みに失敗しました。", false};
      if (code == kReasonSaveRecord)
        return {"[ｴﾗｰ] 以下の原因により、[%s]へのﾛｸﾞｲﾝに失敗しました。:ﾛｸﾞｲﾝするｻｰﾊﾞ情報の保存に失敗しました。", false};
      return {"[ｴﾗｰ] 以下の原因により、[%s]へのﾛｸﾞｲﾝに失敗しました。", true};
    case kLogOutBegins: return {"[%s]からﾛｸﾞｱｳﾄを開始します。\r\n", true};
    case kLogOutDone: return {"[%s]からのﾛｸﾞｱｳﾄが完了しました。\r\n", true};
    case kLogOutFailed:
      if (code == net_error::kNoServerRecord) return {kNoRecordText, false};
      // Passed by ClearNowLogin in login.cpp when the mark of a server cannot be taken away.
      if (code == kReasonLogOutRecord)
        return {"[ｴﾗｰ] 以下の原因により、[%s]からのﾛｸﾞｱｳﾄに失敗しました。:ﾛｸﾞｲﾝしていたｻｰﾊﾞ情報の更新に失敗しました。", false};
      return {"[ｴﾗｰ] 以下の原因により、[%s]からのﾛｸﾞｱｳﾄに失敗しました。", true};
    case kSearchBegins: return {"ｻｰﾊﾞの検索を開始します。\r\n", true};
    case kSearchDone: return {"ｻｰﾊﾞの検索が完了しました。\r\n", true};
    case kSearchFailed:
      // kTooManyServers has no row in kCodeTexts; without this variant the log would show only its
      // number.
      if (code == net_error::kTooManyServers)
        return {"[ｴﾗｰ] 以下の原因により、ｻｰﾊﾞの検索に失敗しました。:応答のあったｻｰﾊﾞ情報が不正です。", false};
      if (code == kReasonClientKind)
        return {"[ｴﾗｰ] 以下の原因により、ｻｰﾊﾞの検索に失敗しました。:指定されたｸﾗｲｱﾝﾄのﾀｲﾌﾟが不正です。", false};
      return {"[ｴﾗｰ] 以下の原因により、ｻｰﾊﾞの検索に失敗しました。", true};
    // The one format that takes a number, so EventText must not hand it to Format, which passes
    // only strings.
    case kServersFound: return {"ｻｰﾊﾞの検索により、[%d]台のｻｰﾊﾞが見つかりました。\r\n", false};
    case kNoServerAnswer: return {"ｻｰﾊﾞからの応答がありませんでした。\r\n", true};
    case kConnectBegins:
    case kConnected: return {ConnectText(event, wire::CommandKind(command)), false};
    case kConnectFailed:
      if (code == net_error::kNoServerRecord) return {kNoRecordText, false};
      return {"[ｴﾗｰ] 以下の原因により、[%s]への接続に失敗しました。", true};
    case kSendBegins: return {"[%s]へﾃﾞｰﾀを送信します。\r\n", true};
    case kSendDone: return {"[%s]へのﾃﾞｰﾀ送信が完了しました。\r\n", true};
    case kSendFailed: return {"[ｴﾗｰ] 以下の原因により、[%s]へのﾃﾞｰﾀ送信に失敗しました。:", true};
    case kReceiveBegins: return {"[%s]からﾃﾞｰﾀを受信します。\r\n", true};
    case kReceiveDone: return {"[%s]からのﾃﾞｰﾀ受信が完了しました。\r\n", true};
    case kReceiveFailed: return {"[ｴﾗｰ] 以下の原因により、[%s]からのﾃﾞｰﾀ受信に失敗しました。:", true};
    case kCloseBegins: return {"[%s]との接続を切断します。\r\n", true};
    case kCloseDone: return {"[%s]との接続を切断しました。\r\n", true};
    case kCloseFailed: return {"[ｴﾗｰ] 以下の原因により、[%s]との切断に失敗しました。:", true};
    case kReceiverSearchBegins: return {"宛先の検索を開始します。\r\n", true};
    case kReceiverSearchDone: return {"宛先の検索が完了しました。\r\n", true};
    case kReceiverSearchFailed:
      if (code == net_error::kTooManyServers)
        return {"[ｴﾗｰ] 以下の原因により、宛先の検索に失敗しました。:応答のあったｻｰﾊﾞ情報が不正です。", false};
      return {"[ｴﾗｰ] 以下の原因により、宛先の検索に失敗しました。", true};
    case kForcedLogOutDone: return {"[%s]からの強制ﾛｸﾞｱｳﾄが完了しました。\r\n", true};
    case kSyncBegins: return {"[%s]とﾃﾞｰﾀ通信の同期をとります。\r\n", true};
    case kSyncDone: return {"[%s]とのﾃﾞｰﾀ通信の同期が完了しました。\r\n", true};
    case kSyncFailed: return {"[ｴﾗｰ] 以下の原因により、[%s]とのﾃﾞｰﾀ通信の同期に失敗しました。:", true};
    case kAddressWriteBegins: return {"ﾌﾞﾛｰﾄﾞｷｬｽﾄｱﾄﾞﾚｽを登録します。\r\n", true};
    case kAddressWriteDone: return {"ﾌﾞﾛｰﾄﾞｷｬｽﾄｱﾄﾞﾚｽの登録が完了しました。\r\n", true};
    case kAddressWriteFailed: return {"[ｴﾗｰ] 以下の原因により、ﾌﾞﾛｰﾄﾞｷｬｽﾄｱﾄﾞﾚｽの登録に失敗しました。\r\n", true};
    case kAddressReadBegins: return {"ﾌﾞﾛｰﾄﾞｷｬｽﾄｱﾄﾞﾚｽを取得します。\r\n", true};
    case kAddressReadDone: return {"ﾌﾞﾛｰﾄﾞｷｬｽﾄｱﾄﾞﾚｽの取得が完了しました。\r\n", true};
    case kAddressReadFailed: return {"[ｴﾗｰ] 以下の原因により、ﾌﾞﾛｰﾄﾞｷｬｽﾄｱﾄﾞﾚｽの取得に失敗しました。\r\n", true};
    case kReplyBegins: return {"[%s]からの応答を待ちます。\r\n", true};
    case kReplyDone: return {"[%s]からの応答が来ました。\r\n", true};
    case kReplyFailed: return {"[ｴﾗｰ] 以下の原因により、[%s]からの応答受信に失敗しました。:", true};
    // The null text makes EventText write its line of bare numbers.
    default: return {nullptr, false};
  }
}

// Both arguments are passed whatever the format uses; printf ignores surplus ones. A result longer
// than 1023 bytes is cut and still terminated, so a long name can cost the text its line end.
std::string Format(const char* format, const char* a, const char* b) {
  char line[1024];
  std::snprintf(line, sizeof line, format, a, b);
  return line;
}

// The size test must come first: on a shorter text, size() - 2 would wrap round and compare would
// throw.
bool EndsWithLineEnd(const std::string& text) {
  return text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0;
}

}  // namespace

// The result is a literal that the caller must not free. For kLanaInvalid it still contains its
// %d, which the caller has to fill in.
const char* ErrorText(int code) {
  for (const CodeText& entry : kCodeTexts)
    if (entry.code == code) return entry.text;
  return nullptr;
}

// Builds the line in three steps: the event's format with its arguments, then the code's text
// where the row asks for one, then the Winsock suffix or a plain line end.
std::string EventText(int event, const char* first, const char* second, int code, int winsockError, int command,
                      int number) {
  // Callers pass null for arguments an event does not need, and a null pointer for %s is
  // undefined, so both become empty text.
  const char* a = first != nullptr ? first : "";
  const char* b = second != nullptr ? second : "";
  Row row = RowOf(event, code, command);
  char buffer[1024];
  // Must be checked before the text is used as a format. An unlisted event 4400 with code 0 is
  // logged as 4400-0 together with the first argument.
  if (row.text == nullptr) {
    std::snprintf(buffer, sizeof buffer, " , ｴﾗｰが発生しました。ｴﾗｰｺｰﾄﾞ:%d-%d ｻｰﾊﾞ:%s \r\n", event, code, a);
    return buffer;
  }
  std::string text;
  if (event == kServersFound) {
    std::snprintf(buffer, sizeof buffer, row.text, number);
    text = buffer;
  } else {
    text = Format(row.text, a, b);
  }
  // The line is complete here for a success, or for a variant that names its own cause. Some
  // formats carry their line end and others, such as kNoRecordText, do not, so it is added only
  // where absent.
  if (!row.errorText || code == 0) {
    if (!EndsWithLineEnd(text)) text += "\r\n";
    return text;
  }
  const char* codeText = ErrorText(code);
  // Returns before the Winsock test below, so the LANA number is never reported as a Winsock
  // error. The text cannot be null here, because kCodeTexts has a row for this code.
  if (code == net_error::kLanaInvalid) {
    // The Winsock-error argument carries the LANA number here.
    std::snprintf(buffer, sizeof buffer, codeText, winsockError);
    return text + buffer + " \r\n";
  }
  // A code without a text is shown as its number, so the log still tells failures apart.
  if (codeText != nullptr) {
    text += codeText;
  } else {
    std::snprintf(buffer, sizeof buffer, "ｴﾗｰｺｰﾄﾞ[%d]\r\n", code);
    text += buffer;
  }
  // Either branch ends the line. With 10054 the suffix names that number; with 0 only a space and
  // the line end follow.
  if (winsockError >= kFirstWinsockError) {
    std::snprintf(buffer, sizeof buffer, " (Winsockｴﾗｰｺｰﾄﾞ=%d)\r\n", winsockError);
    text += buffer;
  } else {
    text += " \r\n";
  }
  return text;
}
