#include "schedule/link/link_dialog_size.h"

void LinkDialogSize::Start(CWnd& dialog) {
  RECT window, client;
  dialog.GetWindowRect(&window);
  dialog.GetClientRect(&client);
  m_initialSize = {window.right - window.left, window.bottom - window.top};
  m_clientSize = {client.right, client.bottom};
  m_started = true;
}

void LinkDialogSize::LimitTracking(MINMAXINFO* info) const {
  if (m_initialSize.cx > 0) info->ptMinTrackSize = {m_initialSize.cx, m_initialSize.cy};
}

bool LinkDialogSize::Grow(UINT type, int cx, int cy, int* dx, int* dy) {
  const SIZE previous = m_clientSize;
  m_clientSize = {cx, cy};
  if (!m_started || type != SIZE_RESTORED) return false;
  *dx = cx - previous.cx;
  *dy = cy - previous.cy;
  return true;
}
