// Label sheets: one address record a label, the labels filled row by row from the start
// position the user chose, each label drawn item by item from the label form. Printing takes
// one host page or, with page -1, the whole job; the preview draws the page the host names.
#pragma once

#include "addressprint/forms/form_formats.h"
#include "addressprint/job/address_module_link.h"
#include "addressprint/job/print_job_record.h"
#include "addressprint/labels/label_sheet.h"
#include "data/settings/data_prefs.h"
#include "platform/ui/ui_types.h"

struct CPrintInfo;

class CLabelRenderer {
 public:
  CLabelRenderer(HWND owner, HWND progress, const PrintJobRecord* job, const SenderRecord& sender);
  virtual ~CLabelRenderer() = default;

  // With a page number: 1 when the page was drawn, 0 when the job must stop. With -1 (the whole
  // job, sheets separated by EndPage and StartPage): 0; Failed() tells whether it stopped.
  int PrintPage(HDC dc, const KeyTableView& keys, int page);
  // The preview page the print information names; keeps its page range up to date.
  void DrawPreviewPage(HDC dc, const KeyTableView& keys, CPrintInfo* info);
  // Whether the last call stopped on a failure or the user's answer.
  bool Failed() const { return failed_; }

 private:
  bool LoadForm(LabelForm* form, LabelSheet* sheet);
  enum class Sheet { kFilled, kRecordsUsed, kStopped };
  // Draws one sheet from record `*next` (advanced past what it used), from the start
  // position when `first`.
  Sheet DrawSheet(HDC dc, const KeyTableView& keys, const LabelForm& form, const LabelSheet& sheet, bool first,
                  int* next);
  void HideProgress() const;

  HWND owner_;
  HWND progress_;
  const PrintJobRecord* job_;
  SenderRecord sender_;
  bool failed_ = false;
};
