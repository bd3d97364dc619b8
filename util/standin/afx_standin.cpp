/*
 * Remembers, per thread, the CWinThread built while none was set, until it is destroyed; CPalette
 * owns one palette handle at a time.
 */
#include "util/standin/afx_standin.h"

#include "platform/ui/gdi_objects.h"

namespace {

thread_local CWinThread* current_thread = nullptr;

}  // namespace

CWinThread::CWinThread() {
  if (current_thread == nullptr) current_thread = this;
}

CWinThread::~CWinThread() {
  if (current_thread == this) current_thread = nullptr;
}

CWinThread* AfxGetThread() { return current_thread; }

CPalette::~CPalette() { DeleteObject(); }

BOOL CPalette::Attach(HPALETTE palette) {
  if (palette == 0 || m_hObject != 0) return FALSE;
  m_hObject = palette;
  return TRUE;
}

HPALETTE CPalette::Detach() {
  HPALETTE palette = m_hObject;
  m_hObject = 0;
  return palette;
}

BOOL CPalette::DeleteObject() {
  if (m_hObject == 0) return FALSE;
  // Detach clears the member first, so the destructor does not delete the same handle again.
  return ::DeleteObject(Detach());
}
