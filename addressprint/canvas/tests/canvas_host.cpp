#include "addressprint/canvas/tests/canvas_host.h"

#include <cstring>

#include "addressprint/canvas/canvas_item.h"
#include "addressprint/papers/paper_catalogue.h"
#include "platform/ui/ui.h"

namespace {

std::vector<WPARAM>* g_notices = nullptr;

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CANVAS_SELCHANGE && g_notices != nullptr) {
    g_notices->push_back(wParam);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

bool ScriptedItemDialogs::EditItemKind(CWnd*, int* kind, int* vertical, bool allowVertical) {
  verticalAllowed.push_back(allowVertical);
  if (answers.empty()) return false;
  *kind = answers.front().kind;
  *vertical = answers.front().vertical;
  answers.pop_front();
  return true;
}

bool ScriptedItemDialogs::EditItemText(CWnd*, char* text, int* vertical) {
  if (answers.empty()) return false;
  CopyIntoField(text, 256, answers.front().text.c_str());
  *vertical = answers.front().vertical;
  answers.pop_front();
  return true;
}

void CanvasTest::SetUp() {
  PrintHostTest::SetUp();
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = HostProc;
  windowClass.lpszClassName = "CanvasHost";
  RegisterClassA(&windowClass);
  hostWindow_ = CreateWindowExA(0, "CanvasHost", "canvas", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 470, 520, 0, 0, 0,
                                nullptr);
  const struct {
    int id;
    const char* caption;
    int top;
  } buttons[] = {{kHostSaveButton, "ﾌｫｰﾑ保存(&S)", 10}, {kHostFontButton, "ﾌｫﾝﾄ(&F)...", 44},
                 {kHostFineAdjustButton, "位置の微調整(&B)...", 78}};
  for (const auto& button : buttons) {
    CreateWindowExA(0, "BUTTON", button.caption, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 326, button.top, 130, 26,
                    hostWindow_, HMENU(intptr_t(button.id)), 0, nullptr);
  }
  parent_ = std::make_unique<CWnd>();
  parent_->Attach(hostWindow_);
  g_notices = &notices_;
}

void CanvasTest::TearDown() {
  g_notices = nullptr;
  canvas_.reset();
  parent_->Detach();
  parent_.reset();
  DestroyWindow(hostWindow_);
  PrintHostTest::TearDown();
}

void CanvasTest::Open(std::vector<FormItem> items, int category, int paper) {
  // The paper the host edits is the chosen one, which the printer's page follows.
  Prefs().printSelection.category = uint16_t(category);
  Prefs().printSelection.paper = uint16_t(paper);
  context_.category = category;
  context_.paper = paper;
  context_.form = 1;
  context_.items.items = std::move(items);
  context_.items.pictures.assign(context_.items.items.size(), std::string());
  const RECT placeholder{10, 10, 310, 450};
  canvas_ = std::make_unique<CCanvas>(parent_.get(), kCanvasId, placeholder);
  canvas_->SetItemDialogs(&dialogs_);
  canvas_->SetContext(&context_);
}

void CanvasTest::Press(POINT at, WPARAM keys) {
  SendMessageA(canvas_->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(at.x, at.y));
}

void CanvasTest::MoveTo(POINT at, WPARAM keys) {
  SendMessageA(canvas_->m_hWnd, WM_MOUSEMOVE, MK_LBUTTON | keys, MAKELPARAM(at.x, at.y));
}

void CanvasTest::Release(POINT at, WPARAM keys) {
  SendMessageA(canvas_->m_hWnd, WM_LBUTTONUP, keys, MAKELPARAM(at.x, at.y));
}

void CanvasTest::DoubleClick(POINT at) {
  Press(at);
  Release(at);
  SendMessageA(canvas_->m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  Release(at);
}

void CanvasTest::Drag(POINT from, POINT to, WPARAM keys) {
  Press(from, keys);
  for (int step = 1; step <= 4; ++step) {
    MoveTo({from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4});
  }
  Release(to);
}

POINT CanvasTest::Centre(int index) const {
  const RECT r = canvas_->GetItem(index).GetRect();
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT CanvasTest::HandlePoint(int index, int handle) const {
  const RECT r = canvas_->GetItem(index).GetRect();
  const LONG midX = (r.left + r.right) / 2, midY = (r.top + r.bottom) / 2;
  // The handles sit inside the frame's corners and edges (resize inside).
  const POINT points[8] = {{r.left + 2, r.top + 2},    {r.right - 3, r.top + 2}, {r.right - 3, r.bottom - 3},
                           {r.left + 2, r.bottom - 3}, {midX, r.top + 2},        {r.right - 3, midY},
                           {midX, r.bottom - 3},       {r.left + 2, midY}};
  return points[handle];
}

std::vector<FormItem> CanvasTest::Stored() {
  EXPECT_TRUE(canvas_->StoreItems());
  return context_.items.items;
}

double CanvasTest::PixelsPerTenthMm() {
  const RECT box = canvas_->GetPaperBox();
  PaperRecord paper{};
  EXPECT_EQ(GetPaperInfo(context_.category - 1, context_.paper - 1, &paper), 0);
  return paper.width > 0 ? double(box.right - box.left) / (paper.width * 10.0) : 0.0;
}
