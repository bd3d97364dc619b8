#include "addressprint/job/wizard_selection.h"

#include "platform/base/global_memory.h"

namespace {

HGLOBAL g_selection = 0;

}  // namespace

HGLOBAL WizardSelection() { return g_selection; }

bool SetWizardSelection(uint32_t button, const std::vector<KeyPair>& picks) {
  FreeWizardSelection();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 8 * picks.size() + 8);
  if (block == 0) return false;
  auto* words = static_cast<int32_t*>(GlobalLock(block));
  if (words == nullptr) {
    GlobalFree(block);
    return false;
  }
  words[0] = int32_t(button);
  words[1] = int32_t(picks.size());
  for (size_t i = 0; i < picks.size(); ++i) {
    words[2 + 2 * i] = picks[i].first;
    words[3 + 2 * i] = picks[i].second;
  }
  GlobalUnlock(block);
  g_selection = block;
  return true;
}

void FreeWizardSelection() {
  if (g_selection != 0) GlobalFree(g_selection);
  g_selection = 0;
}
