// The list view ("SysListView32") as its callers see it: styles, messages, item and column
// descriptions and the notifications it sends its parent in WM_NOTIFY. Text is code page 932
// and every length counts bytes; the report view is the one drawn.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/image_list.h"
#include "platform/ui/ui_types.h"
#include "platform/ui/window_messages.h"

inline constexpr const char* WC_LISTVIEWA = "SysListView32";

// Owner drawing of a list view's rows (DRAWITEMSTRUCT::CtlType).
inline constexpr UINT ODT_LISTVIEW = 102;

// Styles.
inline constexpr DWORD LVS_ICON = 0x0000;
// The four view types are values of one two-bit field, not separate flags. LVS_LIST (3) contains
// the bits of both LVS_REPORT (1) and LVS_SMALLICON (2), so compare `style & LVS_TYPEMASK` with a
// type instead of testing a single bit.
inline constexpr DWORD LVS_REPORT = 0x0001;
inline constexpr DWORD LVS_SMALLICON = 0x0002;
inline constexpr DWORD LVS_LIST = 0x0003;
inline constexpr DWORD LVS_TYPEMASK = 0x0003;
inline constexpr DWORD LVS_SINGLESEL = 0x0004;
// Without this style DrawRow and DrawIconItem show the selection only while the list has the
// focus; with it, an unfocused list keeps its selection visible in grey.
inline constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
inline constexpr DWORD LVS_SORTASCENDING = 0x0010;
inline constexpr DWORD LVS_SORTDESCENDING = 0x0020;
inline constexpr DWORD LVS_SHAREIMAGELISTS = 0x0040;
inline constexpr DWORD LVS_NOLABELWRAP = 0x0080;
inline constexpr DWORD LVS_AUTOARRANGE = 0x0100;
inline constexpr DWORD LVS_EDITLABELS = 0x0200;
// In the report view each row is then handed to the parent through WM_DRAWITEM; PaintListView does
// not consult this style for the icon view.
inline constexpr DWORD LVS_OWNERDRAWFIXED = 0x0400;
inline constexpr DWORD LVS_ALIGNLEFT = 0x0800;
inline constexpr DWORD LVS_NOSCROLL = 0x2000;
inline constexpr DWORD LVS_NOCOLUMNHEADER = 0x4000;
inline constexpr DWORD LVS_NOSORTHEADER = 0x8000;

// Extended styles (LVM_SETEXTENDEDLISTVIEWSTYLE).
inline constexpr DWORD LVS_EX_GRIDLINES = 0x0001;
// Extended styles are a separate set of bits from the window style: 0x0001 is LVS_EX_GRIDLINES
// here but LVS_REPORT there, so the two sets must not be mixed in one word.
inline constexpr DWORD LVS_EX_FULLROWSELECT = 0x0020;

// Messages.
inline constexpr UINT LVM_FIRST = 0x1000;
inline constexpr UINT LVM_GETBKCOLOR = LVM_FIRST + 0;
inline constexpr UINT LVM_SETBKCOLOR = LVM_FIRST + 1;
inline constexpr UINT LVM_GETIMAGELIST = LVM_FIRST + 2;
inline constexpr UINT LVM_SETIMAGELIST = LVM_FIRST + 3;
inline constexpr UINT LVM_GETITEMCOUNT = LVM_FIRST + 4;
inline constexpr UINT LVM_GETITEMA = LVM_FIRST + 5;
inline constexpr UINT LVM_SETITEMA = LVM_FIRST + 6;
inline constexpr UINT LVM_INSERTITEMA = LVM_FIRST + 7;
inline constexpr UINT LVM_DELETEITEM = LVM_FIRST + 8;
inline constexpr UINT LVM_DELETEALLITEMS = LVM_FIRST + 9;
inline constexpr UINT LVM_GETNEXTITEM = LVM_FIRST + 12;
inline constexpr UINT LVM_FINDITEMA = LVM_FIRST + 13;
inline constexpr UINT LVM_FINDITEM = LVM_FINDITEMA;
inline constexpr UINT LVM_GETITEMRECT = LVM_FIRST + 14;
inline constexpr UINT LVM_GETSTRINGWIDTHA = LVM_FIRST + 17;
inline constexpr UINT LVM_HITTEST = LVM_FIRST + 18;
inline constexpr UINT LVM_ENSUREVISIBLE = LVM_FIRST + 19;
inline constexpr UINT LVM_REDRAWITEMS = LVM_FIRST + 21;
inline constexpr UINT LVM_GETCOLUMNA = LVM_FIRST + 25;
inline constexpr UINT LVM_SETCOLUMNA = LVM_FIRST + 26;
inline constexpr UINT LVM_INSERTCOLUMNA = LVM_FIRST + 27;
inline constexpr UINT LVM_DELETECOLUMN = LVM_FIRST + 28;
inline constexpr UINT LVM_GETCOLUMNWIDTH = LVM_FIRST + 29;
inline constexpr UINT LVM_SETCOLUMNWIDTH = LVM_FIRST + 30;
inline constexpr UINT LVM_GETTEXTCOLOR = LVM_FIRST + 35;
inline constexpr UINT LVM_SETTEXTCOLOR = LVM_FIRST + 36;
inline constexpr UINT LVM_GETTEXTBKCOLOR = LVM_FIRST + 37;
inline constexpr UINT LVM_SETTEXTBKCOLOR = LVM_FIRST + 38;
inline constexpr UINT LVM_GETTOPINDEX = LVM_FIRST + 39;
inline constexpr UINT LVM_GETCOUNTPERPAGE = LVM_FIRST + 40;
inline constexpr UINT LVM_UPDATE = LVM_FIRST + 42;
inline constexpr UINT LVM_SETITEMSTATE = LVM_FIRST + 43;
inline constexpr UINT LVM_GETITEMSTATE = LVM_FIRST + 44;
inline constexpr UINT LVM_GETITEMTEXTA = LVM_FIRST + 45;
inline constexpr UINT LVM_SETITEMTEXTA = LVM_FIRST + 46;
inline constexpr UINT LVM_SORTITEMS = LVM_FIRST + 48;
inline constexpr UINT LVM_GETSELECTEDCOUNT = LVM_FIRST + 50;
inline constexpr UINT LVM_SETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 54;
inline constexpr UINT LVM_GETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 55;
inline constexpr UINT LVM_GETSUBITEMRECT = LVM_FIRST + 56;
inline constexpr UINT LVM_SUBITEMHITTEST = LVM_FIRST + 57;

// Image lists of LVM_SETIMAGELIST.
inline constexpr WPARAM LVSIL_NORMAL = 0;
inline constexpr WPARAM LVSIL_SMALL = 1;
// An item picks its picture from this list through bits 12-15 of its state, not through iImage.
inline constexpr WPARAM LVSIL_STATE = 2;

// Item fields (LVITEMA::mask).
inline constexpr UINT LVIF_TEXT = 0x0001;
inline constexpr UINT LVIF_IMAGE = 0x0002;
inline constexpr UINT LVIF_PARAM = 0x0004;
// With this flag set, stateMask decides which bits of the state are meant.
inline constexpr UINT LVIF_STATE = 0x0008;

// Item states: the low bits are flags, bits 8-11 the overlay image, 12-15 the state image
// (1-based; 0 is none).
inline constexpr UINT LVIS_FOCUSED = 0x0001;
inline constexpr UINT LVIS_SELECTED = 0x0002;
inline constexpr UINT LVIS_CUT = 0x0004;
inline constexpr UINT LVIS_DROPHILITED = 0x0008;
inline constexpr UINT LVIS_OVERLAYMASK = 0x0F00;
// A state of 0x2002 is a selected item with state image 2, which DrawRow takes from index 1 of the
// state image list.
inline constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;
// INDEXTOSTATEIMAGEMASK(2) is 0x2000. The field holds 0 to 15; an index of 16 would give 0x10000,
// outside LVIS_STATEIMAGEMASK.
inline constexpr UINT INDEXTOSTATEIMAGEMASK(UINT index) { return index << 12; }
inline constexpr UINT INDEXTOOVERLAYMASK(UINT index) { return index << 8; }

// LVM_GETNEXTITEM.
inline constexpr LPARAM LVNI_ALL = 0x0000;
// The four state filters have the same bit values as the matching LVIS_ flags, while the
// directions below lie in the next byte and can be combined with them.
inline constexpr LPARAM LVNI_FOCUSED = 0x0001;
inline constexpr LPARAM LVNI_SELECTED = 0x0002;
inline constexpr LPARAM LVNI_CUT = 0x0004;
inline constexpr LPARAM LVNI_DROPHILITED = 0x0008;
inline constexpr LPARAM LVNI_ABOVE = 0x0100;
inline constexpr LPARAM LVNI_BELOW = 0x0200;

// LVM_FINDITEM.
inline constexpr UINT LVFI_PARAM = 0x0001;
inline constexpr UINT LVFI_STRING = 0x0002;
inline constexpr UINT LVFI_PARTIAL = 0x0008;
inline constexpr UINT LVFI_WRAP = 0x0020;

// LVM_GETITEMRECT and LVM_GETSUBITEMRECT.
inline constexpr LONG LVIR_BOUNDS = 0;
inline constexpr LONG LVIR_ICON = 1;
inline constexpr LONG LVIR_LABEL = 2;
inline constexpr LONG LVIR_SELECTBOUNDS = 3;

// LVM_HITTEST.
inline constexpr UINT LVHT_NOWHERE = 0x0001;
inline constexpr UINT LVHT_ONITEMICON = 0x0002;
inline constexpr UINT LVHT_ONITEMLABEL = 0x0004;
inline constexpr UINT LVHT_ONITEMSTATEICON = 0x0008;
// The combined value is 0x000E, so a nonzero `flags & LVHT_ONITEM` means a hit on some part of an
// item.
inline constexpr UINT LVHT_ONITEM = LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON;

// Columns.
inline constexpr UINT LVCF_FMT = 0x0001;
inline constexpr UINT LVCF_WIDTH = 0x0002;
inline constexpr UINT LVCF_TEXT = 0x0004;
inline constexpr UINT LVCF_SUBITEM = 0x0008;
inline constexpr int LVCFMT_LEFT = 0x0000;
inline constexpr int LVCFMT_RIGHT = 0x0001;
inline constexpr int LVCFMT_CENTER = 0x0002;
// The justification is a two-bit value as well: mask a column's format with this before comparing
// it, as AlignmentOf does.
inline constexpr int LVCFMT_JUSTIFYMASK = 0x0003;
// The two negative widths are requests, not pixels: fit the column to its contents, or to its
// header text as well.
inline constexpr int LVSCW_AUTOSIZE = -1;
inline constexpr int LVSCW_AUTOSIZE_USEHEADER = -2;

// Notifications (NMHDR::code).
inline constexpr UINT LVN_FIRST = 0u - 100u;
// The codes count down from LVN_FIRST in unsigned arithmetic. LVN_FIRST is 0xFFFFFF9C (-100 as a
// signed number), which makes this one 0xFFFFFF9B (-101) and LVN_KEYDOWN 0xFFFFFF65 (-155).
inline constexpr UINT LVN_ITEMCHANGED = LVN_FIRST - 1;
inline constexpr UINT LVN_COLUMNCLICK = LVN_FIRST - 8;
inline constexpr UINT LVN_KEYDOWN = LVN_FIRST - 55;

// Keys held during a click (NMITEMACTIVATE::uKeyFlags).
inline constexpr UINT LVKF_ALT = 0x0001;
inline constexpr UINT LVKF_CONTROL = 0x0002;
inline constexpr UINT LVKF_SHIFT = 0x0004;

// The LVIF_ bits of mask say which of the other fields count; a field whose bit is clear is
// ignored, so it may be left unset.
struct LVITEMA {
  UINT mask;
  int iItem;
  int iSubItem;
  UINT state;
  // Only the bits set here are read or changed. A state of LVIS_SELECTED with a stateMask of
  // LVIS_SELECTED | LVIS_FOCUSED selects the item and takes the focus from it.
  UINT stateMask;
  LPSTR pszText;
  int cchTextMax;  // bytes of pszText, with the NUL
  int iImage;
  // The caller's own value: it comes back in notifications, as the item data of WM_DRAWITEM and as
  // the arguments of the sort comparison.
  LPARAM lParam;
};
using LPLVITEMA = LVITEMA*;
using LVITEM = LVITEMA;

struct LVCOLUMNA {
  UINT mask;
  int fmt;
  int cx;
  LPSTR pszText;
  int cchTextMax;
  // Which of an item's texts the column shows. DrawRow looks the text up by this number, not by
  // the column's position, so the two may differ.
  int iSubItem;
};
using LPLVCOLUMNA = LVCOLUMNA*;
using LVCOLUMN = LVCOLUMNA;

// The LVFI_ flags choose what is compared: psz for a text search, lParam for a search by item
// data.
struct LVFINDINFOA {
  UINT flags;
  LPCSTR psz;
  LPARAM lParam;
  POINT pt;
  UINT vkDirection;
};
using LVFINDINFO = LVFINDINFOA;

// The caller fills in pt, in client coordinates; the list view fills in the rest.
struct LVHITTESTINFO {
  POINT pt;
  UINT flags;
  int iItem;
  int iSubItem;
};

// LVN_ITEMCHANGED and LVN_COLUMNCLICK (iItem -1, iSubItem the column).
struct NMLISTVIEW {
  // The header has to stay the first member, because WM_NOTIFY passes an NMHDR pointer that the
  // receiver casts to the full structure.
  NMHDR hdr;
  int iItem;
  int iSubItem;
  UINT uNewState;
  UINT uOldState;
  UINT uChanged;  // LVIF_ flags of what changed
  POINT ptAction;
  LPARAM lParam;  // the item's data
};
using LPNMLISTVIEW = NMLISTVIEW*;

// NM_CLICK and NM_DBLCLK: the row and column under the mouse (-1 for none).
struct NMITEMACTIVATE {
  // Up to lParam the members match NMLISTVIEW in type and order; only the key flags are added at
  // the end.
  NMHDR hdr;
  int iItem;
  int iSubItem;
  UINT uNewState;
  UINT uOldState;
  UINT uChanged;
  POINT ptAction;
  LPARAM lParam;
  UINT uKeyFlags;
};
using LPNMITEMACTIVATE = NMITEMACTIVATE*;

#pragma pack(push, 1)
// Packing to one byte puts flags directly behind the two-byte key code. With normal alignment it
// would sit two bytes further on, and sender and receiver would disagree about its place.
struct NMLVKEYDOWN {
  NMHDR hdr;
  WORD wVKey;
  UINT flags;
};
#pragma pack(pop)

// The comparison of LVM_SORTITEMS: the two items' data and the caller's argument; negative,
// zero or positive.
using PFNLVCOMPARE = int (*)(LPARAM, LPARAM, LPARAM);
