// Where the layout editors (the items' canvas, the list form's table) put their message boxes:
// over the page that holds them, so that the box is modal to the whole page.
#pragma once

#include "platform/afx/cwnd.h"

inline constexpr char kEditorMemoryMessage[] = "メモリが足りなくなりました。アプリケーションを終了して下さい。";

// The editor's parent, else the editor itself.
HWND EditorMessageOwner(const CWnd& editor);
// An editor's warning, with its one OK button.
void WarnOverEditor(const CWnd& editor, const char* text);
