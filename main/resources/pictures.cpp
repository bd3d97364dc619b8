// The pictures of the resource library: icons and cursors from the installed icon theme, and
// the bitmaps drawn when the library is loaded.
#include "main/resource_ids.h"
#include "main/resources/pictures/drawn_pictures.h"
#include "main/resources/vornaprc_tables.h"
#include "platform/ui/icons.h"

#define VORNAPRC_ICON(name)              \
  extern const unsigned char name[];     \
  extern const unsigned int name##_size;
VORNAPRC_ICON(kFrameIcon)
VORNAPRC_ICON(kInitialIcon)
VORNAPRC_ICON(kScheduleIcon)
VORNAPRC_ICON(kToDoIcon)
VORNAPRC_ICON(kAddressIcon)
VORNAPRC_ICON(kMemoIcon)
VORNAPRC_ICON(kDayIcon)
VORNAPRC_ICON(kDayPlanIcon)
VORNAPRC_ICON(kWeekIcon)
VORNAPRC_ICON(kWeekPlanIcon)
VORNAPRC_ICON(kMonthIcon)
VORNAPRC_ICON(kYearPlanIcon)
VORNAPRC_ICON(kYearCalendarIcon)
VORNAPRC_ICON(kToDoAllIcon)
VORNAPRC_ICON(kToDoCurrentIcon)
VORNAPRC_ICON(kToDoUnfinishedIcon)
VORNAPRC_ICON(kToDoFinishedIcon)
VORNAPRC_ICON(kToDoOverdueIcon)
VORNAPRC_ICON(kCardEditIcon)
VORNAPRC_ICON(kListEditIcon)
VORNAPRC_ICON(kPostcardIcon)
VORNAPRC_ICON(kPaperSetupIcon)
VORNAPRC_ICON(kToolIcon)
VORNAPRC_ICON(kComputerIcon)
VORNAPRC_ICON(kCommunicationIcon)
VORNAPRC_ICON(kPageNextIcon)
VORNAPRC_ICON(kPagePreviousIcon)
VORNAPRC_ICON(kConnectionIcon)
VORNAPRC_ICON(kSearchIcon1)
VORNAPRC_ICON(kSearchIcon2)
VORNAPRC_ICON(kSearchIcon3)
VORNAPRC_ICON(kSearchIcon4)
VORNAPRC_ICON(kTrashOverCursor)
VORNAPRC_ICON(kTrashElsewhereCursor)
#undef VORNAPRC_ICON

namespace {

ResourceEntry Icon(unsigned id, const unsigned char* png, unsigned int size) {
  return {RT_GROUP_ICON, MAKEINTRESOURCEA(int(id)), png, DWORD(size)};
}

const CursorResource kTrashOver = {16, 16, kTrashOverCursor, kTrashOverCursor_size};
const CursorResource kTrashElsewhere = {8, 8, kTrashElsewhereCursor, kTrashElsewhereCursor_size};

}  // namespace

std::vector<ResourceEntry> PictureResources() {
  std::vector<ResourceEntry> entries = {
      Icon(IDI_FRAME, kFrameIcon, kFrameIcon_size),
      Icon(350, kInitialIcon, kInitialIcon_size),
      Icon(335, kScheduleIcon, kScheduleIcon_size),
      Icon(334, kToDoIcon, kToDoIcon_size),
      Icon(349, kAddressIcon, kAddressIcon_size),
      Icon(344, kMemoIcon, kMemoIcon_size),
      Icon(343, kDayIcon, kDayIcon_size),
      Icon(338, kDayPlanIcon, kDayPlanIcon_size),
      Icon(339, kWeekIcon, kWeekIcon_size),
      Icon(340, kWeekPlanIcon, kWeekPlanIcon_size),
      Icon(341, kMonthIcon, kMonthIcon_size),
      Icon(342, kYearPlanIcon, kYearPlanIcon_size),
      Icon(337, kYearCalendarIcon, kYearCalendarIcon_size),
      Icon(329, kToDoAllIcon, kToDoAllIcon_size),
      Icon(330, kToDoCurrentIcon, kToDoCurrentIcon_size),
      Icon(331, kToDoUnfinishedIcon, kToDoUnfinishedIcon_size),
      Icon(332, kToDoFinishedIcon, kToDoFinishedIcon_size),
      Icon(333, kToDoOverdueIcon, kToDoOverdueIcon_size),
      Icon(346, kCardEditIcon, kCardEditIcon_size),
      Icon(347, kListEditIcon, kListEditIcon_size),
      Icon(348, kPostcardIcon, kPostcardIcon_size),
      Icon(345, kPaperSetupIcon, kPaperSetupIcon_size),
      Icon(336, kToolIcon, kToolIcon_size),
      Icon(551, kComputerIcon, kComputerIcon_size),
      Icon(552, kCommunicationIcon, kCommunicationIcon_size),
      Icon(IDI_PAGE_NEXT, kPageNextIcon, kPageNextIcon_size),
      Icon(IDI_PAGE_NEXT_PRESSED, kPageNextIcon, kPageNextIcon_size),
      Icon(IDI_PAGE_PREVIOUS, kPagePreviousIcon, kPagePreviousIcon_size),
      Icon(IDI_PAGE_PREVIOUS_PRESSED, kPagePreviousIcon, kPagePreviousIcon_size),
      Icon(IDI_CONNECTION, kConnectionIcon, kConnectionIcon_size),
      // The four pictures of a running search or log-in.
      Icon(IDI_SEARCH_FIRST, kSearchIcon1, kSearchIcon1_size),
      Icon(IDI_SEARCH_FIRST + 1, kSearchIcon2, kSearchIcon2_size),
      Icon(IDI_SEARCH_FIRST + 2, kSearchIcon3, kSearchIcon3_size),
      Icon(IDI_SEARCH_FIRST + 3, kSearchIcon4, kSearchIcon4_size),
      {RT_GROUP_CURSOR, MAKEINTRESOURCEA(int(IDC_TRASH_OVER)), &kTrashOver, DWORD(sizeof kTrashOver)},
      {RT_GROUP_CURSOR, MAKEINTRESOURCEA(int(IDC_TRASH_ELSEWHERE)), &kTrashElsewhere, DWORD(sizeof kTrashElsewhere)},
  };
  for (ResourceEntry& drawn : DrawnPictures()) entries.push_back(std::move(drawn));
  return entries;
}
