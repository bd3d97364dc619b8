/*
 * Translates WinHelp-style commands into HTML Help calls on the help file at the given path, and
 * reports TRUE only when the last HTML Help call made for the command returned a window; an
 * unlisted command gives FALSE.
 */
#include "util/html_help_dispatch.h"

#include "platform/base/files.h"
#include "platform/base/tick_count.h"
#include "platform/ui/window_attributes.h"
#include "platform/ui/window_geometry.h"
#include "platform/ui/window_styles.h"
#include "platform/ui/html_help.h"

namespace {

// HTML Help needs a moment between opening a topic and showing the contents pane beside it.
constexpr DWORD kContentsPaneDelay = 1000;

BOOL ShowContentsPane(HWND window, const std::string& path) {
  return HtmlHelpA(window, path.c_str(), HH_DISPLAY_TOC, 0) != 0 ? TRUE : FALSE;
}

}  // namespace

BOOL DispatchHelpCommand(HWND window, const std::string& path, UINT command, ULONG_PTR data) {
  switch (command) {
    case HELP_CONTEXT:
      HtmlHelpA(window, path.c_str(), HH_HELP_CONTEXT, data);
      // Blocks the calling thread for a second. The topic call's own result is dropped, so the
      // return value tells only whether the contents pane opened.
      Sleep(kContentsPaneDelay);
      return ShowContentsPane(window, path);
    case HELP_CONTENTS:
      HtmlHelpA(window, path.c_str(), HH_DISPLAY_TOPIC, 0);
      Sleep(kContentsPaneDelay);
      return ShowContentsPane(window, path);
    case HELP_CONTEXTMENU:
    case HELP_WM_HELP: {
      // A window whose control id is 0 has no popup topic to look up, so it is turned away before
      // HTML Help is called.
      if (GetWindowLongA(window, GWL_ID) == 0) return FALSE;
      // The part after "::" names a text file inside the compiled help file, which holds the popup
      // texts.
      std::string popups = path + "::/CSHELP.txt";
      HWND popup = HtmlHelpA(window, popups.c_str(), HH_TP_HELP_CONTEXTMENU, data);
      if (popup == 0) return FALSE;
      // With size and position kept and no SWP_NOZORDER, the null second argument means HWND_TOP:
      // the call just raises the popup.
      SetWindowPos(popup, 0, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
      return TRUE;
    }
    case HELP_FINDER: {
      HH_FTS_QUERY query{};
      query.cbStruct = int(sizeof query);
      query.fUniCodeStrings = FALSE;
      query.pszSearchQuery = "";
      query.iProximity = HH_FTS_DEFAULT_PROXIMITY;
      query.fStemmedSearch = FALSE;
      query.fTitleOnly = FALSE;
      // Opens the search pane without running a query.
      query.fExecute = FALSE;
      query.pszWindow = nullptr;
      return HtmlHelpA(window, path.c_str(), HH_DISPLAY_SEARCH, DWORD_PTR(&query)) != 0 ? TRUE
                                                                                       : FALSE;
    }
    case HELP_KEY:
      return HtmlHelpA(window, path.c_str(), HH_DISPLAY_INDEX, 0) != 0 ? TRUE : FALSE;
    default:
      return FALSE;
  }
}

BOOL HelpFileExists(const std::string& path) {
  // Queries attributes without opening the file, so a directory at the path also gives TRUE.
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES ? TRUE : FALSE;
}
