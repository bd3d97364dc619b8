#include "main/server_errors.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr char kHint1[] = "しばらくしてから、もう一度操作してください。";
constexpr char kHint2[] = "VRNｻｰﾊﾞを再起動してください。";
constexpr char kHint3[] = "ｱﾌﾟﾘｹｰｼｮﾝを再起動してください。";
constexpr char kHint4[] = "ﾀｲﾑｱｳﾄ時間の設定を長くしてから、ﾛｸﾞｲﾝをしてください。";
constexpr char kHint5[] = "他のｱﾌﾟﾘｹｰｼｮﾝを終了してから、もう一度操作してください。";
constexpr char kHint6[] = "VRNｻｰﾊﾞが稼動しているか確認してください。";
constexpr char kHint7[] = "ｺﾝﾄﾛｰﾙﾊﾟﾈﾙのﾈｯﾄﾜｰｸの設定を確認してください。";
constexpr char kHint8[] = "もう一度ﾛｸﾞｲﾝをしてください。";

struct ServerError {
  int code;
  const char* message;  // may hold one %s (the server) or %d (the LANA number)
  const char* hint;
};

constexpr ServerError kServerErrors[] = {
    {-1555, "VRNｻｰﾊﾞとの接続をｷｬﾝｾﾙしました。\r\n\r\nVRNｻｰﾊﾞ名：%s", nullptr},
    {-1554, "ｸﾞﾙｰﾌﾟに属するﾃﾞｰﾀがVRNｻｰﾊﾞ上に存在するため、VRNｻｰﾊﾞ上のｸﾞﾙｰﾌﾟを削除できません。\r\nｸﾞﾙｰﾌﾟに属するﾃﾞｰﾀを全て削除してから、ｸﾞﾙｰﾌﾟの削除を行ってください。", nullptr},
    {-1502, "ﾛｰｶﾙﾌｧｲﾙでﾛｯｸｴﾗｰが発生しました。\nしばらくしてからﾘﾄﾗｲして下さい。", nullptr},
    {-1501, "現在VRNｻｰﾊﾞ側では他のﾕｰｻﾞｰが更新中です。\nしばらくしてからﾘﾄﾗｲして下さい。", nullptr},
    {-1500, "VRNｻｰﾊﾞﾃﾞｰﾀは既に他のﾕｰｻﾞｰにより更新されています。\nｼﾝｸﾛﾅｲｽﾞにより最新ﾃﾞｰﾀを取得してください。", nullptr},
    {-1002, "VRNｻｰﾊﾞへの更新要求の作成に失敗しました。", nullptr},
    {-1001, "指定されたﾚｺｰﾄﾞはVRNｻｰﾊﾞへ更新できません。", nullptr},
    {-202, "ｻｰﾊﾞの公開に失敗しました。", kHint1},
    {-200, "ｻｰﾊﾞの公開中止に失敗しました。", kHint2},
    {-93, "NetBiosﾌﾟﾛﾄｺﾙのLANA番号の取得に失敗しました。", nullptr},
    {-92, "WindowsｼｽﾃﾑでのNetBiosﾌﾟﾛﾄｺﾙのLANA番号[%d]が無効です。有効にしてください。", "NetBIOSが正しくｲﾝｽﾄｰﾙされているか確認してください。"},
    {-88, "ｲﾝｽﾄｰﾙされているﾌﾟﾛﾄｺﾙの取得に失敗しました。", "「ｲﾝｽﾄｰﾙされているﾈｯﾄﾜｰｸﾌﾟﾛﾄｺﾙをﾁｪｯｸする」\r\nのﾁｪｯｸをはずして設定してください。"},
    {-85, "指定されたｱﾄﾞﾚｽへのﾌﾞﾛｰﾄﾞｷｬｽﾄに失敗しました。", kHint3},
    {-84, "IPXｱﾄﾞﾚｽの取得に失敗しました。", kHint3},
    {-83, "ﾕｰｻﾞ登録の結果の受信に失敗しました。", kHint4},
    {-80, "ｽﾌﾟｰﾙﾃﾞｨﾚｸﾄﾘが作成できません。", "ﾃﾞｽｸﾒｰﾙﾎﾞｯｸｽｻｰﾊﾞを確認してください。"},
    {-71, "必要なﾚｼﾞｽﾄﾘ領域が不足しています。", nullptr},
    {-70, "ﾕｰｻﾞ登録されていません。", "ﾕｰｻﾞ登録をしてください。"},
    {-69, "ｻｰﾊﾞへｸﾗｲｱﾝﾄ情報の送信に失敗しました。", kHint4},
    {-67, "ﾊﾟｽﾜｰﾄﾞが間違っています。", nullptr},
    {-66, "ﾚｼﾞｽﾄﾘからの読み込みに失敗しました。", kHint3},
    {-65, "ﾚｼﾞｽﾄﾘｷｰが閉じられません。", kHint3},
    {-64, "ﾚｼﾞｽﾄﾘｷｰの削除ができません。", kHint3},
    {-63, "ﾚｼﾞｽﾄﾘｷｰが開けません。", kHint3},
    {-62, "ﾚｼﾞｽﾄﾘｷｰが作成できません。", kHint3},
    {-61, "ﾚｼﾞｽﾄﾘへの書き込みに失敗しました。", kHint3},
    {-59, "ｻｰﾊﾞから接続結果の受信に失敗しました。", kHint4},
    {-56, "接続の切断に失敗しました。", kHint2},
    {-55, "通信ﾀｲﾑｱｳﾄが発生しました。", kHint4},
    {-53, "ﾊﾟｹｯﾄの送信に失敗しました。", kHint1},
    {-47, "ｸﾗｲｱﾝﾄがｻｰﾊﾞにﾛｸﾞｲﾝしていません。", "あらためてﾛｸﾞｲﾝをしてください。"},
    {-46, "ｸﾗｲｱﾝﾄがｻｰﾊﾞに既にﾛｸﾞｲﾝしています。", kHint2},
    {-45, "ﾒﾓﾘが足りません。", kHint5},
    {-44, "ｸﾗｲｱﾝﾄ情報を保存するために必要なﾒﾓﾘが足りません。", kHint5},
    {-42, "ｻｰﾊﾞ情報を保存するために必要なﾒﾓﾘが足りません。", kHint5},
    {-41, "ｽﾚｯﾄﾞを作成するために必要なﾒﾓﾘが足りません。", kHint5},
    {-36, "ｻｰﾊﾞとの接続数が制限を越えています。", kHint3},
    {-35, "ｻｰﾊﾞの接続数が制限を越えています。", kHint3},
    {-33, "ｸﾗｲｱﾝﾄがｻｰﾊﾞからﾛｸﾞｱｳﾄしているか、ｻｰﾊﾞにﾛｸﾞｲﾝしていません。", kHint8},
    {-32, "ｻｰﾊﾞがｸﾗｲｱﾝﾄと接続中です。", kHint1},
    {-31, "ｻｰﾊﾞと接続中です。", kHint1},
    {-30, "VRNｻｰﾊﾞに接続できません。\r\n\r\nVRNｻｰﾊﾞ名：%s", nullptr},
    {-29, "ｸﾗｲｱﾝﾄのIPｱﾄﾞﾚｽが取得できません。", kHint7},
    {-28, "ｻｰﾊﾞのIPｱﾄﾞﾚｽが取得できません。", kHint7},
    {-27, "ｸﾗｲｱﾝﾄのhost名が取得できません。", kHint7},
    {-26, "ｻｰﾊﾞのhost名が取得できません。", kHint7},
    {-23, "ｻｰﾊﾞの動作情報の受信に失敗しました。", kHint6},
    {-22, "ｻｰﾊﾞからの応答がありません。", kHint6},
    {-17, "ｿｹｯﾄの非ﾌﾞﾛｯｷﾝｸﾞ化に失敗しました。", kHint1},
    {-16, "ｿｹｯﾄの非ﾌﾞﾛｯｷﾝｸﾞ化に失敗しました。", kHint1},
    {-15, "ｿｹｯﾄの非ﾌﾞﾛｯｷﾝｸﾞ化に失敗しました。", kHint1},
    {-14, "ﾌﾞﾛｰﾄﾞｷｬｽﾄできません。", kHint3},
    {-13, "ｸﾗｲｱﾝﾄとのｺﾈｸｼｮﾝ確立に失敗しました。", kHint2},
    {-12, "ｺﾈｸｼｮﾝ受け付け準備に失敗しました。", kHint2},
    {-11, "ｿｹｯﾄへのｱﾄﾞﾚｽ割り当てに失敗しました。", kHint1},
    {-10, "ｿｹｯﾄの作成に失敗しました。", kHint1},
    {-9, "ｽﾚｯﾄﾞを終了できません。", kHint2},
    {-8, "ﾌﾞﾛｰﾄﾞｷｬｽﾄに応答するｽﾚｯﾄﾞが再起動できません。", kHint1},
    {-7, "ｽﾚｯﾄﾞの作成に失敗しました。", kHint1},
    {-6, "ｻｰﾊﾞからﾌﾞﾛｰﾄﾞｷｬｽﾄの応答がありません。", kHint6},
    {-5, "ﾌﾞﾛｰﾄﾞｷｬｽﾄに失敗しました。", "ｱﾄﾞﾚｽの設定が正しいか確認してください。"},
    {-4, "通信に使用するﾎﾟｰﾄが他のｱﾌﾟﾘｹｰｼｮﾝに使用されています。", kHint5},
    {-3, "ﾌﾞﾛｰﾄﾞｷｬｽﾄに使用するﾎﾟｰﾄが他のｱﾌﾟﾘｹｰｼｮﾝに使用されています。", kHint5},
    {-2, "ｼｽﾃﾑにｲﾝｽﾄｰﾙされているWinSockがﾊﾞｰｼﾞｮﾝ1.1をｻﾎﾟｰﾄしていません。", "正しくWinSockがｲﾝｽﾄｰﾙされているか確認してください。"},
    {-1, "WinSockの初期化失敗しました。", "TCP/IPの設定が正しいか確認してください。"},
};

constexpr char kNoConnectionAtLogin[] = "VRNｻｰﾊﾞに接続できません。\nVRNｻｰﾊﾞがﾋﾞｼﾞｰか、起動していない可能性があります。";
constexpr char kNoConnection[] = "VRNｻｰﾊﾞとのｺﾈｸｼｮﾝに失敗しました。\nVRNｻｰﾊﾞがﾋﾞｼﾞｰか、起動していない可能性があります。";
constexpr char kBusyAdvice[] =
    "\nVRNｻｰﾊﾞがﾋﾞｼﾞｰでなくなるまでしばらく待つか、\nVRNｻｰﾊﾞが正しく動作しているかを確認後ﾘﾄﾗｲしてください。";
constexpr char kOtherError[] = "VRNｻｰﾊﾞとの通信中、またはVRNｻｰﾊﾞﾃﾞｰﾀのｱｸｾｽ時にｴﾗｰが発生しました。\n";
constexpr int kServerBusy = -99;
constexpr int kLanaInvalid = -92;
// The suffix a server's name may carry: "~" and eight characters.
constexpr size_t kSuffixLength = 9;

const ServerError* Find(int code) {
  for (const ServerError& e : kServerErrors) {
    if (e.code == code) return &e;
  }
  return nullptr;
}

}  // namespace

std::string ServerDisplayName(const char* server) {
  std::string name = server != nullptr ? server : "";
  if (name.size() >= kSuffixLength && name[name.size() - kSuffixLength] == '~') name.resize(name.size() - kSuffixLength);
  return name;
}

std::string ServerErrorMessage(int code, bool login, const char* server) {
  if (code == kServerBusy) return std::string(login ? kNoConnectionAtLogin : kNoConnection) + kBusyAdvice;
  const ServerError* e = Find(code);
  if (e == nullptr) return kOtherError;
  char text[512];
  if (std::strstr(e->message, "%s") != nullptr) {
    std::snprintf(text, sizeof text, e->message, ServerDisplayName(server).c_str());
  } else if (code == kLanaInvalid) {
    std::snprintf(text, sizeof text, e->message, 0);
  } else {
    return e->message;
  }
  return text;
}

const char* ServerErrorHint(int code) {
  const ServerError* e = Find(code);
  return e != nullptr ? e->hint : nullptr;
}
