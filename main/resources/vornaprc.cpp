// The main program's resource library: menus, accelerators, strings, dialog templates,
// bitmaps, icons and cursors by the ids the main program names. It exports nothing; the
// program loads it by name and takes its resources through the class library's resource
// handle.
#include <deque>

#include "main/resources/vornaprc_tables.h"

namespace {

std::vector<ResourceEntry> AllEntries() {
  std::vector<ResourceEntry> entries = MenuResources();
  for (auto part :
       {DialogResources(), MainDialogResources(), PictureResources(), ClipResources(), SoundResources()}) {
    for (ResourceEntry& entry : part) entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<StringEntry> AllStrings() {
  std::vector<StringEntry> strings = StringResources();
  for (StringEntry& entry : MainDialogStrings()) strings.push_back(std::move(entry));
  return strings;
}

const ModuleResources kResources(AllEntries(), AllStrings());

}  // namespace

const char* InternedText(const std::string& text) {
  static std::deque<std::string> texts;
  return texts.emplace_back(text).c_str();
}
