#include "addressprint/runs/progress_print_dlg.h"

#include <algorithm>
#include <cstring>

#include "addressprint/job/current_job.h"
#include "addressprint/job/page_dispatch.h"
#include "addressprint/printer/document_calls.h"
#include "addressprint/printer/printer_context.h"
#include "addressprint/report/print_status.h"
#include "addressprint/runs/abort_procs.h"
#include "addressprint/runs/image_run_messages.h"
#include "addressprint/runs/run_document.h"
#include "addressprint/runs/run_record.h"
#include "platform/base/global_memory.h"
#include "platform/ui/device_context.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_styles.h"

namespace {

const DialogTemplate kHidden = {WS_POPUP, 0, 0, 0, 0, "", {}};

int& StopFlag() { return AbortFlag(RunKind::kConfirmed); }

}  // namespace

BEGIN_MESSAGE_MAP(CPrintProgressDlg, CDialog)
ON_MESSAGE(WM_ADRS_IMAGE_RUNRECORD, OnRunRecord)
ON_MESSAGE(WM_ADRS_IMAGE_RUNPREV, OnRunPrev)
ON_MESSAGE(WM_ADRS_IMAGE_RUNNEXT, OnRunNext)
ON_MESSAGE(WM_ADRS_IMAGE_RUNEND, OnRunEnd)
END_MESSAGE_MAP()

CPrintProgressDlg* CPrintProgressDlg::Make(CPrintProgressDlg* run) {
  const HWND parent = run->Parent();
  if (CreateDialogIndirectParamA(0, &kHidden, parent, AfxDialogProc, LPARAM(run)) == 0) {
    delete run;
    return nullptr;
  }
  return run;
}

CPrintProgressDlg* CPrintProgressDlg::Start(CWnd* parent, const PrintJobRecord& job) {
  return Make(new CPrintProgressDlg(parent, job, true, job.confirmEachPage == 1));
}

CPrintProgressDlg* CPrintProgressDlg::StartForRecord(CWnd* parent, const PrintJobRecord& job, HGLOBAL) {
  // The record comes again with the image window's WM_ADRS_IMAGE_RUNRECORD.
  return Make(new CPrintProgressDlg(parent, job, false, false));
}

CPrintProgressDlg::CPrintProgressDlg(CWnd* parent, const PrintJobRecord& job, bool walk, bool statusPerRecord)
    : CDialog(&kHidden, parent), job_(job), walk_(walk), statusPerRecord_(statusPerRecord) {
  m_pParentWnd = parent;
}

CPrintProgressDlg::~CPrintProgressDlg() = default;

BOOL CPrintProgressDlg::OnInitDialog() {
  CurrentJob() = job_;
  if (walk_) {
    keys_ = std::make_unique<JobKeyTable>(job_);
    if (keys_->view().count() == 0) {
      CPrintStatus().ReportPrintError(Parent(), 1, 0);
      End();
      return TRUE;
    }
    number_ = 0;
    bool stopped = false;
    const HGLOBAL first = Step(1, &stopped);
    if (stopped) {
      End();
      return TRUE;
    }
    ::PostMessageA(Parent(), WM_ADRS_IMAGE_RUNSTART, WPARAM(keys_->view().count()), LPARAM(this));
    ::PostMessageA(Parent(), WM_ADRS_IMAGE_RUNRECORD, WPARAM(first), LPARAM(number_));
  }
  if (!statusPerRecord_) {
    status_ = std::make_unique<CLoadingDlg>(m_pParentWnd, job_.paperName, job_.formName, &StopFlag());
    status_->CenterWindow();
  }
  return TRUE;
}

HGLOBAL CPrintProgressDlg::Step(int direction, bool* stopped) {
  *stopped = false;
  const KeyTableView& keys = keys_->view();
  for (int number = number_ + direction; number >= 1 && number <= keys.count(); number += direction) {
    const HGLOBAL block = ReadRunRecord(Parent(), keys.Pair(number - 1), stopped);
    if (*stopped) return 0;
    if (block != 0) {
      number_ = number;
      return block;
    }
  }
  return 0;
}

void CPrintProgressDlg::End() {
  // The run has said why it stops; the image window only ends it.
  ::PostMessageA(Parent(), WM_ADRS_IMAGE_RUNEND, 0, 0);
  PostMessage(WM_ADRS_IMAGE_RUNEND, 0, 0);
}

void CPrintProgressDlg::PrintDocument(const AddressRecord& record) {
  const HWND parent = Parent();
  HDC dc = Document().createDC(nullptr, job_.orientation);
  if (dc == 0) {
    // Nothing could print: the walk does not go on as if it had.
    CPrintStatus().ReportPrintError(parent, 3, 0);
    StopFlag() = 1;
    return;
  }
  SetPrinterMetrics(dc);
  SetBkMode(dc, TRANSPARENT);
  bool open = false;
  const int aborting = Document().setAbortProc(dc, ConfirmedRunAbortProc);
  if (aborting < 0) {
    CPrintStatus().ReportPrintError(parent, aborting, kAbortDocStep);
  } else {
    const RunDocument start = StartRunDocument(dc, job_.formName);
    open = start == RunDocument::kOpen;
    ReportUnopenedDocument(parent, start);
  }
  if (!open) {
    StopFlag() = 1;
    DeleteDC(dc);
    return;
  }
  // What the image window still has to paint goes first; no fixed pause.
  ::UpdateWindow(parent);
  PumpRunMessages(RunKind::kConfirmed);
  bool stopped = false;
  for (int copy = 0; copy < std::max(1, job_.copies) && !stopped; ++copy) {
    PumpRunMessages(RunKind::kConfirmed);
    if (StopFlag() != 0) {
      CPrintStatus().ReportPrintError(parent, -2, kEndPageStep);
      stopped = true;
      break;
    }
    if (Document().startPage(dc) <= 0) {
      CPrintStatus().ReportPrintError(parent, -1, kStartPageStep);
      stopped = true;
      break;
    }
    const bool drawn = PrintItemFormPage(dc, &record, parent, &job_) != 0;
    if (!drawn) {
      stopped = true;
      break;
    }
    if (StopFlag() != 0) {
      CPrintStatus().ReportPrintError(parent, -2, kEndPageStep);
      stopped = true;
      break;
    }
    const int ended = Document().endPage(dc);
    if (ended < 0) {
      CPrintStatus().ReportPrintError(parent, ended, kEndPageStep);
      stopped = true;
    }
  }
  if (stopped) {
    StopFlag() = 1;
    Document().abortDoc(dc);
  } else {
    Document().endDoc(dc);
  }
  DeleteDC(dc);
}

LRESULT CPrintProgressDlg::OnRunRecord(WPARAM block, LPARAM) {
  HGLOBAL handle = HGLOBAL(block);
  if (handle == 0) return 0;
  AddressRecord record;
  if (GlobalSize(handle) < sizeof record) return 0;
  const void* bytes = GlobalLock(handle);
  if (bytes == nullptr) return 0;
  std::memcpy(&record, bytes, sizeof record);
  GlobalUnlock(handle);
  const HWND parent = Parent();
  ::EnableWindow(parent, FALSE);
  StopFlag() = 0;
  if (statusPerRecord_) status_ = std::make_unique<CLoadingDlg>(m_pParentWnd, job_.paperName, job_.formName, &StopFlag());
  SetAbortStatusWindow(RunKind::kConfirmed, status_ != nullptr ? status_->m_hWnd : 0);
  PrintDocument(record);
  SetAbortStatusWindow(RunKind::kConfirmed, 0);
  if (statusPerRecord_) status_.reset();
  ::EnableWindow(parent, TRUE);
  ::SetActiveWindow(parent);
  if (walk_ && StopFlag() == 0) {
    OnRunNext(0, 0);
  } else if (walk_) {
    End();
  }
  return 0;
}

LRESULT CPrintProgressDlg::OnRunPrev(WPARAM, LPARAM) {
  if (!walk_) return 0;
  bool stopped = false;
  const HGLOBAL block = Step(-1, &stopped);
  if (stopped) {
    End();
  } else if (block == 0) {
    // Nothing readable before the shown record: it stays.
  } else if (statusPerRecord_) {
    ::PostMessageA(Parent(), WM_ADRS_IMAGE_RUNRECORD, WPARAM(block), LPARAM(number_));
  } else {
    ::SendMessageA(Parent(), WM_ADRS_IMAGE_RUNRECORD, WPARAM(block), LPARAM(number_));
  }
  return 0;
}

LRESULT CPrintProgressDlg::OnRunNext(WPARAM, LPARAM) {
  if (!walk_) return 0;
  bool stopped = false;
  // No block tells the image window that the records are through.
  const HGLOBAL block = Step(1, &stopped);
  if (stopped) {
    End();
    return 0;
  }
  ::PostMessageA(Parent(), WM_ADRS_IMAGE_RUNRECORD, WPARAM(block), LPARAM(number_));
  return 0;
}

LRESULT CPrintProgressDlg::OnRunEnd(WPARAM, LPARAM) {
  DestroyWindow();
  return 0;
}

void CPrintProgressDlg::PostNcDestroy() {
  SetAbortStatusWindow(RunKind::kConfirmed, 0);
  status_.reset();
  keys_.reset();
  delete this;
}
