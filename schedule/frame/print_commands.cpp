// The module's printing: the print and paper commands, the preparation of a job from the
// chosen print form, its sheets and its end, and the host's printer kept on the paper of the
// screen group shown.
#include <cstring>

#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/afx/cprintdialog.h"
#include "platform/afx/cprintinfo.h"
#include "platform/afx/framework_messages.h"
#include "platform/base/locked_block.h"
#include "platform/base/message_box.h"
#include "platform/ui/device_mode.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/frame/screen_prefs.h"
#include "schedule/module/sched_app.h"
#include "schedule/print/print_dialog_support.h"
#include "schedule/print/print_jobs.h"
#include "util/print/paper_dlg.h"
#include "util/print/paper_forms.h"
#include "util/print/printer_driver.h"

namespace {

// The host's print information lends a text buffer: the program's name while the job runs at
// its start, the job's name from this offset.
constexpr size_t kJobNameOffset = 256;
// The text buffer splits in two halves: the job's name gets 512 - 256 = 256 bytes, its closing
// zero included.
constexpr size_t kUserBufferSize = 512;
constexpr DWORD kLayoutDialogFlags = PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE;

// Cuts text to room - 1 bytes and always ends it with a zero, which strncpy alone leaves out when
// the text fills the room. The room must be at least 1.
void CopyText(char* buffer, size_t room, const char* text) {
  std::strncpy(buffer, text, room - 1);
  buffer[room - 1] = '\0';
}

// Lets the printer's driver make the copies when it can: its copy count takes the module's,
// which then draws each sheet once. FALSE when the host has no usable printer.
BOOL HandCopiesToHostDriver(HWND host, int* copies) {
  PRINTDLGA* defaults = HostPrintDefaults(host);
  if (!NamesPrinter(defaults)) {
    ::MessageBoxA(0, "通常使うプリンタの設定が正しくありません。\nコントロールパネルを使ってプリンタを設定してください。",
                  "エラー", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  // The block must stay locked while the driver call below works on the DEVMODEA inside it.
  LockedBlock mode(defaults->hDevMode);
  auto* devMode = mode.As<DEVMODEA>();
  PrinterNames names;
  // When the mode or the printer names can't be read, copies stays as it was and the result is
  // still TRUE: the module then draws every copy itself.
  if (devMode != nullptr && ReadPrinterNames(defaults->hDevNames, &names)) HandCopiesToDriver(host, names, devMode, copies);
  return TRUE;
}

}  // namespace

// The to-do table may have no month yet, which reads as time 0. That case, like the list form,
// falls back to today.
time_t CMainWnd::ToDoPrintMonth(bool table) {
  CTime shown = table ? m_toDoPanel.Table().GetMonth() : CTime();
  return (shown.GetTime() != 0 ? shown : Today()).GetTime();
}

void CMainWnd::OnFilePrint() { RunPrintCommand(FALSE); }

void CMainWnd::OnPrintAgain() { RunPrintCommand(TRUE); }

// The active function picks the dialog and the job kind; any other function prints nothing. With
// again set, the dialog opens on the values kept in m_print from the last job, otherwise on fresh
// ones. A cancelled dialog leaves kind, preview and copies unchanged, but the job values were
// already reset by a fresh print.
void CMainWnd::RunPrintCommand(BOOL again) {
  const int function = ReadPrefs(GetDataPrefsPtr(), screen_prefs::kActiveFunction);
  int preview = 0;
  int copies = 1;
  if (function == kScheduleFunction) {
    if (!again) {
      const time_t today = Today().GetTime();
      m_print.schedule = SchedulePrintJob{0, 1, today, today};
    }
    CSchedulePrintDlg dialog(&m_print.schedule, again, this);
    if (dialog.DoModal() != IDOK) return;
    m_print.kind = kSchedulePrintKind;
    preview = m_print.schedule.preview;
    copies = m_print.schedule.copies;
  } else if (function == kToDoFunction) {
    if (!again) {
      const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
      const bool table = prefs != nullptr && prefs->todoListSettings[0] == 1;
      m_print.toDo = ToDoPrintJob{0, 1, ToDoPrintMonth(table), 0, 0};
    }
    CToDoPrintDlg dialog(&m_print.toDo, again, this);
    if (dialog.DoModal() != IDOK) return;
    m_print.kind = kToDoPrintKind;
    preview = m_print.toDo.preview;
    copies = m_print.toDo.copies;
  } else {
    return;
  }
  // A preview shows one copy.
  m_print.preview = preview;
  // This count is what PreparePrinting reads, so it has to be set before the command goes to the
  // host.
  m_print.copies = preview ? 1 : copies;
  SchedApp().m_printPreview = preview;
  SendToProgram(m_hWnd, WM_COMMAND, preview ? ID_FILE_PRINT_PREVIEW : ID_FILE_PRINT_DIRECT, 0);
  // Puts back the count chosen in the dialog, as the preview or PreparePrinting may have changed
  // it. A preview asked for with 3 copies runs with 1 and leaves 3 here.
  m_print.copies = copies;
  SchedApp().m_printPreview = 0;
}

void CMainWnd::OnPaperSettings() {
  CPaperDlg dialog(this);
  dialog.DoModal();
}

// Builds the page object for the chosen kind and tells the host how many sheets it has. The layout
// needs a printer context of its own, because the host's drawing context arrives only with each
// PrintPage call. FALSE stops the job: no printer, no context or no sheets.
BOOL CMainWnd::PreparePrinting(CPrintInfo* info) {
  if (info == nullptr) return FALSE;
  // Frees a page object left by an earlier preparation, for instance one that stored its job and
  // then returned FALSE for having no sheets.
  EndPrintJob(nullptr, info);
  int copies = m_print.copies;
  // A preview or a single copy has nothing to hand to the driver, so the call and its printer
  // message are skipped.
  if (!info->m_bPreview && copies > 1 && !HandCopiesToHostDriver(m_hWnd, &copies)) return FALSE;
  PRINTDLGA* defaults = HostPrintDefaults(m_hWnd);
  if (defaults == nullptr) return FALSE;
  CPrintDialog layout(TRUE, kLayoutDialogFlags);
  layout.m_pd = *defaults;
  // The structure copy brings the host's device context along; it is cleared so that the context
  // deleted below is the one created here.
  layout.m_pd.hDC = 0;
  HDC layoutContext = layout.CreatePrinterDC();
  if (layoutContext == 0) return FALSE;
  CDC dc;
  dc.Attach(layoutContext);
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  const char* program = "ｽｹｼﾞｭｰﾙ印刷";
  const char* word = "";
  CPrintPage* job = nullptr;
  if (prefs != nullptr && m_print.kind == kToDoPrintKind) {
    program = "To-Do印刷";
    const bool table = prefs->todoPrintOptions[0] == 1;
    word = table ? "表" : "一覧";
    job = MakeToDoPrintPage(&dc, copies, m_print.toDo.monthDate, m_print.toDo.order, m_print.toDo.pageBreak, table);
    // An empty to-do job is reported to the user here. An empty schedule job ends silently at the
    // sheet count test below.
    if (job == nullptr || job->GetSheetCount() == 0) {
      ::MessageBeep(MB_ICONASTERISK);
      ::MessageBoxA(m_hWnd, "印刷するデータはありません。", "TODO印刷", MB_OK | MB_ICONINFORMATION);
    }
  } else if (prefs != nullptr) {
    word = SchedulePrintFormWord(prefs->schedulePrintForm);
    job = MakeSchedulePrintPage(&dc, copies, m_print.schedule.rangeStart, m_print.schedule.rangeEnd,
                                prefs->schedulePrintForm, prefs->schedulePrintOptions[0]);
  }
  if (job != nullptr) job->dc = nullptr;  // the page is drawn on the context each sheet gets
  dc.DeleteDC();
  // PrintPage repeats each sheet by this count, which the driver may have taken over above.
  m_print.copies = copies;

  if (auto* buffer = static_cast<char*>(info->m_lpUserData); buffer != nullptr) {
    CopyText(buffer, kJobNameOffset, program);
    const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
    // The stored file name may fill its field without a closing zero, so its length is bounded by
    // the field. A data file "abc" printed as a to-do table becomes "abc.VR4-表".
    CString title = app != nullptr && app->dataFileName[0] != '\0'
                        ? CString(app->dataFileName, int(strnlen(app->dataFileName, sizeof app->dataFileName)))
                        : CString("新規");
    title += ".VR4-";
    title += word;
    CopyText(buffer + kJobNameOffset, kUserBufferSize - kJobNameOffset, title);
  }
  m_print.job = job;
  info->SetMinPage(1);
  if (job == nullptr || job->GetSheetCount() == 0) return FALSE;
  info->SetMaxPage(UINT(job->GetSheetCount()));
  return TRUE;
}

// Draws one sheet as often as m_print.copies says. The host opens the first page and closes the
// last, so only the page breaks between copies are made here: 3 copies take 2 EndPage and 2
// StartPage calls. Each copy starts from the same saved context state.
void CMainWnd::PrintPage(CDC* dc, CPrintInfo* info) {
  if (m_print.job == nullptr || dc == nullptr || info == nullptr) return;
  m_print.job->dc = dc;
  const int copies = info->m_bPreview ? 1 : m_print.copies;
  for (int copy = 0; copy < copies; ++copy) {
    int saved = dc->SaveDC();
    if (copy > 0) dc->StartPage();
    m_print.job->PrintSheet(int(info->m_nCurPage));
    if (copy < copies - 1) dc->EndPage();
    dc->RestoreDC(saved);
  }
}

// Clearing the pointer makes a second call harmless and turns a late PrintPage into a no-op.
void CMainWnd::EndPrintJob(CDC*, CPrintInfo*) {
  delete m_print.job;
  m_print.job = nullptr;
}

// Writes the orientation and paper of the active function's print settings straight into the
// host's own DEVMODEA, so the host's next job uses them. Any function other than the schedule
// takes the to-do settings.
void CMainWnd::SyncPrinterDefaults() {

  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  PRINTDLGA* defaults = HostPrintDefaults(m_hWnd);
  if (prefs == nullptr || defaults == nullptr || defaults->hDevMode == 0) return;
  const PrintSettings& settings =
      ReadPrefs(prefs, screen_prefs::kActiveFunction) == kScheduleFunction ? prefs->schedulePrint : prefs->todoPrint;
  // One byte longer than the stored name and zero-filled, so a name that fills its field is still
  // terminated.
  char name[sizeof settings.paper.name + 1] = {};
  std::memcpy(name, settings.paper.name, sizeof settings.paper.name);
  LockedBlock block(defaults->hDevMode);
  auto* mode = block.As<DEVMODEA>();
  if (mode == nullptr) return;
  mode->dmOrientation = settings.value == 1 ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  // Each paper prints as itself; a refill form keeps the printer's paper.
  if (const PrinterPaper* paper = FindPrinterPaper(name); paper != nullptr) {
    mode->dmPaperSize = paper->paperSize;
    // The old form name is wiped first and at most size - 1 bytes are copied, so the new one
    // always ends in a zero.
    std::memset(mode->dmFormName, 0, sizeof mode->dmFormName);
    std::strncpy(reinterpret_cast<char*>(mode->dmFormName), paper->formName, sizeof mode->dmFormName - 1);
  }
}
