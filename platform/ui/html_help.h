// The HTML help viewer (HtmlHelpA). This platform has no help viewer of its own: the calls go
// to a viewer the program installs (tests install one that records them). With none installed
// HtmlHelpA opens no window and returns 0.
#pragma once

#include "platform/ui/ui_types.h"

inline constexpr UINT HH_DISPLAY_TOPIC = 0x0000;
inline constexpr UINT HH_DISPLAY_TOC = 0x0001;
inline constexpr UINT HH_DISPLAY_INDEX = 0x0002;
inline constexpr UINT HH_DISPLAY_SEARCH = 0x0003;
inline constexpr UINT HH_HELP_CONTEXT = 0x000F;
inline constexpr UINT HH_TP_HELP_CONTEXTMENU = 0x0010;

inline constexpr LONG HH_FTS_DEFAULT_PROXIMITY = -1;

// The query block of HH_DISPLAY_SEARCH. Two of its fields are pointers, so cbStruct is the
// size of the block on this platform.
struct HH_FTS_QUERY {
  int cbStruct;
  BOOL fUniCodeStrings;
  LPCSTR pszSearchQuery;
  LONG iProximity;
  BOOL fStemmedSearch;
  BOOL fTitleOnly;
  BOOL fExecute;
  LPCSTR pszWindow;
};

class HelpViewer {
 public:
  virtual ~HelpViewer();
  // Carries out one HtmlHelpA call; returns the help window shown, or 0.
  virtual HWND Show(HWND caller, LPCSTR file, UINT command, DWORD_PTR data) = 0;
};

// Installs the viewer for the whole process and returns the one it replaces (null for none).
// The caller keeps ownership.
HelpViewer* SetHelpViewer(HelpViewer* viewer);

// Shows help from a compiled help file through the installed viewer: the help window, or 0
// when none opened (no viewer, no file, or the viewer showed nothing).
VRN_API HWND HtmlHelpA(HWND caller, LPCSTR file, UINT command, DWORD_PTR data);
