// The address-image window "宛名ｲﾒｰｼﾞ": the address module's current record laid out on the
// current item form in an editable layout view, with stepping through the display list, zoom,
// layout frames and grid snapping, and saving the moved items into the form file. Edits stay in
// the form in memory until the user saves them.
#pragma once

#include "addressprint/image/image_messages.h"
#include "addressprint/layout/draw_view.h"
#include "platform/afx/afx.h"
#include "util/module_messages.h"


// Controls of the window.
inline constexpr int kImageFramesCheck = 1004;
inline constexpr int kImageSnapCheck = 1005;
inline constexpr int kImageGridButton = 1003;
inline constexpr int kImagePositionText = 1006;
inline constexpr int kImageZoomOut = 1008;
inline constexpr int kImageZoomIn = 1009;
inline constexpr int kImageNext = 1010;
inline constexpr int kImagePrevious = 1011;
inline constexpr int kImagePrint = 1013;
inline constexpr int kImagePaperSizeText = 1025;
inline constexpr int kImageSaveForm = 3;

class CAddressImageWnd : public CDialog {
 public:
  explicit CAddressImageWnd(CWnd* parent);
  ~CAddressImageWnd() override;

  // Makes the modeless window; it deletes itself once its window is gone.
  static CAddressImageWnd* Open(CWnd* parent);
  // The one open window, or null.
  static CAddressImageWnd* Current();

  BOOL OnInitDialog() override;
  void OnCancel() override;
  void OnOK() override {}
  BOOL PreTranslateMessage(MSG* msg) override;

  CDrawView* View() const { return view_; }
  int Zoom() const { return zoom_; }
  int ListPosition() const { return listPos_; }
  int ListCount() const { return listCount_; }

 protected:
  LRESULT OnInit(WPARAM, LPARAM);
  LRESULT OnRefresh(WPARAM block, LPARAM showGiven);
  LRESULT OnRecordChanged(WPARAM block, LPARAM);
  void OnPrevious();
  void OnNext();
  void OnZoomIn();
  void OnZoomOut();
  void OnFrames();
  void OnSnap();
  void OnSaveForm();
  void OnPrint();
  void OnGrid();
  void OnSize(UINT kind, int cx, int cy);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  void OnDestroy();
  void PostNcDestroy() override;
  DECLARE_MESSAGE_MAP()

 private:
  void Step(bool forward);
  void LayOut(int width, int height);
  void ShowPositionText();
  // The window's stored rectangle when it is one to take: inside a screen and not below the
  // smallest size.
  bool StoredSize(SIZE* size) const;

  CWnd* parent_;
  CDrawView* view_ = nullptr;
  SIZE minTrack_{0, 0};
  int zoom_ = kZoomWholePaper;
  int listCount_ = 0;
  int listPos_ = -1;
  HACCEL accel_ = 0;
};
