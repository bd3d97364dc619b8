/*
 * Finds the library's own folder at start from the address of a function inside it, ImpExpApp.
 */
#include "exchange/module/imp_exp_app.h"

#include "platform/base/modules.h"

BOOL CImpExpApp::InitInstance() {
  programFolder_ = GetModuleFolder(ModuleOfAddress(reinterpret_cast<const void*>(&ImpExpApp)));
  while (!programFolder_.empty() && (programFolder_.back() == '/' || programFolder_.back() == '\\')) {
    programFolder_.pop_back();
  }
  return TRUE;
}
