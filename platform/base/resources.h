// Resources of a module (the program or a shared library): typed blocks and a string table,
// found by number or name in that module's own resources. A module lists its resources in C++
// tables held by a ModuleResources object of static storage; the object's own address tells
// which module the tables belong to, so they are registered when the module is loaded and
// gone when it is unloaded.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/base/types.h"

using HRSRC = HANDLE;

// A resource name for a number, as the Win32 macro makes it.
inline LPCSTR MAKEINTRESOURCEA(int id) { return reinterpret_cast<LPCSTR>(uintptr_t(WORD(id))); }
inline bool IS_INTRESOURCE(LPCSTR name) { return reinterpret_cast<uintptr_t>(name) <= 0xFFFF; }

inline const LPCSTR RT_CURSOR = MAKEINTRESOURCEA(1);
inline const LPCSTR RT_BITMAP = MAKEINTRESOURCEA(2);
inline const LPCSTR RT_ICON = MAKEINTRESOURCEA(3);
inline const LPCSTR RT_MENU = MAKEINTRESOURCEA(4);
inline const LPCSTR RT_DIALOG = MAKEINTRESOURCEA(5);
inline const LPCSTR RT_STRING = MAKEINTRESOURCEA(6);
inline const LPCSTR RT_ACCELERATOR = MAKEINTRESOURCEA(9);
inline const LPCSTR RT_RCDATA = MAKEINTRESOURCEA(10);
inline const LPCSTR RT_GROUP_CURSOR = MAKEINTRESOURCEA(12);
inline const LPCSTR RT_GROUP_ICON = MAKEINTRESOURCEA(14);

inline constexpr WORD LANG_NEUTRAL = 0x00;
inline constexpr WORD LANG_JAPANESE = 0x11;
inline constexpr WORD SUBLANG_DEFAULT = 0x01;
inline constexpr WORD MAKELANGID(WORD primary, WORD sub) { return WORD((sub << 10) | primary); }
inline constexpr WORD PRIMARYLANGID(WORD language) { return WORD(language & 0x3FF); }

inline constexpr DWORD ERROR_RESOURCE_DATA_NOT_FOUND = 1812;
inline constexpr DWORD ERROR_RESOURCE_TYPE_NOT_FOUND = 1813;
inline constexpr DWORD ERROR_RESOURCE_NAME_NOT_FOUND = 1814;
inline constexpr DWORD ERROR_RESOURCE_LANG_NOT_FOUND = 1815;

// What each type's block holds: RT_BITMAP a packed DIB (header, colours, rows) as a bitmap
// file holds it after its file header; RT_DIALOG a DialogTemplate; RT_MENU a MenuTemplate;
// RT_ACCELERATOR an array of ACCEL; RT_GROUP_ICON a PNG or ICO image; RT_GROUP_CURSOR a
// CursorResource; other types (RT_RCDATA, named types such as "AVI") the caller's bytes.
struct ResourceEntry {
  LPCSTR type;  // RT_xxx, or a type name
  LPCSTR name;  // MAKEINTRESOURCEA(id), or a name (compared without case)
  const void* data;
  DWORD size;
  WORD language = LANG_NEUTRAL;
  std::shared_ptr<const void> owned = {};  // keeps generated data alive; may be empty
};

struct StringEntry {
  UINT id;
  const char* text;  // code page 932
};

// A module's resource tables. Define one (or several) at namespace scope in the module; the
// entries' data must live as long as the module.
class ModuleResources {
 public:
  ModuleResources(std::initializer_list<ResourceEntry> entries,
                  std::initializer_list<StringEntry> strings = {});
  // Tables made by code, such as a library that assembles them from several parts.
  ModuleResources(std::vector<ResourceEntry> entries, std::vector<StringEntry> strings);
  ~ModuleResources();
  ModuleResources(const ModuleResources&) = delete;
  ModuleResources& operator=(const ModuleResources&) = delete;

  const std::vector<ResourceEntry>& entries() const { return entries_; }
  const std::vector<StringEntry>& strings() const { return strings_; }

 private:
  std::vector<ResourceEntry> entries_;
  std::vector<StringEntry> strings_;
};

// Adds a resource to a module's resources at run time (0: the program), replacing one of the
// same type, name and language. It lasts as long as the module's handle.
void AddModuleResource(HMODULE module, ResourceEntry entry);

// Called as a module's handle goes (FreeLibrary): its tables are looked up by address again
// the next time, since a library that stays mapped gets a new handle when it is loaded again.
void ForgetResourceModule(HMODULE module);

// The resource of a type and name in the module (0: the program); 0 with
// ERROR_RESOURCE_TYPE_NOT_FOUND or ERROR_RESOURCE_NAME_NOT_FOUND. Names may also be given as
// "#123". FindResourceA takes any language, the neutral one first.
VRN_API HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
// The resource in a language: an exact match first, then the same primary language, then the
// neutral one; ERROR_RESOURCE_LANG_NOT_FOUND when none of these exists.
VRN_API HRSRC FindResourceExA(HMODULE module, LPCSTR type, LPCSTR name, WORD language);
// The block of a found resource, to pass to LockResource; valid while its module is loaded.
VRN_API HGLOBAL LoadResource(HMODULE module, HRSRC resource);
VRN_API LPVOID LockResource(HGLOBAL block);
VRN_API DWORD SizeofResource(HMODULE module, HRSRC resource);
// When `address` lies inside the block of a registered resource, the bytes of the block from
// there to its end; else 0. Lets a reader of a block handed over as a bare pointer
// (PlaySoundA with SND_MEMORY) stay inside it.
size_t ResourceBytesFrom(const void* address);
// Resources need no freeing; kept for callers that free them.
VRN_API BOOL FreeResource(HGLOBAL block);

// Calls `proc` with each name of the module's resources of a type (0: the program) in the
// order Win32 lists them: names in text first, by their upper-case spelling, then numbers
// upwards; a name held in several languages once. FALSE with ERROR_RESOURCE_TYPE_NOT_FOUND
// when the module has none of the type, FALSE as well when `proc` stops the walk.
using ENUMRESNAMEPROCA = BOOL (*)(HMODULE module, LPCSTR type, LPSTR name, LONG_PTR param);
VRN_API BOOL EnumResourceNamesA(HMODULE module, LPCSTR type, ENUMRESNAMEPROCA proc, LONG_PTR param);

// Copies string `id` of the module's string table (0: the program) into the buffer, cut to
// size - 1 bytes at a character boundary; returns the bytes copied, 0 (with an empty buffer)
// when the table has no such string.
VRN_API int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size);
// The text of string `id`, or null: for callers that need the whole text whatever its length.
const char* FindModuleString(HMODULE module, UINT id);
// The texts of strings first, first + 1, ... of the module, up to the first id it has none for:
// a list of names kept under consecutive ids, read at one look-up.
std::vector<const char*> FindModuleStringRun(HMODULE module, UINT first);
