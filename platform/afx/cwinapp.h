// The application and its user-interface thread: InitInstance, the message loop with
// PreTranslateMessage and idle time, and the main window.
#pragma once

#include <vector>

#include "platform/afx/cwnd.h"
#include "platform/afx/module_state.h"

class CWinThread : public CCmdTarget {
  DECLARE_DYNAMIC(CWinThread)

 public:
  CWinThread();
  ~CWinThread() override;

  CWnd* m_pMainWnd = nullptr;
  // A worker thread's system thread, once CreateThread made it (closed with the object).
  HANDLE m_hThread = 0;
  DWORD m_nThreadID = 0;
  // Whether the object deletes itself when its worker thread ends.
  BOOL m_bAutoDelete = TRUE;

  // Starts the object's own thread, which runs InitInstance, then Run (or ExitInstance when
  // InitInstance fails) and ends with its result; CREATE_SUSPENDED keeps it waiting for
  // ResumeThread. FALSE when no thread could be made.
  BOOL CreateThread(DWORD flags = 0, UINT stackSize = 0);
  DWORD ResumeThread();
  BOOL SetThreadPriority(int priority);

  virtual BOOL InitInstance() { return TRUE; }
  virtual int ExitInstance();
  // Runs the message loop until WM_QUIT; returns ExitInstance's result.
  virtual int Run();
  // Offers a message to the windows of this module from its own up to its top-level one
  // (AfxPreTranslateWindows); a window with none of them on the way, such as a library's
  // modeless window, to the main window instead. TRUE when one of them handled it.
  virtual BOOL PreTranslateMessage(MSG* msg);
  // Called while the queue is empty; TRUE asks for more idle calls. The first call lets the
  // main window's control bars update their buttons (WM_IDLEUPDATECMDUI).
  virtual BOOL OnIdle(LONG count);
  // Retrieves and dispatches one message; FALSE on WM_QUIT.
  BOOL PumpMessage();
  CWnd* GetMainWnd() const { return m_pMainWnd; }

 protected:
  int m_exitCode = 0;

 private:
  static DWORD ThreadStart(LPVOID thread);
};

class CDocTemplate;
class CDC;
class CPrintDialog;
struct PRINTDLGA;

// What the program was started to do: a new document (the default), or nothing.
class CCommandLineInfo {
 public:
  enum ShellCommand { FileNew, FileNothing };
  ShellCommand m_nShellCommand = FileNew;
};

class CWinApp : public CWinThread {
 public:
  // The application object of the module whose code makes it (the default argument is taken
  // where the derived class is).
  explicit CWinApp(const char* appName = nullptr, AFX_MODULE_STATE* state = AfxGetStaticModuleState());
  // Deletes the document templates.
  ~CWinApp() override;
  const char* m_pszAppName = nullptr;
  HINSTANCE m_hInstance = 0;
  // The application's help file; an application may point it at a path of its own.
  const char* m_pszHelpFilePath = nullptr;

  // Icons and cursors of the current resource module (AfxFindResourceHandle), and the
  // standard ones.
  HICON LoadIcon(UINT id) const;
  HCURSOR LoadCursor(UINT id) const;
  HICON LoadStandardIcon(LPCSTR name) const { return ::LoadIconA(0, name); }
  HCURSOR LoadStandardCursor(LPCSTR name) const { return ::LoadCursorA(0, name); }

  // The application owns the templates it is given.
  void AddDocTemplate(CDocTemplate* docTemplate);
  // A new document of the first template (ID_FILE_NEW).
  void OnFileNew();
  // Runs what the command line asks; FALSE when a new document was asked and no main window
  // came of it.
  BOOL ProcessShellCommand(CCommandLineInfo& info);
  // Whether every document may close (CDocument::SaveModified).
  BOOL SaveAllModified();
  void CloseAllDocuments();

  // The program's printer: its DEVMODEA and DEVNAMES blocks, which the application owns;
  // the default printer's until a print or setup dialog chooses another.
  HGLOBAL m_hDevMode = 0;
  HGLOBAL m_hDevNames = 0;
  UINT m_nNumPreviewPages = 0;  // pages a print preview shows side by side (0: one)
  // The program's printer into the dialog block (its blocks, not copies of them); FALSE when
  // there is none.
  BOOL GetPrinterDeviceDefaults(PRINTDLGA* dialog);
  // A context for the program's printer.
  BOOL CreatePrinterDC(CDC& dc);
  // Runs a print or setup dialog on the program's printer and keeps what it chose.
  virtual int DoPrintDialog(CPrintDialog* dialog);
  // ID_FILE_PRINT_SETUP: the print setup dialog for the program's printer.
  void OnFilePrintSetup();
  // Takes the default printer when there is none yet, when `forceDefaults`, or when the
  // printer chosen is gone.
  void UpdatePrinterSelection(BOOL forceDefaults);

 protected:
  // The application of a library module alone (CModuleApp): it never becomes the program's
  // application, not even where the module's code is linked into the program itself.
  struct ModuleOnly {};
  CWinApp(AFX_MODULE_STATE* state, ModuleOnly);

 private:
  AFX_MODULE_STATE* m_pModuleState;
  std::vector<CDocTemplate*> m_templates;
};

// The application object of the current module state (a library's own inside its exports),
// else the program's; null when there is none.
CWinApp* AfxGetApp();
// The current thread object: the application's for the user-interface thread.
CWinThread* AfxGetThread();
// The main window of the current thread, or null.
CWnd* AfxGetMainWnd();
// What a program's main does: InitInstance, then the loop (or ExitInstance when it failed).
int AfxWinMain();
// Offers a message to the PreTranslateMessage of the windows from `hwnd` up to `stop` (its
// top-level window when 0) that belong to the current module (CWnd::ModuleState); TRUE when
// one handled it. A library's windows are offered it by the library, when its host asks.
BOOL AfxPreTranslateWindows(HWND hwnd, HWND stop, MSG* msg);
