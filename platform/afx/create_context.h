// What a frame is given when it is made for a document: the view to make in it and the
// document the view shows. The frame passes it on to OnCreateClient, and the view finds it in
// its CREATESTRUCTA's lpCreateParams.
#pragma once

struct CRuntimeClass;
class CDocTemplate;
class CDocument;
class CFrameWnd;
class CView;

struct CCreateContext {
  const CRuntimeClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
  CDocTemplate* m_pNewDocTemplate = nullptr;
  CView* m_pLastView = nullptr;
  CFrameWnd* m_pCurrentFrame = nullptr;
};
