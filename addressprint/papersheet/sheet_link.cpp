/*
 * Each helper here sends one of a page's questions to the page's parent window and waits for the
 * answer, so the window procedure of the sheet decides the result.
 */
#include "addressprint/papersheet/sheet_link.h"

#include "addressprint/papersheet/papersheet_messages.h"
#include "platform/ui/ui.h"

LRESULT AskPaperSheet(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND sheet = page != 0 ? ::GetParent(page) : 0;
  return sheet != 0 ? ::SendMessageA(sheet, message, wParam, lParam) : 0;
}

const PaperSheetValues* PaperSheetValuesFor(HWND page, int kind, int formPageType) {
  return reinterpret_cast<const PaperSheetValues*>(AskPaperSheet(page, WM_PAPERSHEET_FILL, WPARAM(kind), formPageType));
}

bool LeavePaperSheetPage(HWND page, int kind, int formPageType) {
  const LRESULT category = AskPaperSheet(page, WM_PAPERSHEET_COLLECT, WPARAM(kind), formPageType);
  // Only a click of OK asks: OK from the keyboard closes without the question.
  if (AskPaperSheet(page, WM_PAPERSHEET_OKCLICKED, 0) == 0) return true;
  // -1 alone keeps the user on the page; without a parent the answer is 0 and leaving is allowed.
  return AskPaperSheet(page, WM_PAPERSHEET_ASKSAVE, WPARAM(category)) != -1;
}
