// The string table of the resource library.
#include "main/resources/vornaprc_tables.h"

#include "main/resource_ids.h"

std::vector<StringEntry> StringResources() {
  return {
      {IDR_FRAME, "VRN2000"},
      // The margins of the module area: left, top, right, bottom.
      {IDS_MARGINS, "17,47,108,34"},
      // The background bitmap of each design, in the order of the design index.
      {IDS_BACKGROUNDS, "243\n244\n245\n246"},
      {IDS_WEB_SITE, "https://www.example.com/vrn2000/"},
      {IDS_NO_PRINTER, "プリンタが設定されていないため実行できません。\nプリンタをインストール後に実行してください。"},
      {IDS_NO_PRINTER_CAPTION, "警告"},
      {IDS_MAP_PROGRAM_KEY, "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\MapFan.exe"},
  };
}
