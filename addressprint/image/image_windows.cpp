#include "addressprint/image/image_windows.h"

#include "addressprint/papers/paper_catalogue.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "platform/ui/ui.h"

CDialog* OpenOnce(CDialog* window, const DialogTemplate& dialog, CWnd* parent, CDialog** slot) {
  if (CreateDialogIndirectParamA(0, &dialog, parent != nullptr ? parent->m_hWnd : 0, AfxDialogProc, LPARAM(window)) == 0) {
    delete window;
    return nullptr;
  }
  *slot = window;
  return window;
}

bool ImageablePaper() {
  int category = 0, paper = 0;
  GetCurrentCategoryPaper(&category, &paper);
  return category >= 1 && category <= 4;
}

CDrawView* MakeImageView(CWnd* parent, int mode, DWORD style, const RECT& rect) {
  auto* view = new CDrawView(mode);
  if (view->Create(nullptr, nullptr, style, rect, parent, kLayoutViewId)) return view;
  // A view that could not be made has deleted itself.
  MessageBeep(MB_ICONEXCLAMATION);
  parent->MessageBox("ダイアログの作成に失敗しました。", "エラー", MB_OK | MB_ICONEXCLAMATION);
  return nullptr;
}

void FreeShownRecord(CDrawView* view) {
  if (view == nullptr) return;
  CDrawDoc* doc = view->GetDocument();
  if (doc->recordHandle != 0) GlobalFree(doc->recordHandle);
  doc->recordHandle = 0;
}

void StoreWindowRect(CWnd* window) {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr) return;
  RECT rect{};
  window->GetWindowRect(&rect);
  prefs->addressPrintValues[0] = rect.left;
  prefs->addressPrintValues[1] = rect.top;
  prefs->addressPrintValues[2] = rect.right;
  prefs->addressPrintValues[3] = rect.bottom;
}
