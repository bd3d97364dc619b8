// The class library's own messages and the ids of the windows its frames are made of.
#pragma once

#include "platform/ui/window_messages.h"

// Sent by RepositionBars to each control bar with an AFX_SIZEPARENTPARAMS*: the bar takes its
// strip of `rect` (and moves there unless `bQuery`).
inline constexpr UINT WM_SIZEPARENT = 0x0361;
// Sent in idle time to a frame's control bars (wParam TRUE: disable what has no handler): the
// bar asks the update handlers of its commands for their states.
inline constexpr UINT WM_IDLEUPDATECMDUI = 0x0363;
// Sent once to every view of a frame that has just been made, before it is first shown.
inline constexpr UINT WM_INITIALUPDATE = 0x0364;

struct AFX_SIZEPARENTPARAMS {
  BOOL bQuery;     // only measure: nothing moves
  RECT rect;       // what is left for the bars still to come and the pane
  SIZE sizeTotal;  // the space the bars took across and down
  BOOL bStretch;   // bars take the whole width (or height) of the frame
};

// Child window ids of a frame.
inline constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
inline constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;
inline constexpr UINT AFX_IDW_PREVIEW_BAR = 0xE802;
inline constexpr UINT AFX_IDW_CONTROLBAR_FIRST = 0xE800;
inline constexpr UINT AFX_IDW_CONTROLBAR_LAST = 0xE8FF;
// The view (or splitter) that fills what the bars leave; a splitter's panes count on from it.
inline constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;
inline constexpr UINT AFX_IDW_PANE_LAST = 0xE9FF;
// The id the frame's own pane takes while a print preview stands in for it.
inline constexpr UINT AFX_IDW_PANE_SAVE = 0xEA21;

// The commands of the print preview's bar.
inline constexpr UINT AFX_ID_PREVIEW_CLOSE = 0xE300;
inline constexpr UINT AFX_ID_PREVIEW_NUMPAGE = 0xE301;
inline constexpr UINT AFX_ID_PREVIEW_NEXT = 0xE302;
inline constexpr UINT AFX_ID_PREVIEW_PREV = 0xE303;
inline constexpr UINT AFX_ID_PREVIEW_PRINT = 0xE304;
inline constexpr UINT AFX_ID_PREVIEW_ZOOMIN = 0xE305;
inline constexpr UINT AFX_ID_PREVIEW_ZOOMOUT = 0xE306;

// Commands the framework answers itself.
inline constexpr UINT ID_FILE_NEW = 0xE100;
inline constexpr UINT ID_FILE_PRINT_SETUP = 0xE106;
inline constexpr UINT ID_FILE_PRINT = 0xE107;
inline constexpr UINT ID_FILE_PRINT_DIRECT = 0xE108;
inline constexpr UINT ID_FILE_PRINT_PREVIEW = 0xE109;
inline constexpr UINT ID_APP_EXIT = 0xE141;
