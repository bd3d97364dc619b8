/*
 * Keeps a current module state for each thread and answers from it which module and which
 * resources to use. AFX_MAINTAIN_STATE2 objects form a stack through their saved pointers, so they
 * must end in the reverse order of their making.
 */
#include "platform/afx/module_state.h"

#include "platform/base/modules.h"

namespace {

// Null until a state is entered on this thread; AfxGetModuleState then falls back to the
// program's.
thread_local AFX_MODULE_STATE* current = nullptr;

}  // namespace

HINSTANCE AFX_MODULE_STATE::ModuleHandle() {
  if (m_hModule == 0) m_hModule = m_anchor != nullptr ? ModuleOfAddress(m_anchor) : GetModuleHandleA(nullptr);
  return m_hModule;
}

AFX_MODULE_STATE* AfxGetAppModuleState() {
  static AFX_MODULE_STATE program(nullptr);
  return &program;
}

AFX_MODULE_STATE* AfxGetModuleState() { return current != nullptr ? current : AfxGetAppModuleState(); }

AFX_MAINTAIN_STATE2::AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state) : previous_(current) { current = state; }

AFX_MAINTAIN_STATE2::~AFX_MAINTAIN_STATE2() { current = previous_; }

HINSTANCE AfxGetInstanceHandle() { return AfxGetModuleState()->ModuleHandle(); }

HINSTANCE AfxGetResourceHandle() {
  AFX_MODULE_STATE* state = AfxGetModuleState();
  return state->m_hCurrentResourceHandle != 0 ? state->m_hCurrentResourceHandle : state->ModuleHandle();
}

void AfxSetResourceHandle(HINSTANCE module) { AfxGetModuleState()->m_hCurrentResourceHandle = module; }

HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type) {
  // A library's resource hides the program's of the same name and type, because the current module
  // is searched first.
  HINSTANCE resources = AfxGetResourceHandle();
  if (FindResourceA(resources, name, type) != 0) return resources;
  HINSTANCE program = AfxGetAppModuleState()->ModuleHandle();
  if (FindResourceA(program, name, type) != 0) return program;
  return resources;
}
