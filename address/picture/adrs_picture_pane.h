// The picture pane of the address screen: the first picture stored for the current address,
// scaled into the pane: a packed bitmap, a Windows metafile, a bitmap file the record links to,
// or JPEG data. Pictures come from records other programs and users wrote: a damaged one leaves
// the pane empty. A picture dragged onto the host's trash deletes the address's picture.
#pragma once

#include <string>
#include <vector>

#include "address/view/record_pane.h"
#include "address/view/trash_drag.h"
#include "platform/afx/control_classes.h"
#include "platform/afx/gdi_classes.h"

class CAdrsPicturePane : public CButton, public RecordPane {
 public:
  explicit CAdrsPicturePane(CWnd* view);
  ~CAdrsPicturePane() override;

  void SetCurrentRecord(int recordIndex) override { m_currentRecord = int16_t(recordIndex); }
  // Reads the current address's first picture anew; while the pane is hidden, when it is shown.
  void LoadPicture();
  // The kind of the picture shown (-1 none) and, for bitmaps, their size.
  int PictureKind() const { return m_kind; }
  bool HasPicture() const;
  // The rectangle the picture was last drawn into (empty when nothing was drawn).
  const RECT& DrawnRect() const { return m_drawn; }
  void RealizePicturePalette(CWnd* mainWindow);
  // Deletes the current address's first picture, without asking, and shows what is left.
  void DeletePicture();

  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnShowWindow(BOOL show, UINT status);
  BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
  DECLARE_MESSAGE_MAP()

 private:
  void FreePicture();
  void ReadPicture();
  void ShowMissingFile();

  CPalette m_palette;
  HGLOBAL m_bitmap = 0;  // packed bitmap of a kind 0 or linked picture
  CWnd* m_view;
  TrashDrag m_trashDrag;
  std::vector<BYTE> m_record;  // the picture record as shown
  int m_kind = -1;
  int16_t m_currentRecord = -1;
  int m_missingFile = 0;
  int m_loadWhenShown = 0;
  std::string m_missingPath;
  RECT m_drawn{};
};
