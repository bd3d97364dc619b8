#include "platform/ui/color_dialog.h"

#include <QColorDialog>

#include <algorithm>
#include <mutex>

#include "platform/ui/message_queue.h"
#include "platform/ui/modal_owner.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window.h"

namespace {

QColor QtColor(COLORREF color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

COLORREF ColorOf(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

bool QtColorDialog(ColorDialogRequest& request, COLORREF* chosen) {
  EnsureApplication();
  // Qt keeps one set of custom colours for all its dialogs: load the caller's, read them back.
  for (int i = 0; i < kCustomColorCount; ++i) QColorDialog::setCustomColor(i, QtColor(request.custom[i]));
  QColorDialog dialog(QtColor(request.initial));
  StayAboveOwner(&dialog, WidgetOfWindow(request.owner));
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  bool accepted = dialog.exec() == QDialog::Accepted;
  for (int i = 0; i < kCustomColorCount; ++i) request.custom[i] = ColorOf(QColorDialog::customColor(i));
  if (accepted) *chosen = ColorOf(dialog.selectedColor());
  return accepted;
}

std::mutex chooserMutex;
ColorDialogChooser chooser;

ColorDialogChooser CurrentChooser() {
  std::lock_guard guard(chooserMutex);
  return chooser ? chooser : ColorDialogChooser(QtColorDialog);
}

}  // namespace

BOOL ChooseColorA(LPCHOOSECOLORA dialog) {
  SetCommonDialogError(0);
  if (dialog == nullptr || dialog->lStructSize != sizeof(CHOOSECOLORA)) {
    SetCommonDialogError(CDERR_STRUCTSIZE);
    return FALSE;
  }
  if (dialog->lpCustColors == nullptr) {
    SetCommonDialogError(CDERR_INITIALIZATION);
    return FALSE;
  }
  ColorDialogRequest request;
  request.owner = dialog->hwndOwner;
  request.initial = (dialog->Flags & CC_RGBINIT) ? dialog->rgbResult & 0xFFFFFF : 0;
  std::copy_n(dialog->lpCustColors, kCustomColorCount, request.custom);
  request.flags = dialog->Flags;
  COLORREF chosen = 0;
  bool accepted;
  {
    ModalOwner owner(dialog->hwndOwner);
    accepted = CurrentChooser()(request, &chosen);
  }
  std::copy_n(request.custom, kCustomColorCount, dialog->lpCustColors);
  if (!accepted) return FALSE;
  dialog->rgbResult = chosen & 0xFFFFFF;
  return TRUE;
}

ColorDialogChooser SetColorDialogChooser(ColorDialogChooser replacement) {
  std::lock_guard guard(chooserMutex);
  std::swap(chooser, replacement);
  return replacement;
}
