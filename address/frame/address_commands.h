// The command ids of the address screen: the host's menu commands that reach the module, and
// the private commands between the module's own windows.
#pragma once

#include "platform/base/types.h"

// The host's file and function commands.
inline constexpr UINT kImportCommand = 32772;
inline constexpr UINT kFirstFunctionCommand = 32776;  // 32776, 32777: the host's function switches
inline constexpr UINT kFileNewCommand = 32778;
inline constexpr UINT kFileOpenCommand = 32779;
inline constexpr UINT kFirstViewCommand = 32783;  // 32783-32794: the host's view commands
inline constexpr UINT kLastViewCommand = 32794;
inline constexpr UINT kShowAddressBook = 32793;
inline constexpr UINT kSplitViewCommand = 32942;

// Edit commands.
inline constexpr UINT kUndoCommand = 32814;
inline constexpr UINT kCutCommand = 32815;
inline constexpr UINT kCopyCommand = 32816;
inline constexpr UINT kPasteCommand = 32817;
inline constexpr UINT kDeleteCommand = 32820;
inline constexpr UINT kJumpCommand = 32821;
inline constexpr UINT kFindCommand = 32822;
inline constexpr UINT kReplaceCommand = 32963;
inline constexpr UINT kDeskMemoCommand = 32939;
inline constexpr UINT kDeskMailCommand = 32979;

// Address book commands.
inline constexpr UINT kCompanyDataCommand = 32795;
inline constexpr UINT kPersonalDataCommand = 32796;
inline constexpr UINT kSecretCommand = 32797;
inline constexpr UINT kClearExtractCommand = 32798;
inline constexpr UINT kGroupDataCommand = 32948;
inline constexpr UINT kShopDataCommand = 33016;
inline constexpr UINT kNewAddressCommand = 32853;
inline constexpr UINT kChangeAddressCommand = 32854;
inline constexpr UINT kPreviousRowCommand = 32868;
inline constexpr UINT kFirstRowCommand = 32869;
inline constexpr UINT kNextRowCommand = 32870;
inline constexpr UINT kLastRowCommand = 32871;
inline constexpr UINT kDisplayOptionsCommand = 32872;
inline constexpr UINT kItemNamesCommand = 32873;
inline constexpr UINT kSenderCommand = 32874;
inline constexpr UINT kToggleMarkCommand = 32875;
inline constexpr UINT kClearMarksCommand = 32876;
inline constexpr UINT kFirstLinkKindCommand = 32877;  // schedule, to-do, address, memo, document
inline constexpr UINT kNoLinkKindCommand = 32882;
inline constexpr UINT kLinkJumpCommand = 32883;
inline constexpr UINT kFirstNewLinkCommand = 32884;
inline constexpr UINT kLastNewLinkCommand = 32888;
inline constexpr UINT kPaperCommand = 32889;
inline constexpr UINT kPrinterCommand = 32890;
inline constexpr UINT kPrintCommand = 32892;
inline constexpr UINT kFrameworkPrintCommand = 58112;
inline constexpr UINT kAddressImageCommand = 32964;
inline constexpr UINT kListEditCommand = 32966;
inline constexpr UINT kPostcardCommand = 33017;
inline constexpr UINT kDetailListCommand = 32938;
inline constexpr UINT kPictureCommand = 32940;
inline constexpr UINT kCardCommand = 33018;
inline constexpr UINT kLabelCommand = 33019;
inline constexpr UINT kFirstMapCommand = 33024;  // 33024-33026 home, work, company; 33028, 33029
inline constexpr UINT kHomeMapCommand = 33024;
inline constexpr UINT kWorkMapCommand = 33025;
inline constexpr UINT kShopMapCommand = 33026;
inline constexpr UINT kLocalMapSourceCommand = 33028;
inline constexpr UINT kWebMapSourceCommand = 33029;
inline constexpr UINT kLastMapCommand = 33029;
// The address a map command shows: the shop's, the home or the work address.
inline constexpr int kShopMap = 0;
inline constexpr int kHomeMap = 1;
inline constexpr int kWorkMap = 2;
inline constexpr UINT kSecondMailCommand = 37001;
inline constexpr UINT kDialCommand = 37002;
inline constexpr UINT kMailCommand = 37005;
inline constexpr UINT kFirstViewStateCommand = 37010;  // 37010, 37011
inline constexpr UINT kHostNewEntryCommand = 122;

// The index tabs: the kana rows あ to わ, the Latin letters, the rest and all. Their ids are not
// in screen order, and other ids lie between them.
inline constexpr UINT kATabCommand = 32855;
inline constexpr UINT kKaTabCommand = 32865;
inline constexpr UINT kSaTabCommand = 32857;
inline constexpr UINT kTaTabCommand = 32858;
inline constexpr UINT kNaTabCommand = 32859;
inline constexpr UINT kHaTabCommand = 32862;
inline constexpr UINT kMaTabCommand = 32867;
inline constexpr UINT kYaTabCommand = 32944;
inline constexpr UINT kRaTabCommand = 32863;
inline constexpr UINT kWaTabCommand = 32864;
inline constexpr UINT kLetterTabCommand = 32945;
inline constexpr UINT kOtherTabCommand = 32866;
inline constexpr UINT kAllTabCommand = 32946;
// The two runs of ids the tabs lie in: あ (the lowest) to ま (the highest of the kana below
// や), and や to 全.
inline constexpr UINT kFirstTabRunStart = kATabCommand;
inline constexpr UINT kFirstTabRunEnd = kMaTabCommand;
inline constexpr UINT kSecondTabRunStart = kYaTabCommand;
inline constexpr UINT kSecondTabRunEnd = kAllTabCommand;
// The index tabs in screen order: あ か さ た な は ま や ら わ ab 他 全.
inline constexpr UINT kIndexTabCommands[13] = {kATabCommand,  kKaTabCommand, kSaTabCommand,     kTaTabCommand,
                                               kNaTabCommand, kHaTabCommand, kMaTabCommand,     kYaTabCommand,
                                               kRaTabCommand, kWaTabCommand, kLetterTabCommand, kOtherTabCommand,
                                               kAllTabCommand};
// The tab number (1-12, 0 all) of an index-tab command; -1 for another id.
int IndexTabNumber(UINT command);

// The cells of the index tabs' sub-index pop-ups: five kana of a row, 26 letters, 11 rows.
inline constexpr UINT kFirstKanaCellCommand = 37100;
inline constexpr UINT kFirstLetterCellCommand = 37110;
inline constexpr UINT kFirstRowCellCommand = 37200;
inline constexpr UINT kLastRowCellCommand = 37210;

// The first column's item, which orders the rows: 35000 + item (35000 name, 35027 company).
inline constexpr UINT kFirstOrderCommand = 35000;
inline constexpr UINT kLastOrderCommand = 35027;

// Private commands of the module's windows.
inline constexpr UINT kPreviousTabCommand = 40100;
inline constexpr UINT kAddLinkCommand = 40102;
inline constexpr UINT kLinkStepLeftCommand = 40136;
inline constexpr UINT kLinkStepRightCommand = 40137;
inline constexpr UINT kNextTabCommand = 40101;
inline constexpr UINT kCurrentRecordChanged = 40142;
inline constexpr UINT kToggleCurrentMarkCommand = 40508;
inline constexpr UINT kColumnsChanged = 40502;
inline constexpr UINT kCellWrittenCommand = 40509;  // list-edit mode wrote a cell
inline constexpr UINT kImageWindowClosed = 40510;
inline constexpr UINT kHomeAddressTab = 40511;
inline constexpr UINT kWorkAddressTab = 40512;
inline constexpr UINT kShopAddressTab = 600;
inline constexpr UINT kTableControlId = 40006;
inline constexpr UINT kVerticalSplitBar = 40500;
inline constexpr UINT kHorizontalSplitBar = 40501;
inline constexpr UINT kFirstColumnCaption = 40200;
inline constexpr UINT kLastColumnCaption = 40276;
// The items of the other columns: 35100 + item below 100 and 35177-35182 for six items past
// it; the home and work telephones of phone type n at 38000 + n and 39000 + n.
inline constexpr UINT kFirstColumnItemCommand = 35100;
inline constexpr UINT kFirstSpecialItemCommand = 35177;
inline constexpr UINT kLastColumnItemCommand = 35182;
inline constexpr UINT kFirstHomePhoneItemCommand = 38000;
inline constexpr UINT kFirstWorkPhoneItemCommand = 39000;
inline constexpr UINT kPicturePaneId = 40140;
inline constexpr UINT kViewControlId = 0xFFFF;
