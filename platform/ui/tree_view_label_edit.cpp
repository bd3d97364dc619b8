/*
 * Runs the edit control that lies over a label. BeginLabelEdit asks the parent, creates the
 * control and puts LabelEditProc in front of its own procedure; Enter, Escape or the loss of the
 * focus then leads to EndLabelEdit, which asks the parent again and stores the text. The tree's
 * state holds the control, its item and its former procedure, which are set and cleared together.
 * Each notification can change the tree, so both functions check window and item again afterwards.
 */
#include "platform/ui/tree_view_label_edit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/control_support.h"
#include "platform/ui/tree_view_operations.h"
#include "platform/ui/ui.h"

namespace {

// The longest label the edit takes, as Win32 tree views limit it.
constexpr int kLabelLimit = 259;
constexpr int kEditId = 1;

// The edit's own procedure with the keys that end editing taken first. The edit wants every
// key, so that a dialog round the tree does not take Enter and Escape for its buttons.
LRESULT CALLBACK LabelEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND tree = GetParent(edit);
  // Holding the shared pointer keeps the state alive through EndLabelEdit, even if the parent
  // destroys the tree meanwhile.
  std::shared_ptr<TreeViewState> s = FindTreeViewState(tree);
  WNDPROC own = s ? s->editProcedure : nullptr;
  if (!s || own == nullptr || s->edit != edit) return DefWindowProcA(edit, message, wParam, lParam);
  switch (message) {
    case WM_GETDLGCODE:
      return CallWindowProcA(own, edit, message, wParam, lParam) | DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
      if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
        EndLabelEdit(tree, *s, wParam == VK_ESCAPE);
        return 0;
      }
      break;
    case WM_CHAR:
      if (wParam == '\r' || wParam == 0x1B) return 0;
      break;
    case WM_KILLFOCUS: {
      // The edit handles the loss first, because EndLabelEdit destroys it.
      LRESULT result = CallWindowProcA(own, edit, message, wParam, lParam);
      EndLabelEdit(tree, *s, false);
      return result;
    }
    default:
      break;
  }
  return CallWindowProcA(own, edit, message, wParam, lParam);
}

std::string EditText(HWND edit) {
  std::vector<char> text(size_t(std::max(0, GetWindowTextLengthA(edit))) + 1, '\0');
  GetWindowTextA(edit, text.data(), int(text.size()));
  return text.data();
}

}  // namespace

HWND BeginLabelEdit(HWND tree, TreeViewState& s, HTREEITEM item) {
  if (!s.items.valid(item)) return 0;
  if (s.edit != 0) EndLabelEdit(tree, s, false);
  // Ending the earlier edit may have removed the item, or done nothing because that edit is
  // already being ended.
  if (s.edit != 0 || !s.items.valid(item) || !EnsureTreeItemVisible(tree, s, item)) return 0;
  std::string text = s.items[item].text;
  NMTVDISPINFOA begin{};
  begin.item = DescribeItem(s, item);
  begin.item.mask |= TVIF_TEXT;
  begin.item.pszText = text.data();
  begin.item.cchTextMax = int(text.size()) + 1;
  if (SendNotify(tree, begin.hdr, TVN_BEGINLABELEDIT) != 0) return 0;
  if (!IsWindow(tree) || !s.items.valid(item) || s.edit != 0) return 0;
  int row = RowOf(s, item);
  if (row < 0) return 0;
  TreeRowParts parts = RowParts(tree, s, row);
  RECT client{};
  GetClientRect(tree, &client);
  // Room to type beyond the text, as far as the tree reaches.
  int width = std::max(int(parts.label.right - parts.label.left) + 3 * s.fontHeight, 4 * s.fontHeight);
  // With a font height of 13 and a label 30 wide, the width is max(69, 52) = 69; if only 50 pixels
  // remain to the client's right edge it becomes 50, and it never falls below 8.
  width = std::max(8, std::min(width, int(client.right - parts.label.left)));
  HWND edit = CreateWindowExA(0, "Edit", s.items[item].text.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL,
                              parts.label.left, parts.label.top, width, parts.label.bottom - parts.label.top + 2,
                              tree, HMENU(intptr_t(kEditId)), 0, nullptr);
  if (edit == 0) return 0;
  SendMessageA(edit, WM_SETFONT, WPARAM(SendMessageA(tree, WM_GETFONT, 0, 0)), FALSE);
  SendMessageA(edit, EM_LIMITTEXT, kLabelLimit, 0);
  s.editProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LabelEditProc)));
  s.edit = edit;
  s.editItem = item;
  InvalidateTreeItem(tree, s, item);
  // Focus waits until the state names the edit, since before that LabelEditProc passes everything
  // to DefWindowProcA.
  SetFocus(edit);
  SendMessageA(edit, EM_SETSEL, 0, -1);
  return edit;
}

void EndLabelEdit(HWND tree, TreeViewState& s, bool cancel) {
  // The parent's handler may take the focus away, for example with a message box, and so come back
  // here; endingEdit makes that second call do nothing.
  if (s.edit == 0 || s.endingEdit) return;
  s.endingEdit = true;
  HWND edit = s.edit;
  HTREEITEM item = s.editItem;
  bool hadFocus = GetFocus() == edit;
  std::string text = EditText(edit);
  LRESULT accepted = 0;
  if (s.items.valid(item)) {
    NMTVDISPINFOA end{};
    end.item = DescribeItem(s, item);
    end.item.mask |= TVIF_TEXT;
    end.item.pszText = cancel ? nullptr : text.data();
    end.item.cchTextMax = cancel ? 0 : int(text.size()) + 1;
    accepted = SendNotify(tree, end.hdr, TVN_ENDLABELEDIT);
  }
  if (IsWindow(edit)) {
    // With the own procedure back in place, a focus loss during DestroyWindow no longer reaches
    // LabelEditProc.
    SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(s.editProcedure));
    DestroyWindow(edit);
  }
  s.edit = 0;
  s.editItem = 0;
  s.editProcedure = nullptr;
  s.endingEdit = false;
  if (!IsWindow(tree)) return;
  if (!cancel && accepted != 0 && s.items.valid(item)) {
    s.items[item].text = text;
    s.items[item].labelWidth = -1;
  }
  TreeChanged(tree, s);
  // After Enter or Escape the tree gets the focus back; when it has already gone to another
  // window, it stays there.
  if (hadFocus) SetFocus(tree);
}
