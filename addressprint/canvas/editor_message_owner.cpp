#include "addressprint/canvas/editor_message_owner.h"

#include "platform/base/message_box.h"

namespace {

constexpr char kWarningCaption[] = "警告";

}  // namespace

HWND EditorMessageOwner(const CWnd& editor) {
  CWnd* parent = editor.GetParent();
  return parent != nullptr ? parent->m_hWnd : editor.m_hWnd;
}

void WarnOverEditor(const CWnd& editor, const char* text) {
  MessageBoxA(EditorMessageOwner(editor), text, kWarningCaption, MB_OK | MB_ICONWARNING);
}
