// Module states: which module the class library takes resources from and which application
// object is current. Each module (the program, each library) has its own state; a library's
// exports enter theirs with AFX_MANAGE_STATE(AfxGetStaticModuleState()), so that their dialog
// templates, strings and bitmaps come from the library and not from the program that calls.
#pragma once

#include "platform/base/resources.h"
#include "platform/ui/ui_types.h"

class CWinApp;

struct AFX_MODULE_STATE {
  // `anchor` is an address inside the module the state belongs to; null for the program's.
  explicit AFX_MODULE_STATE(const void* anchor) : m_anchor(anchor) {}
  // The module of the state (found on first use; a library's handle does not exist yet while
  // its statics are made).
  HINSTANCE ModuleHandle();

  const void* m_anchor;
  HINSTANCE m_hModule = 0;
  HINSTANCE m_hCurrentResourceHandle = 0;  // 0: the module itself
  CWinApp* m_pCurrentWinApp = nullptr;
};

// The state of the module that contains the calling code: one per program or library, since
// the function is inline and hidden in each of them.
inline __attribute__((visibility("hidden"))) AFX_MODULE_STATE* AfxGetStaticModuleState() {
  static AFX_MODULE_STATE state(&state);
  return &state;
}

// The thread's current module state: the one entered last, else the program's.
AFX_MODULE_STATE* AfxGetModuleState();
// The program's own state.
AFX_MODULE_STATE* AfxGetAppModuleState();

// Enters a module state for the life of the object and leaves it again.
class AFX_MAINTAIN_STATE2 {
 public:
  explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state);
  ~AFX_MAINTAIN_STATE2();
  AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
  AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

 private:
  AFX_MODULE_STATE* previous_;
};
#define AFX_MANAGE_STATE(state) AFX_MAINTAIN_STATE2 afxManagedState_(state)

// The module of the current state, and the module its resources come from (the module itself
// unless AfxSetResourceHandle chose another, such as a resource library).
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE module);
// The module to load a resource from: the current resource module when it has the resource,
// else the program's; the current resource module when neither has it.
HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type);
