/*
 * Shows the about box from a dialog template found in the companion library's module, returning
 * false if a step before the dialog fails.
 */
#include "alarm/app/about_box.h"

#include "alarm/clock/companion_library.h"
#include "alarm/frame/main_frame.h"
#include "platform/base/resources.h"

void CAboutBoxDlg::DoDataExchange(CDataExchange* exchange) {
  CDialog::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_ABOUT_PRODUCT, m_product);
  DDX_Control(exchange, IDC_ABOUT_VERSION, m_version);
  DDX_Control(exchange, IDC_ABOUT_DESCRIPTION, m_description);
  DDX_Control(exchange, IDC_ABOUT_COPYRIGHT, m_copyright);
}

bool ShowAboutBox(CWnd* frame) {
  CompanionLibrary companion;
  if (companion.Module() == 0) return false;
  HRSRC found = ::FindResourceExA(companion.Module(), RT_DIALOG, MAKEINTRESOURCEA(kAboutBoxTemplate),
                                  MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT));
  if (found == 0) return false;
  HGLOBAL block = ::LoadResource(companion.Module(), found);
  // The template lies inside the loaded module, so the companion object stays in scope until the
  // dialog has finished.
  const void* dialogTemplate = block != 0 ? ::LockResource(block) : nullptr;
  if (dialogTemplate == nullptr) return false;
  CAboutBoxDlg dialog(frame);
  dialog.InitModalIndirect(dialogTemplate, frame);
  auto* mainFrame = dynamic_cast<CMainFrame*>(frame);
  // The flag spans the whole modal loop; meanwhile the clock's buttons post no commands.
  if (mainFrame != nullptr) mainFrame->SetModalOpen(TRUE);
  dialog.DoModal();
  if (mainFrame != nullptr) mainFrame->SetModalOpen(FALSE);
  return true;
}
