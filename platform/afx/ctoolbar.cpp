#include "platform/afx/ctoolbar.h"

#include <vector>

#include "platform/afx/cframewnd.h"
#include "platform/afx/gdi_classes.h"
#include "platform/afx/module_state.h"

namespace {

// Pictures of the standard size until SetSizes says otherwise.
constexpr SIZE kButtonSize{23, 22};
constexpr SIZE kImageSize{16, 15};
constexpr int kIndent = 2;

// Asks an update handler for a button's state.
class ToolCmdUI : public CCmdUI {
 public:
  explicit ToolCmdUI(CToolBarCtrl& toolBar) : toolBar_(toolBar) {}
  void Enable(BOOL on) override { toolBar_.EnableButton(int(m_nID), on); }
  // 0 clears, 1 checks, 2 shows the button indeterminate.
  void SetCheck(int check) override {
    toolBar_.CheckButton(int(m_nID), check == 1);
    toolBar_.Indeterminate(int(m_nID), check == 2);
  }
  void SetText(LPCSTR) override {}  // a toolbar button shows no text

 private:
  CToolBarCtrl& toolBar_;
};

}  // namespace

IMPLEMENT_DYNAMIC(CToolBarCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

int CToolBarCtrl::AddBitmap(int count, HBITMAP bitmap) {
  TBADDBITMAP add{0, UINT_PTR(bitmap)};
  return int(SendMessage(TB_ADDBITMAP, WPARAM(count), LPARAM(&add)));
}

int CToolBarCtrl::AddBitmap(int count, CBitmap* bitmap) {
  return AddBitmap(count, bitmap != nullptr ? HBITMAP(bitmap->m_hObject) : HBITMAP(0));
}

CToolBar::~CToolBar() {
  // The control object only borrowed the bar's window.
  m_toolBar.m_hWnd = 0;
}

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id) {
  m_dwStyle = style & CBRS_ALL;
  // The frame places the bar: the control neither sizes nor aligns itself.
  DWORD windowStyle = (style & ~CBRS_ALL) | CCS_NOPARENTALIGN | CCS_NOMOVEY | CCS_NODIVIDER | CCS_NORESIZE;
  if (style & CBRS_TOOLTIPS) windowStyle |= TBSTYLE_TOOLTIPS;
  if (!CWnd::Create(TOOLBARCLASSNAMEA, nullptr, windowStyle, RECT{0, 0, 0, 0}, parent, id)) return FALSE;
  m_toolBar.m_hWnd = m_hWnd;
  m_toolBar.SetButtonSize(kButtonSize);
  m_toolBar.SetBitmapSize(kImageSize);
  m_toolBar.SetIndent(kIndent);
  return TRUE;
}

void CToolBar::SetSizes(SIZE button, SIZE image) {
  m_toolBar.SetButtonSize(button);
  if (m_toolBar.SetBitmapSize(image)) m_sizeImage = image;
  Invalidate();
}

BOOL CToolBar::SetBitmap(HBITMAP bitmap) {
  BITMAP info{};
  if (bitmap == 0 || ::GetObjectA(bitmap, sizeof info, &info) == 0) return FALSE;
  int count = info.bmWidth / std::max(1, int(m_sizeImage.cx));
  if (!m_hasBitmap) {
    m_hasBitmap = m_toolBar.AddBitmap(count, bitmap) >= 0;
    return m_hasBitmap ? TRUE : FALSE;
  }
  TBREPLACEBITMAP replace{0, 0, 0, UINT_PTR(bitmap), count};
  return BOOL(SendMessage(TB_REPLACEBITMAP, 0, LPARAM(&replace)));
}

BOOL CToolBar::LoadBitmap(UINT id) {
  LPCSTR name = MAKEINTRESOURCEA(int(id));
  HBITMAP bitmap = ::LoadBitmapA(AfxFindResourceHandle(name, RT_BITMAP), name);
  if (bitmap == 0) return FALSE;
  BOOL ok = SetBitmap(bitmap);
  ::DeleteObject(bitmap);  // the toolbar has its copy
  return ok;
}

BOOL CToolBar::SetButtons(const UINT* ids, int count) {
  while (m_toolBar.GetButtonCount() > 0) m_toolBar.DeleteButton(0);
  std::vector<TBBUTTON> buttons;
  int picture = 0;
  for (int i = 0; i < count; ++i) {
    TBBUTTON b{};
    UINT id = ids != nullptr ? ids[i] : ID_SEPARATOR;
    if (id == ID_SEPARATOR) {
      b.fsStyle = TBSTYLE_SEP;
    } else {
      b.idCommand = int(id);
      b.iBitmap = picture++;
      b.fsState = TBSTATE_ENABLED;
      b.fsStyle = TBSTYLE_BUTTON;
    }
    buttons.push_back(b);
  }
  BOOL ok = buttons.empty() || m_toolBar.AddButtons(int(buttons.size()), buttons.data());
  if (CWnd* parent = GetParent(); parent != nullptr && parent->IsFrameWnd()) {
    static_cast<CFrameWnd*>(parent)->RecalcLayout();
  }
  return ok;
}

bool CToolBar::GetButton(int index, TBBUTTON& button) const { return m_toolBar.GetButton(index, &button) != FALSE; }

UINT CToolBar::GetItemID(int index) const {
  TBBUTTON b{};
  return GetButton(index, b) ? UINT(b.idCommand) : 0;
}

UINT CToolBar::GetButtonStyle(int index) const {
  TBBUTTON b{};
  if (!GetButton(index, b)) return 0;
  return UINT(b.fsStyle) | (UINT(b.fsState ^ TBSTATE_ENABLED) << 16);
}

void CToolBar::SetButtonStyle(int index, UINT style) {
  TBBUTTON b{};
  if (!GetButton(index, b)) return;
  SetButtonInfo(index, UINT(b.idCommand), style, b.iBitmap);
}

void CToolBar::GetButtonInfo(int index, UINT& id, UINT& style, int& image) const {
  TBBUTTON b{};
  if (!GetButton(index, b)) {
    id = 0;
    style = 0;
    image = 0;
    return;
  }
  id = UINT(b.idCommand);
  style = GetButtonStyle(index);
  image = b.iBitmap;
}

void CToolBar::SetButtonInfo(int index, UINT id, UINT style, int image) {
  TBBUTTON b{};
  if (!GetButton(index, b)) return;
  b.idCommand = int(id);
  b.fsStyle = BYTE(style & 0xFF);
  b.fsState = BYTE(((style >> 16) & 0xFF) ^ TBSTATE_ENABLED);
  b.iBitmap = image;
  m_toolBar.DeleteButton(index);
  m_toolBar.InsertButton(index, &b);
}

CSize CToolBar::CalcFixedLayout(BOOL, BOOL horizontal) {
  CSize button = m_toolBar.GetButtonSize();
  CSize border = BorderSize(horizontal);
  int across = kIndent;
  for (int i = 0; i < GetCount(); ++i) {
    RECT r{};
    GetItemRect(i, &r);
    across = std::max(across, int(r.right));
  }
  // Room below the buttons as above them.
  return CSize(across + kIndent + border.cx, button.cy + 2 * kToolbarMargin + border.cy);
}

void CToolBar::OnUpdateCmdUI(CWnd* target, BOOL) {
  ToolCmdUI state(m_toolBar);
  for (int i = 0; i < GetCount(); ++i) {
    TBBUTTON b{};
    if (!GetButton(i, b) || (b.fsStyle & TBSTYLE_SEP)) continue;
    state.m_nID = UINT(b.idCommand);
    state.m_nIndex = UINT(i);
    state.m_pOther = this;
    state.DoUpdate(target);
  }
}
