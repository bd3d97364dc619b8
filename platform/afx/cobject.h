// CObject and run-time class records: a class declared with DECLARE_DYNAMIC can be asked for
// its record (name, base) and tested with IsKindOf; one declared with DECLARE_DYNCREATE can
// also be made from its record, which is how document templates and splitter windows make the
// frames, documents and views they are given.
#pragma once

#include "platform/base/types.h"

class CObject;

struct CRuntimeClass {
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  CObject* (*m_pfnCreateObject)();  // null: the class cannot be made from its record
  const CRuntimeClass* m_pBaseClass;  // null for CObject

  // A new object of the class on the heap; null when the class is not creatable.
  CObject* CreateObject() const;
  // TRUE when the class is `base` or derives from it.
  BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};

class CObject {
 public:
  virtual ~CObject() = default;
  static const CRuntimeClass classCObject;
  virtual const CRuntimeClass* GetRuntimeClass() const;
  BOOL IsKindOf(const CRuntimeClass* cls) const;
};

#define RUNTIME_CLASS(theClass) (&theClass::class##theClass)

#define DECLARE_DYNAMIC(theClass)                     \
 public:                                              \
  static const CRuntimeClass class##theClass;         \
  const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(theClass) \
  DECLARE_DYNAMIC(theClass)         \
  static CObject* CreateObject();

#define VRN_IMPLEMENT_RUNTIMECLASS(theClass, baseClass, create)                                   \
  const CRuntimeClass theClass::class##theClass = {#theClass, int(sizeof(theClass)), create,     \
                                                   RUNTIME_CLASS(baseClass)};                     \
  const CRuntimeClass* theClass::GetRuntimeClass() const { return RUNTIME_CLASS(theClass); }

#define IMPLEMENT_DYNAMIC(theClass, baseClass) VRN_IMPLEMENT_RUNTIMECLASS(theClass, baseClass, nullptr)

#define IMPLEMENT_DYNCREATE(theClass, baseClass)                     \
  CObject* theClass::CreateObject() { return new theClass; }         \
  VRN_IMPLEMENT_RUNTIMECLASS(theClass, baseClass, &theClass::CreateObject)
