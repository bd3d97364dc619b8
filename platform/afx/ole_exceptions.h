// How the class library's automation calls fail: they throw. A COleDispatchException carries
// the error the object itself reported (its number and description); a COleException the
// status code of any other failure. Both are caught as COleException.
#pragma once

#include "platform/afx/cstring.h"
#include "platform/base/com_base.h"

class COleException {
 public:
  explicit COleException(SCODE sc = S_OK) : m_sc(sc) {}
  virtual ~COleException() = default;

  SCODE m_sc;
};

class COleDispatchException : public COleException {
 public:
  COleDispatchException() : COleException(HRESULT(0x80020009)) {}  // DISP_E_EXCEPTION

  WORD m_wCode = 0;  // the object's own error number, or 0 when m_scError says it
  SCODE m_scError = S_OK;
  CString m_strDescription;  // code page 932
  CString m_strSource;
  CString m_strHelpFile;
  DWORD m_dwHelpContext = 0;
};
