#include "addressprint/forms/form_folders.h"

#include <cctype>
#include <cstdio>

#include "platform/base/folders.h"

namespace {

const char* const kPrefixes[] = {"pst", "fto", "tck", "tky", "lst", "chk", "adr"};

const std::initializer_list<const char*> kPaperFolders[] = {
    {"NENGA", "KANSEI", "EHAGAKI", "KAMOME", "SAKURA", "EKO", "FURUSATO", "HEART", "OUSHIN", "HENSHIN", "TATE4",
     "YOKO4"},
    {"TYO4T", "TYO4Y", "TYO3T", "TYO3Y", "KAK3T", "KAK3Y", "KAK2T", "KAK2Y", "YO4T", "YO4Y", "YO2T", "YO2Y", "YO1T",
     "YO1Y"},
    {"A28183", "A28382", "HGB861", "A420", "USERA41", "USERA42", "USERB51", "USERB52"},
    {"SAGAWA", "YAMATO", "NISTTU"},
    {"A4TATE", "A4YOKO", "A5TATE", "A5YOKO", "B4TATE", "B4YOKO", "B5TATE", "B5YOKO", "BIBLE", "SLIM", "POCKET", "L7901",
     "L7902"},
    {"A4TATE", "A4YOKO", "A5TATE", "A5YOKO", "B4TATE", "B4YOKO", "B5TATE", "B5YOKO"},
    {"BIBLE", "SLIM", "POCKET", "L7901", "L7902"},
};

std::string Relative(int category, int paper) {
  std::string path = "FORM/" + FormPrefix(category);
  const auto& papers = kPaperFolders[category - 1];
  if (paper >= 1 && size_t(paper) <= papers.size()) path += std::string("/") + papers.begin()[paper - 1];
  return path;
}

bool Digits(const std::string& text, size_t at, size_t count) {
  if (text.size() < at + count) return false;
  for (size_t i = at; i < at + count; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

}  // namespace

std::string FormPrefix(int category) { return category >= 1 && category <= 7 ? kPrefixes[category - 1] : ""; }

std::string FormFolderOf(int category, int paper) {
  if (FormPrefix(category).empty()) return {};
  return Relative(category, paper);
}

std::string UserFormFolder(int category, int paper) {
  if (FormPrefix(category).empty()) return {};
  const std::string folder = DataFolder() + "/" + FormFolderOf(category, paper);
  MakeFolders(folder, 0700);
  return folder;
}

int PresetFormCount(int category, int paper) {
  switch (category) {
    case 1: return paper >= 1 && paper <= 11 ? 8 : paper == 12 ? 4 : 0;
    case 2: return paper >= 1 && paper <= 8 ? 3 : paper >= 9 && paper <= 14 ? 2 : 0;
    case 3: return paper >= 1 && paper <= 4 ? 2 : paper >= 5 && paper <= 8 ? 1 : 0;
    case 4: return paper >= 1 && paper <= 3 ? 3 : 0;
    case 5: return paper >= 1 && paper <= 13 ? 3 : 0;
    case 6: return paper >= 1 && paper <= 8 ? 1 : 0;
    case 7: return paper >= 1 && paper <= 5 ? 1 : 0;
    default: return 0;
  }
}

std::string BuiltInFormFolder(int category, int paper) {
  if (FormPrefix(category).empty()) return {};
  return ProgramFolder() + "/" + FormFolderOf(category, paper);
}

bool IsFormFileName(int category, const std::string& name) {
  const std::string prefix = FormPrefix(category);
  if (prefix.empty() || name.compare(0, prefix.size(), prefix) != 0) return false;
  std::string rest = name.substr(prefix.size());
  if (rest.size() >= 4 && rest.compare(rest.size() - 4, 4, ".frm") == 0) rest.resize(rest.size() - 4);
  return (rest.size() == 5 || rest.size() == 7) && Digits(rest, 0, rest.size());
}

std::string FormFileName(int category, int paper, int form, int counter) {
  char name[32];
  if (counter < 0) {
    std::snprintf(name, sizeof name, "%s%02d%03d.frm", FormPrefix(category).c_str(), paper % 100, form % 1000);
  } else {
    std::snprintf(name, sizeof name, "%s%02d%03d%02d.frm", FormPrefix(category).c_str(), paper % 100, form % 1000,
                  counter % 100);
  }
  return name;
}
