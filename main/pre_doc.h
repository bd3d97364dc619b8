// CPreDoc: the main program's document. It holds no data of its own (the data file is the
// data library's); it is there because printing and print preview run through a document
// and view.
#pragma once

#include "platform/afx/afx.h"

class CPreDoc : public CDocument {
  DECLARE_DYNCREATE(CPreDoc)

 public:
  BOOL IsModified() override { return m_modified; }
  void SetModifiedFlag(BOOL modified = TRUE) override { m_modified = modified; }

 private:
  BOOL m_modified = FALSE;
};
