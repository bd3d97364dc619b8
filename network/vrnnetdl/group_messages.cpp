/*
 * Shows the shared warnings through one helper. A null owner is allowed and gives a box without a
 * parent; each call returns when the box is closed.
 */
#include "network/vrnnetdl/group_messages.h"

namespace {

void Show(CWnd* owner, const char* text, const char* caption) {
  ::MessageBoxA(owner != nullptr ? owner->m_hWnd : 0, text, caption, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

void ShowReadError(CWnd* owner) { Show(owner, "ｸﾞﾙｰﾌﾟﾃﾞｰﾀの読込みｴﾗｰ。", "警告"); }
void ShowWriteError(CWnd* owner) { Show(owner, "ｸﾞﾙｰﾌﾟﾃﾞｰﾀの書込みｴﾗｰ。", "警告"); }
void ShowMissingGroup(CWnd* owner) { Show(owner, "指定されたｸﾞﾙｰﾌﾟﾃﾞｰﾀが存在しません。", "警告"); }
void ShowInputError(CWnd* owner, const char* text) { Show(owner, text, "ｴﾗｰ"); }
