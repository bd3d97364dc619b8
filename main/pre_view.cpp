#include "main/pre_view.h"

IMPLEMENT_DYNCREATE(CPreView, CView)

BEGIN_MESSAGE_MAP(CPreView, CView)
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

void CPreView::OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) {
  if (!activate) CView::OnActivateView(activate, activateView, deactiveView);
}

void CPreView::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  if (CWnd* main = AfxGetMainWnd(); main != nullptr) {
    main->SendMessage(WM_KEYDOWN, key, LPARAM(repeat | (flags << 16)));
  }
}
