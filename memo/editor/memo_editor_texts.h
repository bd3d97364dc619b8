// The editor's texts (its boxes and log lines) and the format commands it takes.
#pragma once

#include "platform/base/types.h"

inline constexpr const char* kMemoCaption = "ﾒﾓ帳";

inline constexpr const char* kMemoLoadLogText = "MEMO:ﾌｧｲﾙから書式付き入力 読み込みｴﾗｰ (ｺｰﾄﾞ=%d)";
inline constexpr const char* kMemoLoadFailedText = "ﾒﾓ帳ﾃﾞｰﾀの読み込みに失敗しました。(内部ｺｰﾄﾞ=%d)";
inline constexpr const char* kMemoRewriteFailedText = "ﾒﾓﾚｺｰﾄﾞを再書き込みできませんでした。(内部ｺｰﾄﾞ=%d)";
inline constexpr const char* kMemoRevertedToClipboardText =
    "編集内容を初期状態に戻します。\n現在編集中の内容はｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰされます。";
inline constexpr const char* kMemoRevertedText = "編集内容を初期状態に戻します。";
// Outside bytes and limits.
inline constexpr const char* kMemoDamagedText =
    "ﾒﾓの書式付きﾃｷｽﾄが壊れているため表示できません。\nﾒﾓは保存されている内容のまま変更されません。";
inline constexpr const char* kMemoTooLongText = "ﾒﾓが長すぎるため保存できません。\nﾃｷｽﾄを減らしてください。";
inline constexpr const char* kMemoImportDamagedText =
    "RTFﾌｧｲﾙが壊れているため読み込めませんでした。\nﾒﾓは変更されていません。";
inline constexpr const char* kMemoImportNotRtfText = "RTF形式のﾌｧｲﾙではありません。\nﾒﾓは変更されていません。";
inline constexpr const char* kMemoImportTooLongText =
    "ﾌｧｲﾙが大きすぎるためﾒﾓに読み込めません。\nﾒﾓは変更されていません。";
inline constexpr const char* kMemoImportFailedText = "ﾌｧｲﾙを読み込めませんでした。(内部ｺｰﾄﾞ=%d)";
inline constexpr const char* kMemoExportFailedText = "ﾌｧｲﾙに書き出せませんでした。(内部ｺｰﾄﾞ=%d)";

// Format commands of the format bar and menus.
inline constexpr UINT kMemoCommandBold = 33105;
inline constexpr UINT kMemoCommandItalic = 33106;
inline constexpr UINT kMemoCommandUnderline = 33107;
inline constexpr UINT kMemoCommandLeft = 32997;
inline constexpr UINT kMemoCommandCentre = 32998;
inline constexpr UINT kMemoCommandRight = 32999;
