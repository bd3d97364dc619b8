// The one reporter of print failures: every place that prints, previews or draws a form
// reports its trouble here, so that all print messages have the same texts, icons and window
// handling. While a message is shown, the window it concerns and its top-level window are
// disabled.
#pragma once

#include "platform/base/types.h"

// Steps named by the spooler-error messages.
enum PrintStep { kAbortDocStep = 0, kStartDocStep, kEndDocStep, kStartPageStep, kEndPageStep };

class CPrintStatus {
 public:
  virtual ~CPrintStatus() = default;

  // IDYES or IDNO for condition 2 (stop printing?), IDOK otherwise; conditions without a
  // message show nothing.
  int ReportPrintError(HWND window, int condition, int step);
  // Conditions 2 and 6 name the record (its ID and KEY); others as ReportPrintError. 1 for 6.
  int ReportFontOrDataError(HWND window, int condition, int step, int32_t id, int32_t key);
};

// A list form whose rows are too low to hold one record a page.
inline constexpr int kListRowsCondition = 13;

// The texts of the conditions the page code checks for.
inline constexpr char kNoRecordsText[] = "印刷対象となる住所録データはありません。";
inline constexpr char kNoItemsText[] = "選択されたフォームに印刷項目が設定されていません。\n印刷を中止します。";
