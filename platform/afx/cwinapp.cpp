#include "platform/afx/cwinapp.h"

#include "platform/afx/cdoctemplate.h"
#include "platform/afx/framework_messages.h"
#include "platform/afx/gdi_classes.h"

#include "platform/base/global_memory.h"
#include "platform/base/modules.h"
#include "platform/base/threads.h"
#include "platform/base/handle_table.h"

#include "platform/ui/message_queue.h"

namespace {

thread_local CWinThread* currentThread = nullptr;

}  // namespace

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

CWinThread::CWinThread() {
  if (currentThread == nullptr) currentThread = this;
}

CWinThread::~CWinThread() {
  if (currentThread == this) currentThread = nullptr;
  if (m_hThread != 0) CloseHandle(m_hThread);
}

BOOL CWinThread::CreateThread(DWORD flags, UINT stackSize) {
  // The object belongs to the thread it starts, not to the one that made it.
  if (currentThread == this) currentThread = nullptr;
  m_hThread = ::CreateThread(nullptr, stackSize, &CWinThread::ThreadStart, this, flags, &m_nThreadID);
  return m_hThread != 0;
}

DWORD CWinThread::ResumeThread() { return ::ResumeThread(m_hThread); }

BOOL CWinThread::SetThreadPriority(int priority) { return ::SetThreadPriority(m_hThread, priority); }

DWORD CWinThread::ThreadStart(LPVOID parameter) {
  auto* thread = static_cast<CWinThread*>(parameter);
  currentThread = thread;
  int code = thread->InitInstance() ? thread->Run() : thread->ExitInstance();
  currentThread = nullptr;
  if (thread->m_bAutoDelete) delete thread;
  return DWORD(code);
}

int CWinThread::ExitInstance() { return m_exitCode; }

namespace {

// Offers the message to the windows of the current module from `hwnd` up to `stop`; `seen`
// tells whether any window of the module lay on the way.
BOOL PreTranslateModuleWindows(HWND hwnd, HWND stop, MSG* msg, bool* seen) {
  if (stop == 0) stop = GetAncestor(hwnd, GA_ROOT);
  AFX_MODULE_STATE* module = AfxGetModuleState();
  for (HWND h = hwnd; h != 0; h = ::GetParent(h)) {
    // A window of another module (a library's panel inside the program's frame) is offered
    // the message by that module, when the frame asks its modules; offering it here too would
    // let its dialog keys swallow the frame's shortcuts.
    if (CWnd* w = CWnd::FromHandlePermanent(h); w != nullptr && w->ModuleState() == module) {
      *seen = true;
      if (w->PreTranslateMessage(msg)) return TRUE;
    }
    if (h == stop || (GetWindowLongA(h, GWL_STYLE) & WS_CHILD) == 0) break;
  }
  return FALSE;
}

}  // namespace

BOOL AfxPreTranslateWindows(HWND hwnd, HWND stop, MSG* msg) {
  bool seen = false;
  return PreTranslateModuleWindows(hwnd, stop, msg, &seen);
}

BOOL CWinThread::PreTranslateMessage(MSG* msg) {
  if (msg->hwnd == 0) return FALSE;
  bool seen = false;
  if (PreTranslateModuleWindows(msg->hwnd, 0, msg, &seen)) return TRUE;
  // A window that only other modules own (a library's modeless window) gets the main
  // window's shortcuts, and through the main window its own module's pre-translation.
  if (seen || m_pMainWnd == nullptr || !::IsWindow(m_pMainWnd->m_hWnd)) return FALSE;
  if (GetAncestor(msg->hwnd, GA_ROOT) == m_pMainWnd->m_hWnd) return FALSE;
  return m_pMainWnd->PreTranslateMessage(msg);
}

BOOL CWinThread::OnIdle(LONG count) {
  if (count == 0 && m_pMainWnd != nullptr && ::IsWindow(m_pMainWnd->m_hWnd)) {
    m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
  }
  CWnd::DeleteTempMap();
  CDC::DeleteTempMap();
  return FALSE;
}

BOOL CWinThread::PumpMessage() {
  MSG msg;
  if (!GetMessageA(&msg, 0, 0, 0)) {
    m_exitCode = int(msg.wParam);
    return FALSE;
  }
  if (!PreTranslateMessage(&msg)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return TRUE;
}

int CWinThread::Run() {
  LONG idle = 0;
  for (;;) {
    MSG msg;
    while (!PeekMessageA(&msg, 0, 0, 0, PM_NOREMOVE) && OnIdle(idle++)) {
    }
    idle = 0;
    if (!PumpMessage()) return ExitInstance();
  }
}

CWinApp::CWinApp(AFX_MODULE_STATE* state, ModuleOnly) : m_pModuleState(state) {
  // An application is its thread through AfxGetApp, by module state: a library's application,
  // made when the library loads, must not become the thread of the program that loads it.
  if (currentThread == this) currentThread = nullptr;
  m_pModuleState->m_pCurrentWinApp = this;
}

CWinApp::CWinApp(const char* appName, AFX_MODULE_STATE* state) : CWinApp(state, ModuleOnly{}) {
  m_pszAppName = appName;
  // The program's code may have a state of its own besides the one the class library keeps.
  if (AddressIsInProgram(state)) AfxGetAppModuleState()->m_pCurrentWinApp = this;
}

CWinApp::~CWinApp() {
  for (CDocTemplate* docTemplate : m_templates) delete docTemplate;
  ::GlobalFree(m_hDevMode);
  ::GlobalFree(m_hDevNames);
  if (m_pModuleState->m_pCurrentWinApp == this) m_pModuleState->m_pCurrentWinApp = nullptr;
  if (AfxGetAppModuleState()->m_pCurrentWinApp == this) AfxGetAppModuleState()->m_pCurrentWinApp = nullptr;
}

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate) {
  if (docTemplate != nullptr) m_templates.push_back(docTemplate);
}

void CWinApp::OnFileNew() {
  if (!m_templates.empty()) m_templates.front()->OpenDocumentFile(nullptr);
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
  switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
      OnFileNew();
      return m_pMainWnd != nullptr ? TRUE : FALSE;
    case CCommandLineInfo::FileNothing:
      return TRUE;
  }
  return FALSE;
}

BOOL CWinApp::SaveAllModified() {
  for (CDocTemplate* docTemplate : m_templates) {
    if (!docTemplate->SaveAllModified()) return FALSE;
  }
  return TRUE;
}

void CWinApp::CloseAllDocuments() {
  for (CDocTemplate* docTemplate : m_templates) docTemplate->CloseAllDocuments();
}

HICON CWinApp::LoadIcon(UINT id) const {
  LPCSTR name = MAKEINTRESOURCEA(int(id));
  return ::LoadIconA(AfxFindResourceHandle(name, RT_GROUP_ICON), name);
}

HCURSOR CWinApp::LoadCursor(UINT id) const {
  LPCSTR name = MAKEINTRESOURCEA(int(id));
  return ::LoadCursorA(AfxFindResourceHandle(name, RT_GROUP_CURSOR), name);
}

CWinApp* AfxGetApp() {
  CWinApp* app = AfxGetModuleState()->m_pCurrentWinApp;
  return app != nullptr ? app : AfxGetAppModuleState()->m_pCurrentWinApp;
}

CWinThread* AfxGetThread() { return currentThread != nullptr ? currentThread : AfxGetApp(); }

CWnd* AfxGetMainWnd() {
  CWinThread* thread = AfxGetThread();
  return thread != nullptr ? thread->m_pMainWnd : nullptr;
}

int AfxWinMain() {
  EnsureApplication();
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return -1;
  int result = app->InitInstance() ? app->Run() : app->ExitInstance();
  EndApplication();
  return result;
}
