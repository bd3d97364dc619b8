#include "schedule/module/sched_app.h"

#include <cstring>

#include "platform/base/global_memory.h"
#include "platform/base/modules.h"
#include "schedule/frame/main_wnd.h"

namespace {

// The help file every module of the system shares, named after the module's folder.
constexpr char kHelpFileName[] = "raveder3";

void FreeBlock(HGLOBAL* block) {
  if (*block != 0) GlobalFree(*block);
  *block = 0;
}

}  // namespace

bool IsScheduleYear(int year) { return year >= kFirstScheduleYear && year <= kLastScheduleYear; }

CTime DayStart(int year, int month, int day) { return CTime(year, month, day, 0, 0, 0); }

CTime Today() {
  CTime now = CTime::GetCurrentTime();
  return DayStart(now.GetYear(), now.GetMonth(), now.GetDay());
}

CSchedApp::CSchedApp() : CWinApp(nullptr) { m_currentDate = Today(); }

BOOL CSchedApp::InitInstance() {
  // The module's folder followed by the help file's name.
  char path[260] = {};
  GetModuleFileNameA(AfxGetInstanceHandle(), path, sizeof path);
  char* name = path;
  for (char* p = path; *p != '\0'; ++p) {
    if (*p == '/' || *p == '\\') name = p + 1;
  }
  size_t room = sizeof path - size_t(name - path);
  std::strncpy(name, kHelpFileName, room - 1);
  static_assert(sizeof m_helpPath == sizeof path);
  std::memcpy(m_helpPath, path, sizeof path);
  m_frameworkHelpPath = m_pszHelpFilePath;
  m_pszHelpFilePath = m_helpPath;
  m_pMainWnd = nullptr;
  m_printPreview = 0;
  FreeBuffers();
  return CWinApp::InitInstance();
}

int CSchedApp::ExitInstance() {
  m_pszHelpFilePath = m_frameworkHelpPath;
  delete Frame();
  m_pMainWnd = nullptr;
  FreeBuffers();
  return CWinApp::ExitInstance();
}

void CSchedApp::FreeBuffers() {
  FreeBlock(&m_undoSchedule);
  FreeBlock(&m_undoPeriod);
  FreeBlock(&m_undoToDo);
  FreeBlock(&m_undoRepeat);
  m_createdLinks.clear();
  m_removedLinks.clear();
  m_newSchedule.word[1] = 0;
  m_newPeriod.word[1] = 0;
  m_newToDo.word[1] = 0;
}

CMainWnd* CSchedApp::Frame() const { return static_cast<CMainWnd*>(m_pMainWnd); }

BOOL CSchedApp::SetCurrentDate(CTime date) {
  if (!IsScheduleYear(date.GetYear())) return FALSE;
  m_currentDate = date;
  return TRUE;
}

BOOL CSchedApp::HasUndo() const {
  return m_undoSchedule != 0 || m_undoPeriod != 0 || m_undoToDo != 0 || m_newSchedule.word[1] != 0 ||
         m_newPeriod.word[1] != 0 || m_newToDo.word[1] != 0 || !m_createdLinks.empty() || !m_removedLinks.empty();
}
