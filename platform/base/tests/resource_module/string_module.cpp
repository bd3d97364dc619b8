// A library with resources of its own, for the resource tests: the same ids as the test
// program's, with other contents.
#include "platform/base/resources.h"

namespace {

const char kBlock[] = "module block";
const char kJapaneseBlock[] = "日本語の版";

const ModuleResources kResources(
    {
        {RT_RCDATA, MAKEINTRESOURCEA(100), kBlock, sizeof kBlock},
        {"METAFILE", MAKEINTRESOURCEA(149), kJapaneseBlock, sizeof kJapaneseBlock,
         MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT)},
    },
    {
        {101, "%sの書き込み中にエラーが発生しました。"},
        {203, "ライブラリの文字列"},
    });

}  // namespace
