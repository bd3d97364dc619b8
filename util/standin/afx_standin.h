// STAND-IN until the class library (platform/afx) exists: the few pieces of it that the
// utility libraries use, under the class library's names: CString, the thread object with its
// main window, and the palette object. Replace by the class library's own when it lands.
#pragma once

#include <string>

#include "platform/ui/ui_types.h"

// Text in code page 932.
class CString {
 public:
  CString() = default;
  CString(LPCSTR text) : text_(text != nullptr ? text : "") {}
  CString& operator+=(LPCSTR text) {
    if (text != nullptr) text_ += text;
    return *this;
  }
  operator LPCSTR() const { return text_.c_str(); }
  int GetLength() const { return int(text_.size()); }
  BOOL IsEmpty() const { return text_.empty() ? TRUE : FALSE; }

 private:
  std::string text_;
};

// A window object: only its handle.
class CWnd {
 public:
  HWND m_hWnd = 0;
  HWND GetSafeHwnd() const { return m_hWnd; }
};

// The object of a user-interface thread. The first one built on a thread becomes that thread's
// object until it is destroyed.
class CWinThread {
 public:
  CWinThread();
  virtual ~CWinThread();
  CWinThread(const CWinThread&) = delete;
  CWinThread& operator=(const CWinThread&) = delete;

  CWnd* m_pMainWnd = nullptr;
};

// The calling thread's object, or null when it has none.
CWinThread* AfxGetThread();

// A palette object owning its handle.
class CPalette {
 public:
  CPalette() = default;
  ~CPalette();
  CPalette(const CPalette&) = delete;
  CPalette& operator=(const CPalette&) = delete;

  // Takes over a palette handle; FALSE for 0 or when the object already holds one.
  BOOL Attach(HPALETTE palette);
  // Gives the handle up without deleting it.
  HPALETTE Detach();
  // Deletes the held palette; FALSE when there is none.
  BOOL DeleteObject();
  HPALETTE GetSafeHandle() const { return m_hObject; }

  HPALETTE m_hObject = 0;
};
