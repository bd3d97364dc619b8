// The run that prints what the address-image window shows, one record a document: the window
// walks the key table with it and hands over each record to print once it has been shown (and,
// with per-page confirmation, confirmed), or it prints the one record it was given. A walk
// tells the window its end: no record after the last one when every record went through,
// WM_ADRS_IMAGE_RUNEND when it stopped (a failure, Cancel or an unreadable record, each said
// to the user already).
#pragma once

#include <memory>

#include "addressprint/job/address_module_link.h"
#include "addressprint/job/print_job_record.h"
#include "addressprint/runs/loading_dlg.h"
#include "platform/afx/afx.h"
#include "util/records/address_record.h"

class CPrintProgressDlg : public CDialog {
 public:
  // Walks the job's key table with the image window.
  static CPrintProgressDlg* Start(CWnd* parent, const PrintJobRecord& job);
  // Prints the one record of `block` when the image window sends it.
  static CPrintProgressDlg* StartForRecord(CWnd* parent, const PrintJobRecord& job, HGLOBAL block);

  BOOL OnInitDialog() override;
  void OnCancel() override {}

 protected:
  CPrintProgressDlg(CWnd* parent, const PrintJobRecord& job, bool walk, bool statusPerRecord);
  ~CPrintProgressDlg() override;
  LRESULT OnRunRecord(WPARAM block, LPARAM number);
  LRESULT OnRunPrev(WPARAM, LPARAM);
  LRESULT OnRunNext(WPARAM, LPARAM);
  LRESULT OnRunEnd(WPARAM, LPARAM);
  void PostNcDestroy() override;
  DECLARE_MESSAGE_MAP()

 private:
  static CPrintProgressDlg* Make(CPrintProgressDlg* run);
  // The next readable record in `direction` from the current one (its number becomes current),
  // 0 when there is none; `stopped` when the user chose to stop at an unreadable one.
  HGLOBAL Step(int direction, bool* stopped);
  // Ends the walk after a stop.
  void End();
  // The record as one document of the job's copies.
  void PrintDocument(const AddressRecord& record);
  HWND Parent() const { return m_pParentWnd != nullptr ? m_pParentWnd->m_hWnd : 0; }

  PrintJobRecord job_;
  bool walk_;
  bool statusPerRecord_;
  std::unique_ptr<JobKeyTable> keys_;
  std::unique_ptr<CLoadingDlg> status_;
  int number_ = 0;
};
