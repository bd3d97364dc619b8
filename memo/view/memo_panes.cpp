/*
 * Makes the memo window's trees and editors as children of the view and ties them to their
 * windows. Each maker returns null on failure and leaves no object behind. Trees and editors
 * differ in ownership: an editor goes with its window, while a tree is an ordinary object that its
 * holder must delete.
 */
#include "memo/view/memo_panes.h"

#include "platform/ui/ui.h"

namespace {

// A placeholder size until the view lays out its panes.
constexpr RECT kFirstPlace{0, 0, 32, 32};

}  // namespace

CMemoTreeCtrl* CreateMemoTree(CWnd* view, UINT id, BOOL visible) {
  auto* tree = new CMemoTreeCtrl;
  const DWORD style = WS_CHILD | (visible ? WS_VISIBLE | WS_TABSTOP : 0) | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS |
                      TVS_LINESATROOT | TVS_SHOWSELALWAYS;
  if (!tree->Create(style, kFirstPlace, view, id)) {
    delete tree;
    return nullptr;
  }
  tree->CreateImageList();
  // The tree's frame is the main program's: the view's parent.
  tree->SetFrameWindow(::GetParent(view->m_hWnd));
  tree->SetCommandWindow(view->m_hWnd);
  return tree;
}

CMemoEditView* CreateMemoEditor(CWnd* view, UINT id, BOOL visible, BOOL tabStop) {
  auto* editor = new CMemoEditView;
  const DWORD style = WS_CHILD | (visible ? WS_VISIBLE : 0) | (tabStop ? WS_TABSTOP : 0) | WS_BORDER | WS_HSCROLL |
                      WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
  if (!editor->Create(nullptr, "", style, CRect(kFirstPlace), view, id)) {
    // A window never made never deletes its object.
    if (editor->m_hWnd == 0) delete editor;
    return nullptr;
  }
  editor->SetFrameWindow(::GetParent(view->m_hWnd));
  return editor;
}

// The pointer is taken by reference so that the caller's own copy becomes null.
void DestroyMemoEditor(CMemoEditView*& editor) {
  if (editor == nullptr) return;
  if (::IsWindow(editor->m_hWnd)) editor->DestroyWindow();
  editor = nullptr;
}
