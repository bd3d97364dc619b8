// The open-file and save-file dialogs. The question goes to a pluggable chooser: the Qt file
// dialog by default, a scripted one in tests. Texts the caller gives and gets are code page 932;
// the chooser sees native paths.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/common_dialog_error.h"
#include "platform/ui/ui_types.h"

inline constexpr DWORD OFN_READONLY = 0x00000001;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
inline constexpr DWORD OFN_SHOWHELP = 0x00000010;
inline constexpr DWORD OFN_ENABLEHOOK = 0x00000020;
inline constexpr DWORD OFN_ENABLETEMPLATE = 0x00000040;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
inline constexpr DWORD OFN_EXPLORER = 0x00080000;

using LPOFNHOOKPROC = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

struct OPENFILENAMEA {
  DWORD lStructSize;
  HWND hwndOwner;
  HINSTANCE hInstance;
  LPCSTR lpstrFilter;  // pairs of name and patterns ("*.bmp;*.jpg"), each ending in NUL, then a NUL
  LPSTR lpstrCustomFilter;
  DWORD nMaxCustFilter;
  DWORD nFilterIndex;  // 1-based; 0 counts as 1
  LPSTR lpstrFile;     // in: the initial name (may be empty); out: the chosen path
  DWORD nMaxFile;
  LPSTR lpstrFileTitle;  // out: the chosen name without its folder (optional)
  DWORD nMaxFileTitle;
  LPCSTR lpstrInitialDir;
  LPCSTR lpstrTitle;
  DWORD Flags;
  WORD nFileOffset;     // out: where the name starts in lpstrFile
  WORD nFileExtension;  // out: where the extension starts (after the "."), 0 without one
  LPCSTR lpstrDefExt;   // added, with a ".", to a chosen name that has no extension
  LPARAM lCustData;
  LPOFNHOOKPROC lpfnHook;
  LPCSTR lpTemplateName;
};
using LPOPENFILENAMEA = OPENFILENAMEA*;

// Shows the dialog. TRUE with the chosen path in lpstrFile; FALSE when cancelled
// (CommDlgExtendedError 0) or on failure: CDERR_STRUCTSIZE, FNERR_BUFFERTOOSMALL (the first two
// bytes of lpstrFile then hold the size needed), FNERR_INVALIDFILENAME (the chosen path cannot
// be written in code page 932, or a file or folder that must exist does not).
VRN_API BOOL GetOpenFileNameA(LPOPENFILENAMEA dialog);
VRN_API BOOL GetSaveFileNameA(LPOPENFILENAMEA dialog);

struct FileFilter {
  std::string name;                   // code page 932
  std::vector<std::string> patterns;  // "*.VR4"
};

struct FileDialogRequest {
  bool save = false;
  HWND owner = 0;
  std::string title;  // code page 932; empty: the dialog's own
  std::vector<FileFilter> filters;
  int filterIndex = 0;     // 0-based
  std::string folder;      // native; empty: the current folder
  std::string fileName;    // native, as the caller proposed it
  std::string defaultExtension;
  DWORD flags = 0;
};

struct FileDialogChoice {
  std::string path;     // native
  int filterIndex = 0;  // 0-based
};

// Answers a file dialog: true with the choice, false for Cancel.
using FileDialogChooser = std::function<bool(const FileDialogRequest&, FileDialogChoice*)>;
// Installs the chooser for every later file dialog; an empty one restores the Qt dialog.
// Returns the one it replaces.
FileDialogChooser SetFileDialogChooser(FileDialogChooser chooser);
// The filter list of a double-NUL filter text.
std::vector<FileFilter> ParseFileFilter(LPCSTR filter);
