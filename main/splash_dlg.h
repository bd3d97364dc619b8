// CSplashDlg: the still picture shown while the frame is made, when no start-up effect plays:
// a bitmap file in the program's folder, or the resource library's "START256" without one.
#pragma once

#include "platform/afx/afx.h"

class CSplashDlg : public CDialog {
 public:
  // `pictureFile` is a name in the program's folder; empty means "START256.BMP".
  CSplashDlg(CWnd* owner, const char* pictureFile);
  ~CSplashDlg() override;

  // Makes the dialog over `owner` with the title, centred on the desktop, and paints it.
  BOOL Show(const char* title);
  // Frees the picture and its palette and destroys the window.
  void Close();

  BOOL FromFile() const { return m_fromFile; }
  SIZE PictureSize() const { return SIZE{m_width, m_height}; }

 protected:
  void OnPaint();
  BOOL OnEraseBkgnd(CDC* dc);
  void OnNcPaint();
  void OnPaletteChanged(CWnd* focusWindow);
  BOOL OnQueryNewPalette();
  DECLARE_MESSAGE_MAP()

 private:
  void PaintPicture(CDC* dc);
  // Realises the palette; true when colours changed.
  bool RealizeOwnPalette(CDC* dc);

  CWnd* m_owner;
  HGLOBAL m_picture = 0;  // the packed DIB read from the file
  CPalette* m_palette = nullptr;
  LONG m_width = 0;
  LONG m_height = 0;
  CBitmap m_bitmap;  // the resource picture
  BOOL m_fromFile = FALSE;
  BOOL m_resized = FALSE;
};
