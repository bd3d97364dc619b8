// What the editor's files share: its messages and small pixel rules.
#pragma once

#include <cmath>

namespace tblview {

inline constexpr char kDeleteQuestion[] = "削除しますか?";
inline constexpr char kDeleteCaption[] = "項目の削除";
inline constexpr char kNothingToDelete[] = "削除項目が指定されていません。";
inline constexpr char kAddWhileTitle[] = "ﾀｲﾄﾙ,ﾍﾟｰｼﾞ選択中に表項目は追加できません。";
inline constexpr char kTooNarrowToSplit[] = "追加位置の項目幅が２文字未満のため追加できません。";
inline constexpr char kDetailFontTooWide[] = "明細の文字幅が項目幅より大きくなるため変更できません。";
inline constexpr char kColumnToTitle[] = "表項目はﾀｲﾄﾙ,ﾍﾟｰｼﾞに変更できません。";
inline constexpr char kColumnTaken[] = "同一項目が存在するため変更できません。";
inline constexpr char kTitleToOther[] = "ﾀｲﾄﾙ,ﾍﾟｰｼﾞは他の項目に変更できません。";
inline constexpr char kPageTextFace[] = "ＭＳ 明朝";
inline constexpr int kPageTextPoints = 10;

inline constexpr int kWindowInset = 10;     // the page keeps this much of the window free
inline constexpr int kDefaultPaperWidthMm = 100, kDefaultPaperHeightMm = 148;
inline constexpr int kScreenDpi = 96;
inline constexpr int kLineReach = 4;        // pixels either side of the heading line that grab it
inline constexpr int kBoundaryReach = 4;    // pixels left of a boundary that grab it
inline constexpr int kSmallestRow = 5;      // pixels: a row no higher is refused

inline int Rounded(double value) { return int(std::lround(value)); }

}  // namespace tblview
