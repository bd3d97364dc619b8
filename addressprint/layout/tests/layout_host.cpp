#include "addressprint/layout/tests/layout_host.h"

#include <cstring>

#include "addressprint/forms/form_context.h"
#include "addressprint/layout/layout_accelerators.h"
#include "addressprint/layout/layout_geometry.h"
#include "platform/ui/accelerators.h"
#include "platform/ui/ui.h"
#include "testsupport/qt_input.h"

void InstallItemKindDrawers();

namespace {

constexpr int kHostWidth = 480, kHostHeight = 560;
// A postcard of 100 x 148 mm at zoom 5 fills the view's width of 300 client pixels.
constexpr RECT kViewRect{10, 10, 310 + 2, 454 + 2};

}  // namespace

BOOL LayoutHostWnd::PreTranslateMessage(MSG* msg) {
  if (view != nullptr && msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST &&
      TranslateAcceleratorA(view->m_hWnd, LayoutAccelerators(), msg)) {
    return TRUE;
  }
  return CWnd::PreTranslateMessage(msg);
}

void LayoutViewTest::SetUp() {
  PrintHostTest::SetUp();
  InstallItemKindDrawers();
  Prefs().printSelection.category = 1;
  Prefs().printSelection.paper = 1;
  Prefs().printSelection.form = 1;
  Prefs().layoutFrames = 1;
  SetGrid(true, 5);
  ASSERT_TRUE(host_.CreateEx(0, nullptr, "宛名ｲﾒｰｼﾞ", WS_POPUP | WS_VISIBLE, 40, 40, kHostWidth, kHostHeight, 0, 0));
  CreateWindowExA(0, "Static", "", WS_CHILD, kViewRect.left, kViewRect.top, 10, 10, host_.m_hWnd, HMENU(kImagePlaceholder),
                  0, nullptr);
  CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 320, 10, 150, 80, host_.m_hWnd, HMENU(kCoordinatesStatic), 0,
                  nullptr);
  view_ = new CDrawView(kLayoutEditable);
  ASSERT_TRUE(view_->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL | WS_VSCROLL | WS_TABSTOP,
                            kViewRect, &host_, kLayoutViewId));
  host_.view = view_;
  record_ = AddAddress("山田太郎", "1000001", "東京都千代田区千代田1-1");
  recordBlock_ = GlobalAlloc(GMEM_MOVEABLE, sizeof record_);
  std::memcpy(GlobalLock(recordBlock_), &record_, sizeof record_);
  GlobalUnlock(recordBlock_);
  Doc()->recordHandle = recordBlock_;
  view_->SetFocus();
}

void LayoutViewTest::TearDown() {
  if (view_ != nullptr) Doc()->recordHandle = 0;
  host_.DestroyWindow();  // the view goes with it, and its document with the view
  if (recordBlock_ != 0) GlobalFree(recordBlock_);
  PrintHostTest::TearDown();
}

void LayoutViewTest::ShowForm(const std::vector<FormItem>& items) {
  FormContext& form = FormContextAt(kCurrentFormContext);
  form.category = 1;
  form.paper = 1;
  form.form = 1;
  form.items.items = items;
  form.items.pictures.assign(items.size(), {});
  view_->SendMessage(WM_LAYOUT_DELETE_ALL);
  Doc()->LoadItems();
  view_->SetZoom(kZoomWholePaper);
  view_->Invalidate(FALSE);
}

CDrawObj* LayoutViewTest::Object(int itemIndex) const {
  for (POSITION p = Doc()->objects.GetHeadPosition(); p != nullptr;) {
    auto* object = static_cast<CDrawObj*>(Doc()->objects.GetNext(p));
    if (object->itemIndex == itemIndex) return object;
  }
  return nullptr;
}

RECT LayoutViewTest::StoredRect(int itemIndex) const {
  FormItem item{};
  GetFormItem(itemIndex, &item);
  return RECT{item.left, item.top, item.right, item.bottom};
}

POINT LayoutViewTest::ClientOf(int xHundredths, int yHundredths) const {
  const POINT logical{HundredthsToPixels(xHundredths, 0), HundredthsToPixels(yHundredths, 1)};
  const CRect client = view_->DocToClient(CRect(logical, logical));
  return POINT{client.left, client.top};
}

POINT LayoutViewTest::ClientOfHandle(int itemIndex, int handle) const {
  const CPoint logical = Object(itemIndex)->GetHandle(handle);
  const CRect client = view_->DocToClient(CRect(logical, logical));
  return POINT{client.left, client.top};
}

POINT LayoutViewTest::ClientOfCentre(int itemIndex) const {
  const CRect client = view_->DocToClient(Object(itemIndex)->position);
  return client.CenterPoint();
}

void LayoutViewTest::SetGrid(bool snap, int stepMm) {
  Prefs().snapToGrid = snap ? 1 : 0;
  Prefs().gridStepX = stepMm;
  Prefs().gridStepY = stepMm;
}

void LayoutViewTest::WithMessageLoop(const std::function<void()>& act) {
  OnceIdle([&] {
    act();
    PostQuitMessage(0);
  });
  MSG msg;
  while (GetMessageA(&msg, 0, 0, 0)) {
    if (AfxPreTranslateWindows(msg.hwnd, 0, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

std::string LayoutViewTest::CoordinatesShown() const {
  char text[200] = "";
  ::GetDlgItemTextA(host_.m_hWnd, kCoordinatesStatic, text, sizeof text);
  return text;
}
