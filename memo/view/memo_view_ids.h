// The control ids of the memo window's panes and the commands and private messages the memo
// window answers. The panes keep these ids whatever class holds them: the host, the tree and
// the editor find one another by them.
#pragma once

#include "platform/base/types.h"

// Panes.
inline constexpr UINT kTreeId = 1001;
inline constexpr UINT kEditId = 1002;
inline constexpr UINT kLinkPaneId = 1003;
inline constexpr UINT kLoadTreeId = 1004;
inline constexpr UINT kPrevButtonId = 1010;
inline constexpr UINT kNextButtonId = 1011;
inline constexpr UINT kLinkTypeButtonFirstId = 1013;  // 1013-1017
inline constexpr UINT kStripLeftId = 1018;
inline constexpr UINT kStripRightId = 1019;
inline constexpr UINT kVSplitterId = 1020;
inline constexpr UINT kHSplitterId = 1021;
inline constexpr UINT kEdit2Id = 1022;
inline constexpr UINT kRulerId = 1308;
inline constexpr UINT kFormatBarId = 1312;
inline constexpr UINT kPictViewId = 1314;
inline constexpr UINT kPictView2Id = 1321;
inline constexpr UINT kEdit3Id = 1324;
inline constexpr UINT kPictView3Id = 1325;

// Private messages the tree and the editor send the memo window (below WM_USER).
inline constexpr UINT kTreeSelChangingMessage = 0x65;  // answer 1 lets the caret move
inline constexpr UINT kTreeItemExpandedMessage = 0x66;
inline constexpr UINT kTreeDropMoveMessage = 0x6C;
inline constexpr UINT kSelCountChangedMessage = 0x72;
inline constexpr UINT kQueryEditMessage = 0xDF;
// Commands the editor sends it.
inline constexpr UINT kRulerChangedCommand = 115;
inline constexpr UINT kMemoPropertiesCommand = 117;
inline constexpr UINT kEditorEscapeCommand = 119;
inline constexpr UINT kSelectShownMemoCommand = 121;

// Commands of the memo screen the frame and the view share.
inline constexpr UINT kFileOpenCommand = 32772;
inline constexpr UINT kFileNewCommand = 32778;
inline constexpr UINT kFileReopenCommand = 32779;
inline constexpr UINT kFileSaveCommand = 32780;
inline constexpr UINT kFileSaveAsCommand = 32781;
inline constexpr UINT kShowMemoCommand = 32794;
// The division display changed (the host changed the settings first): the trees are filled again.
inline constexpr UINT kCompanyDisplayCommand = 32795;
inline constexpr UINT kPersonalDisplayCommand = 32796;
inline constexpr UINT kSecretDisplayCommand = 32797;
inline constexpr UINT kGroupDisplayCommand = 32948;
inline constexpr UINT kShopDisplayCommand = 33016;
inline constexpr UINT kMemoPrevCommand = 32912;
inline constexpr UINT kMemoFirstCommand = 32913;
inline constexpr UINT kMemoNextCommand = 32914;
inline constexpr UINT kMemoLastCommand = 32915;
inline constexpr UINT kJumpCommand = 32821;
inline constexpr UINT kFindCommand = 32822;
inline constexpr UINT kLinkTypeShowFirst = 32921;  // 32921-32925; 32926 none
inline constexpr UINT kLinkTypeNone = 32926;
inline constexpr UINT kLinkSetFirst = 32928;       // 32928-32932
inline constexpr UINT kDisplayOptionsCommand = 37003;
