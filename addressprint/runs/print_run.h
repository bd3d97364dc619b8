// A whole print job run by the library itself rather than the host's print loop: its own
// printer context and document, the status dialog "住所録印刷" with Cancel, one pass over the
// records per copy, and "印刷が完了しました。" only when every page went to the printer. An
// inert run (mode 1) draws the pages of the host's preview.
#pragma once

#include "addressprint/job/address_module_link.h"
#include "addressprint/job/print_job_record.h"
#include "data/settings/data_prefs.h"
#include "platform/afx/afx.h"
#include "util/records/address_record.h"

struct CPrintInfo;

class CPrintRun : public CDialog {
 public:
  // Mode 0 prints the whole run before it returns; mode 1 only sets up the object.
  CPrintRun(CWnd* parent, const PrintJobRecord& job, int mode);
  ~CPrintRun() override;

  // Whether a mode-0 run reached its end and said so.
  bool Completed() const { return completed_; }

  // One pass over the records: 1 when it went through, 0 when the run stops.
  int PrintAllRecords(HDC dc);
  // 0 disables the parent and its top-level window, 1 enables again what it disabled.
  void DisableOwners(int enable);
  int CheckForm();
  int PrintRecordPage(HDC dc, const AddressRecord& record);
  // The whole table, four cards a sheet; 0 (the pass ends), with the stop flag set on failure.
  int PrintCardSheetPage(HDC dc, const KeyTableView& keys);
  // The page of the host's preview that the print information names.
  void DrawPreviewPage(HDC dc, const KeyTableView& keys, CPrintInfo* info);

  void OnCancel() override;

 private:
  void Run();
  // Prints the passes into the open document; false when the run stopped.
  bool PrintPasses();
  void Hide();
  HWND ReportWindow() const { return m_pParentWnd != nullptr ? m_pParentWnd->m_hWnd : 0; }

  PrintJobRecord job_;
  SenderRecord sender_;
  HDC dc_ = 0;
  HWND top_ = 0;
  bool disabledParent_ = false;
  bool disabledTop_ = false;
  bool completed_ = false;
};
