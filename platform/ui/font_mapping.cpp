#include "platform/ui/font_mapping.h"

#include <cstring>
#include <string>

#include "platform/base/text_encoding.h"
#include "platform/ui/gdi_objects.h"

namespace {

struct FaceMapping {
  const char* face;  // UTF-8
  const char16_t* family;
};

// The proportional Gothic faces, the dialogs' and the screens' own, map to Monapo: IPA P Gothic's
// glyphs with the advance widths of ＭＳ Ｐゴシック, whose narrower Latin letters and digits the
// layouts were measured with (dialog units of 6 x 12 at 9 points, not IPA P Gothic's 7 x 12).
constexpr FaceMapping kFaces[] = {
    {"ＭＳ ゴシック", u"IPAGothic"},
    {"ＭＳ Ｐゴシック", u"Monapo"},
    {"ＭＳ 明朝", u"IPAMincho"},
    {"ＭＳ Ｐ明朝", u"IPAPMincho"},
    {"標準明朝", u"IPAMincho"},
    {"標準ゴシック", u"IPAGothic"},
    {"MS UI Gothic", u"Monapo"},
    {"MS Gothic", u"IPAGothic"},
    {"MS PGothic", u"Monapo"},
    {"MS Mincho", u"IPAMincho"},
    {"MS PMincho", u"IPAPMincho"},
    {"MS Sans Serif", u"Monapo"},
    {"MS Shell Dlg", u"Monapo"},
    {"System", u"Monapo"},
    {"Terminal", u"IPAGothic"},
    {"Courier", u"IPAGothic"},
    {"Courier New", u"IPAGothic"},
    {"Arial", u"IPAPGothic"},
    {"Times New Roman", u"IPAPMincho"},
};

}  // namespace

const std::vector<std::string>& MappedJapaneseFaces() {
  static const std::vector<std::string> faces = [] {
    std::vector<std::string> list;
    for (const char* face : {"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝", "ＭＳ Ｐ明朝"}) list.push_back(Utf8ToCp932(face));
    return list;
  }();
  return faces;
}

namespace {

bool SameAscii(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    char x = *a, y = *b;
    if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
    if (x != y) return false;
  }
  return *a == *b;
}

}  // namespace

QString InstalledFamilyOf(const char* face, BYTE pitchAndFamily, bool* vertical) {
  *vertical = false;
  std::string name = face != nullptr ? std::string(face, strnlen(face, LF_FACESIZE)) : "";
  if (!name.empty() && name[0] == '@') {
    *vertical = true;
    name.erase(0, 1);
  }
  std::string utf8 = Cp932ToUtf8(name);
  if (const QString own = QString::fromStdString(utf8); !own.isEmpty() && IsRegisteredFontFamily(own)) return own;
  for (const FaceMapping& mapping : kFaces) {
    if (SameAscii(utf8.c_str(), mapping.face)) return QString::fromUtf16(mapping.family);
  }
  bool fixed = (pitchAndFamily & 0x03) == FIXED_PITCH;
  bool roman = (pitchAndFamily & 0xF0) == FF_ROMAN;
  if (roman) return fixed ? QStringLiteral("IPAMincho") : QStringLiteral("IPAPMincho");
  return fixed ? QStringLiteral("IPAGothic") : QStringLiteral("Monapo");
}
