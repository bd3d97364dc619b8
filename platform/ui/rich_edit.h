// The rich edit control, class "RICHEDIT": formatted text over a Qt text document, answering the
// edit messages and the EM_ messages of the rich edit. Its text is code page 932 and every
// character position counts bytes of it, a paragraph end counting two ("\r\n"), as the rich
// edit of the Japanese system counts. RTF is read and written by the layer itself
// (rtf_reader.h, rtf_writer.h); text streamed in that is damaged RTF is refused and leaves the
// control as it was, with the reason in EDITSTREAM::dwError.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/ui_types.h"

inline constexpr const char* RICHEDIT_CLASSA = "RICHEDIT";

// Styles beside the edit styles.
inline constexpr DWORD ES_DISABLENOSCROLL = 0x00002000;
inline constexpr DWORD ES_SUNKEN = 0x00004000;
inline constexpr DWORD ES_SAVESEL = 0x00008000;
inline constexpr DWORD ES_SELECTIONBAR = 0x01000000;

inline constexpr UINT EM_CANPASTE = WM_USER + 50;
inline constexpr UINT EM_EXGETSEL = WM_USER + 52;
inline constexpr UINT EM_EXLIMITTEXT = WM_USER + 53;
inline constexpr UINT EM_EXLINEFROMCHAR = WM_USER + 54;
inline constexpr UINT EM_EXSETSEL = WM_USER + 55;
inline constexpr UINT EM_FINDTEXT = WM_USER + 56;
inline constexpr UINT EM_FORMATRANGE = WM_USER + 57;
inline constexpr UINT EM_GETCHARFORMAT = WM_USER + 58;
inline constexpr UINT EM_GETEVENTMASK = WM_USER + 59;
inline constexpr UINT EM_GETPARAFORMAT = WM_USER + 61;
inline constexpr UINT EM_GETSELTEXT = WM_USER + 62;
inline constexpr UINT EM_HIDESELECTION = WM_USER + 63;
inline constexpr UINT EM_PASTESPECIAL = WM_USER + 64;
inline constexpr UINT EM_SELECTIONTYPE = WM_USER + 66;
inline constexpr UINT EM_SETBKGNDCOLOR = WM_USER + 67;
inline constexpr UINT EM_SETCHARFORMAT = WM_USER + 68;
inline constexpr UINT EM_SETEVENTMASK = WM_USER + 69;
inline constexpr UINT EM_SETPARAFORMAT = WM_USER + 71;
inline constexpr UINT EM_SETTARGETDEVICE = WM_USER + 72;
inline constexpr UINT EM_STREAMIN = WM_USER + 73;
inline constexpr UINT EM_STREAMOUT = WM_USER + 74;
inline constexpr UINT EM_GETTEXTRANGE = WM_USER + 75;
inline constexpr UINT EM_SETOPTIONS = WM_USER + 77;
inline constexpr UINT EM_GETOPTIONS = WM_USER + 78;
inline constexpr UINT EM_FINDTEXTEX = WM_USER + 79;
inline constexpr UINT EM_REDO = WM_USER + 84;
inline constexpr UINT EM_CANREDO = WM_USER + 85;
inline constexpr UINT EM_AUTOURLDETECT = WM_USER + 91;
inline constexpr UINT EM_GETTEXTLENGTHEX = WM_USER + 95;
inline constexpr UINT EM_SETIMECOLOR = WM_USER + 104;
inline constexpr UINT EM_GETIMECOLOR = WM_USER + 105;

// Notifications by WM_COMMAND beside the edit's EN_ codes: the user scrolled.
inline constexpr WORD EN_HSCROLL = 0x0601;
inline constexpr WORD EN_VSCROLL = 0x0602;
// Notifications by WM_NOTIFY.
inline constexpr UINT EN_MSGFILTER = 0x0700;
inline constexpr UINT EN_SELCHANGE = 0x0702;
inline constexpr UINT EN_LINK = 0x070B;

// EM_SETEVENTMASK: which notifications the parent wants. EN_SETFOCUS and EN_KILLFOCUS always come.
inline constexpr DWORD ENM_NONE = 0x00000000;
inline constexpr DWORD ENM_CHANGE = 0x00000001;
inline constexpr DWORD ENM_UPDATE = 0x00000002;
inline constexpr DWORD ENM_SCROLL = 0x00000004;
inline constexpr DWORD ENM_KEYEVENTS = 0x00010000;
inline constexpr DWORD ENM_MOUSEEVENTS = 0x00020000;
inline constexpr DWORD ENM_SELCHANGE = 0x00080000;
inline constexpr DWORD ENM_LINK = 0x04000000;

// EM_SETOPTIONS.
inline constexpr DWORD ECO_AUTOWORDSELECTION = 0x00000001;
inline constexpr DWORD ECO_AUTOVSCROLL = 0x00000040;
inline constexpr DWORD ECO_AUTOHSCROLL = 0x00000080;
inline constexpr DWORD ECO_NOHIDESEL = 0x00000100;
inline constexpr DWORD ECO_READONLY = 0x00000800;
inline constexpr DWORD ECO_WANTRETURN = 0x00001000;
inline constexpr DWORD ECO_SELECTIONBAR = 0x01000000;
inline constexpr WPARAM ECOOP_SET = 1;
inline constexpr WPARAM ECOOP_OR = 2;
inline constexpr WPARAM ECOOP_AND = 3;
inline constexpr WPARAM ECOOP_XOR = 4;

struct CHARRANGE {
  LONG cpMin;
  LONG cpMax;  // -1: the end of the text
};
static_assert(sizeof(CHARRANGE) == 8);

// Character formats: yHeight and yOffset in twips, crTextColor unless CFE_AUTOCOLOR.
inline constexpr DWORD CFM_BOLD = 0x00000001;
inline constexpr DWORD CFM_ITALIC = 0x00000002;
inline constexpr DWORD CFM_UNDERLINE = 0x00000004;
inline constexpr DWORD CFM_STRIKEOUT = 0x00000008;
inline constexpr DWORD CFM_PROTECTED = 0x00000010;
inline constexpr DWORD CFM_LINK = 0x00000020;
inline constexpr DWORD CFM_CHARSET = 0x08000000;
inline constexpr DWORD CFM_OFFSET = 0x10000000;
inline constexpr DWORD CFM_FACE = 0x20000000;
inline constexpr DWORD CFM_COLOR = 0x40000000;
inline constexpr DWORD CFM_SIZE = 0x80000000;
inline constexpr DWORD CFM_EFFECTS = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_COLOR | CFM_STRIKEOUT |
                                     CFM_PROTECTED | CFM_LINK;
inline constexpr DWORD CFM_ALL = CFM_EFFECTS | CFM_SIZE | CFM_FACE | CFM_OFFSET | CFM_CHARSET;
inline constexpr DWORD CFE_BOLD = 0x00000001;
inline constexpr DWORD CFE_ITALIC = 0x00000002;
inline constexpr DWORD CFE_UNDERLINE = 0x00000004;
inline constexpr DWORD CFE_STRIKEOUT = 0x00000008;
inline constexpr DWORD CFE_PROTECTED = 0x00000010;
inline constexpr DWORD CFE_LINK = 0x00000020;
inline constexpr DWORD CFE_AUTOCOLOR = 0x40000000;

struct CHARFORMATA {
  UINT cbSize;
  DWORD dwMask;
  DWORD dwEffects;
  LONG yHeight;
  LONG yOffset;
  COLORREF crTextColor;
  BYTE bCharSet;
  BYTE bPitchAndFamily;
  char szFaceName[LF_FACESIZE];
};
static_assert(sizeof(CHARFORMATA) == 60);
static_assert(offsetof(CHARFORMATA, szFaceName) == 26);
using CHARFORMAT = CHARFORMATA;

// EM_SETCHARFORMAT's wParam: SCF_DEFAULT (0) for the default format.
inline constexpr WPARAM SCF_DEFAULT = 0x0000;
inline constexpr WPARAM SCF_SELECTION = 0x0001;
inline constexpr WPARAM SCF_WORD = 0x0002;
inline constexpr WPARAM SCF_ALL = 0x0004;

// Paragraph formats, lengths in twips: the first line starts dxStartIndent from the left, the
// others dxStartIndent + dxOffset.
inline constexpr DWORD PFM_STARTINDENT = 0x00000001;
inline constexpr DWORD PFM_RIGHTINDENT = 0x00000002;
inline constexpr DWORD PFM_OFFSET = 0x00000004;
inline constexpr DWORD PFM_ALIGNMENT = 0x00000008;
inline constexpr DWORD PFM_TABSTOPS = 0x00000010;
inline constexpr DWORD PFM_NUMBERING = 0x00000020;
inline constexpr DWORD PFM_OFFSETINDENT = 0x80000000;  // dxStartIndent moves the indent by that much
inline constexpr WORD PFA_LEFT = 1;
inline constexpr WORD PFA_RIGHT = 2;
inline constexpr WORD PFA_CENTER = 3;
inline constexpr WORD PFA_JUSTIFY = 4;
inline constexpr int MAX_TAB_STOPS = 32;

struct PARAFORMAT {
  UINT cbSize;
  DWORD dwMask;
  WORD wNumbering;
  WORD wReserved;
  LONG dxStartIndent;
  LONG dxRightIndent;
  LONG dxOffset;
  WORD wAlignment;
  SHORT cTabCount;
  LONG rgxTabs[MAX_TAB_STOPS];
};
static_assert(sizeof(PARAFORMAT) == 156);
static_assert(offsetof(PARAFORMAT, rgxTabs) == 28);

// Streaming. The callback fills (in) or takes (out) up to `bytes` bytes, stores how many in
// `done` and returns 0 to go on; anything else stops the stream and lands in dwError.
using EDITSTREAMCALLBACK = DWORD (*)(DWORD_PTR cookie, LPBYTE buffer, LONG bytes, LONG* done);
struct EDITSTREAM {
  DWORD_PTR dwCookie;
  DWORD dwError;
  EDITSTREAMCALLBACK pfnCallback;
};
inline constexpr WPARAM SF_TEXT = 0x0001;
inline constexpr WPARAM SF_RTF = 0x0002;
inline constexpr WPARAM SF_RTFNOOBJS = 0x0003;  // RTF without embedded objects and pictures
inline constexpr WPARAM SFF_PLAINRTF = 0x4000;
inline constexpr WPARAM SFF_SELECTION = 0x8000;
// dwError of a stream in: the data is not RTF the control can read (damaged, nested too deep,
// a number out of range, a hex pair cut short, or more than kMaxRichEditStream bytes).
inline constexpr DWORD kStreamDamagedRtf = 0x80040001;
inline constexpr DWORD kStreamTooLong = 0x80040002;
inline constexpr size_t kMaxRichEditStream = 64u << 20;

// Printing: rc and rcPage in twips, relative to the device context's origin.
struct FORMATRANGE {
  HDC hdc;        // drawn on
  HDC hdcTarget;  // measured for (0: hdc)
  RECT rc;        // the area to fill; rc.bottom comes back as the bottom of what fitted
  RECT rcPage;
  CHARRANGE chrg;
};

// Finding: FR_DOWN searches forward, as it always does unless chrg runs backwards.
inline constexpr WPARAM FR_DOWN = 0x00000001;
inline constexpr WPARAM FR_WHOLEWORD = 0x00000002;
inline constexpr WPARAM FR_MATCHCASE = 0x00000004;
struct FINDTEXTA {
  CHARRANGE chrg;
  LPCSTR lpstrText;
};
struct FINDTEXTEXA {
  CHARRANGE chrg;
  LPCSTR lpstrText;
  CHARRANGE chrgText;  // the text found
};
using FINDTEXTEX = FINDTEXTEXA;

struct TEXTRANGEA {
  CHARRANGE chrg;
  LPSTR lpstrText;  // room for the range's bytes and a NUL
};

inline constexpr DWORD GTL_DEFAULT = 0;
inline constexpr DWORD GTL_USECRLF = 1;
inline constexpr DWORD GTL_PRECISE = 2;
inline constexpr DWORD GTL_NUMCHARS = 8;
inline constexpr DWORD GTL_NUMBYTES = 16;
struct GETTEXTLENGTHEX {
  DWORD flags;
  UINT codepage;
};

// EM_SELECTIONTYPE.
inline constexpr WORD SEL_EMPTY = 0x0000;
inline constexpr WORD SEL_TEXT = 0x0001;
inline constexpr WORD SEL_OBJECT = 0x0002;
inline constexpr WORD SEL_MULTICHAR = 0x0004;

// WM_NOTIFY blocks.
struct SELCHANGE {
  NMHDR nmhdr;
  CHARRANGE chrg;
  WORD seltyp;
};
struct ENLINK {
  NMHDR nmhdr;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  CHARRANGE chrg;
};
struct MSGFILTER {
  NMHDR nmhdr;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};

// EM_SETIMECOLOR/EM_GETIMECOLOR: the colours of the four composition states. The desktop's
// input method draws its composition itself, so they are kept and reported only.
struct COMPCOLOR {
  COLORREF crText;
  COLORREF crBackground;
  DWORD dwEffects;
};

// The "Rich Text Format" clipboard format the control copies and pastes (registered by name).
inline constexpr const char* CF_RTF = "Rich Text Format";
