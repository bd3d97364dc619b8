// The shell's folder browser: the user picks a folder, which comes back as an item list that
// gives its path and is freed by the caller.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/ui_types.h"

struct ITEMIDLIST;  // a chosen folder; only the shell functions below look inside
using LPITEMIDLIST = ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;
using BFFCALLBACK = int (*)(HWND window, UINT message, LPARAM lParam, LPARAM data);

struct BROWSEINFOA {
  HWND hwndOwner;
  LPCITEMIDLIST pidlRoot;  // where browsing starts; null for the user's home
  LPSTR pszDisplayName;    // MAX_PATH bytes: receives the chosen folder's name
  LPCSTR lpszTitle;        // the text above the folders
  UINT ulFlags;
  BFFCALLBACK lpfn;        // not called
  LPARAM lParam;
  int iImage;
};
using LPBROWSEINFOA = BROWSEINFOA*;

inline constexpr UINT BIF_RETURNONLYFSDIRS = 0x0001;
inline constexpr UINT BIF_DONTGOBELOWDOMAIN = 0x0002;

// Runs the folder browser, modal to the owner. Returns the chosen folder, or null for Cancel
// and for a folder whose name code page 932 cannot hold. Free the result with ILFree.
VRN_API LPITEMIDLIST SHBrowseForFolderA(LPBROWSEINFOA info);
// Copies the folder's path (code page 932, at most MAX_PATH bytes with the NUL) into `path`.
VRN_API BOOL SHGetPathFromIDListA(LPCITEMIDLIST list, LPSTR path);
VRN_API void ILFree(LPITEMIDLIST list);

struct FolderRequest {
  HWND owner = 0;
  std::string title;  // code page 932
  UINT flags = 0;
};
// Answers the folder browser: true with the chosen native path, false for Cancel.
using FolderChooser = std::function<bool(const FolderRequest&, std::string* path)>;
// Installs the chooser for every later browser (tests); an empty one restores the Qt dialog.
// Returns the one it replaces.
FolderChooser SetFolderChooser(FolderChooser chooser);
