#include "main/pre_view.h"

#include <cstring>

#include "main/main_wnd.h"
#include "main/module_entry.h"

namespace {

using PreparePrintingProc = BOOL (*)(CPrintInfo* info);
using PrintStepProc = void (*)(CDC* dc, CPrintInfo* info);

// The module's user data is foreign: a text in it ends at its terminating zero or its room.
CString TextIn(const char* buffer, size_t room) { return CString(buffer, int(strnlen(buffer, room))); }

}  // namespace

IMPLEMENT_DYNCREATE(CPreView, CView)

BEGIN_MESSAGE_MAP(CPreView, CView)
  ON_WM_KEYDOWN()
  ON_COMMAND(ID_FILE_PRINT, OnFilePrintWithDialog)
  ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrint)
  ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
END_MESSAGE_MAP()

void CPreView::OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) {
  if (!activate) CView::OnActivateView(activate, activateView, deactiveView);
}

void CPreView::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  if (CWnd* main = AfxGetMainWnd(); main != nullptr) {
    main->SendMessage(WM_KEYDOWN, key, LPARAM(repeat | (flags << 16)));
  }
}

void CPreView::OnFilePrintWithDialog() {
  if (CWnd* main = AfxGetMainWnd(); main != nullptr) main->PostMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
}

FARPROC CPreView::ModuleExport(const char* name) const {
  return m_printingModule != 0 ? GetProcAddress(m_printingModule, name) : nullptr;
}

BOOL CPreView::OnPreparePrinting(CPrintInfo* info) {
  // The module shows its own print dialog before it asks the frame to print.
  if (!info->m_bPreview) info->m_bDirect = TRUE;
  if (!DoPreparePrinting(info)) return FALSE;
  CMainWnd* frame = g_mainFrame;
  if (frame == nullptr) return FALSE;
  int type = frame->CurrentScreen();
  if (type == kToDoModule) type = kScheduleModule;
  if (frame->FindModuleEntry(type, FALSE) < 0 || !frame->IsModuleLoaded(type)) return FALSE;
  m_printingModule = frame->GetModuleInstance(type);
  std::memset(m_userBuffer, 0, sizeof m_userBuffer);
  info->m_lpUserData = m_userBuffer;
  if (auto prepare = reinterpret_cast<PreparePrintingProc>(ModuleExport("OnPreparePrinting")); prepare != nullptr) {
    if (!prepare(info)) return FALSE;
  }
  if (CDocument* document = GetDocument(); document != nullptr) {
    document->SetTitle(TextIn(m_userBuffer + kJobNameOffset, kUserBufferSize - kJobNameOffset));
  }
  // The module may have changed the printer's settings, or given the job settings of its own:
  // the context follows them, for a preview as for printing.
  if (info->m_pPD->m_pd.hDC != 0) ::DeleteDC(info->m_pPD->m_pd.hDC);
  info->m_pPD->m_pd.hDC = 0;
  return info->m_pPD->CreatePrinterDC() != 0;
}

void CPreView::OnBeginPrinting(CDC* dc, CPrintInfo* info) {
  if (CWinApp* app = AfxGetApp(); app != nullptr) {
    m_savedAppName = app->m_pszAppName;
    m_appName = TextIn(m_userBuffer, kJobNameOffset);
    app->m_pszAppName = m_appName;
  }
  CWnd* main = AfxGetMainWnd();
  if (info->m_bPreview && main != nullptr) {
    m_hiddenWindows.clear();
    for (HWND child = ::GetWindow(main->m_hWnd, GW_CHILD); child != 0; child = ::GetWindow(child, GW_HWNDNEXT)) {
      int id = ::GetDlgCtrlID(child);
      if (!::IsWindowVisible(child) || id == int(AFX_IDW_PREVIEW_BAR) || id == int(AFX_IDW_PANE_FIRST)) continue;
      m_hiddenWindows.push_back(child);
    }
    for (HWND window : m_hiddenWindows) ::ShowWindow(window, SW_HIDE);
  }
  if (auto begin = reinterpret_cast<PrintStepProc>(ModuleExport("OnBeginPrinting")); begin != nullptr) begin(dc, info);
}

void CPreView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
  CView::OnPrepareDC(dc, info);
  if (info == nullptr) return;
  if (auto prepare = reinterpret_cast<PrintStepProc>(ModuleExport("OnPrepareDC")); prepare != nullptr) prepare(dc, info);
  ShowWindow(SW_HIDE);
  if (CWnd* main = AfxGetMainWnd(); main != nullptr) main->UpdateWindow();
}

void CPreView::OnPrint(CDC* dc, CPrintInfo* info) {
  if (auto print = reinterpret_cast<PrintStepProc>(ModuleExport("OnPrint")); print != nullptr) print(dc, info);
}

void CPreView::OnEndPrinting(CDC* dc, CPrintInfo* info) {
  if (CWinApp* app = AfxGetApp(); app != nullptr && m_savedAppName != nullptr) app->m_pszAppName = m_savedAppName;
  m_savedAppName = nullptr;
  CView::OnEndPrinting(dc, info);
  if (info->m_bPreview) {
    for (HWND window : m_hiddenWindows) {
      if (::IsWindow(window)) ::ShowWindow(window, SW_SHOW);
    }
    m_hiddenWindows.clear();
    const MSG* current = GetCurrentMessage();
    bool printButton = current != nullptr && current->message == WM_COMMAND && LOWORD(current->wParam) == AFX_ID_PREVIEW_PRINT;
    if (!printButton) {
      if (CWnd* main = AfxGetMainWnd(); main != nullptr) main->PostMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    }
  }
  if (auto end = reinterpret_cast<PrintStepProc>(ModuleExport("OnEndPrinting")); end != nullptr) end(dc, info);
  m_printingModule = 0;
}
