/*
 * Reads RTF into a Qt text document in a single pass. RtfReader::Read passes braces to OpenGroup
 * and CloseGroup, which save and restore state_, and control words to Word, which changes state_
 * or yields characters. Text gathers as raw bytes in bytes_, then as Unicode in text_, and enters
 * the document in FlushText with the character format of that moment, so a change of character
 * format must flush first. Fail records damage and ends the loop; ReadRtf then clears the document
 * and returns false.
 */
#include "platform/ui/rtf_reader.h"

#include <QCryptographicHash>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/base/cp932_unicode.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/rtf_pictures.h"

namespace {

// Where the characters of a group go. The two tables and Picture parse them; Skip, Object and
// ObjectResult drop them.
enum class Destination { Text, FontTable, ColorTable, Skip, Picture, Object, ObjectResult };

struct Font {
  std::string face;  // bytes as written, code page 932
  BYTE charSet = 0;
  BYTE family = 0;  // FF_ bits
  BYTE pitch = 0;
  bool charSetGiven = false;
};

// What a group inherits and what its "}" undoes. OpenGroup resets start and the two owns flags, so
// that only the group holding \pict or \object itself finishes it, not the groups nested inside.
struct GroupState {
  Destination destination = Destination::Text;
  CharacterFormat chars;
  // The number is kept rather than the font, which is looked up when text is flushed.
  int font = -1;  // \f number; -1: the default font
  ParagraphFormat paragraph;
  int unicodeSkip = 1;  // \uc
  size_t start = 0;     // where the group's "{" stands
  bool ownsPicture = false;  // the group that began a \pict
  bool ownsObject = false;
};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Windows-1252's characters at 0x80-0x9F; the rest of the page is Latin-1.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Destinations whose text is not part of the document.
bool IsSkippedDestination(std::string_view word) {
  // Needed for destinations that come without \*. Some would show text twice or show codes:
  // "nonshppict" repeats the picture of a \shppict group, and "fldinst" holds a field's
  // instruction beside its visible result.
  static const char* const kSkipped[] = {
      "stylesheet", "info",      "header",    "headerl",    "headerr",     "headerf",   "footer",
      "footerl",    "footerr",   "footerf",   "footnote",   "pntext",      "pntxta",    "pntxtb",
      "pn",         "nonshppict", "listtable", "listoverridetable", "revtbl", "rsidtbl", "generator",
      "xmlnstbl",   "themedata", "colorschememapping", "latentstyles", "datastore", "filetbl",
      "pgdsctbl",   "fldinst",   "comment",   "annotation", "atnid",       "atnauthor", "template",
      "private",    "txe",       "xe",        "tc",         "bkmkstart",   "bkmkend",   "objdata",
      "objclass",   "objname",   "blipuid",   "panose",     "falt",        "fontemb",   "fontfile",
      "picprop"};
  for (const char* s : kSkipped) {
    if (word == s) return true;
  }
  return false;
}

// Serves one document: call Read once, then ask Damage. The RTF is held as a view, so its bytes
// must outlive the reader.
class RtfReader {
 public:
  RtfReader(std::string_view rtf, const CharacterFormat& defaults, QTextDocument* document)
      : rtf_(rtf), defaults_(defaults), document_(document), cursor_(document) {}

  void Read() {
    GroupState root;
    root.chars = defaults_;
    state_ = root;
    size_t i = 0;
    // The outermost closing brace sets finished_, so anything after it is ignored.
    while (i < rtf_.size() && !finished_ && damage_.empty()) {
      char c = rtf_[i];
      if (c == '{') {
        OpenGroup(i);
        ++i;
      } else if (c == '}') {
        CloseGroup(i);
        ++i;
      } else if (c == '\\') {
        i = ControlAt(i);
      } else if (c == '\r' || c == '\n') {
        // Raw line ends only lay out the RTF and are not text. Hex picture data may therefore be
        // broken anywhere.
        ++i;
      } else {
        Character(static_cast<unsigned char>(c));
        ++i;
      }
    }
    // When finished_ is set, CloseGroup has already ended the last paragraph. Otherwise the open
    // groups are closed below at rtf_.size(), where no real brace can stand; that value tells the
    // closing methods that the data was cut off.
    if (!damage_.empty() || finished_) return;
    // A document cut off before its closing braces ends where it stops.
    FinishParagraph(false);
    while (!stack_.empty() && damage_.empty()) CloseGroup(rtf_.size());
  }

  // Why the document is damaged; empty when it is not.
  const std::string& Damage() const { return damage_; }

 private:
  // Marks the document damaged; reading stops at the next step.
  void Fail(const char* reason) {
    // The first reason is kept, as later ones may only follow from it.
    if (damage_.empty()) damage_ = reason;
  }

  // Groups.
  void OpenGroup(size_t at) {
    FlushText();
    if (int(stack_.size()) >= kMaxRtfDepth) return Fail("groups nested too deep");
    // The copy is pushed before the changes below, so these and whatever the group's own words set
    // are gone after its "}".
    stack_.push_back(state_);
    skip_ = 0;
    state_.start = at;
    state_.ownsPicture = false;
    state_.ownsObject = false;
    starred_ = false;
  }

  void CloseGroup(size_t at) {
    // Must run while the inner formats still stand in state_: after the restore, the x of {\b x}
    // would go in without bold.
    FlushText();
    skip_ = 0;
    if (stack_.empty()) return;
    // Takes an entry that lacks its ";". A nested group such as \panose does not end the entry, as
    // its destination is Skip.
    if (state_.destination == Destination::FontTable && fontPending_) FinishFont();
    if (state_.ownsPicture) FinishPicture(at);
    if (state_.ownsObject) FinishObject(at);
    // The document's last paragraph takes the formats that stand at its closing brace.
    if (stack_.size() == 1 && at < rtf_.size()) {
      FinishParagraph(false);
      finished_ = true;
    }
    state_ = stack_.back();
    stack_.pop_back();
  }

  // Control words and symbols.
  size_t ControlAt(size_t i) {
    size_t p = i + 1;
    if (p >= rtf_.size()) return p;  // a lone backslash at the very end
    char c = rtf_[p];
    if (!IsLetter(c)) return Symbol(p);
    size_t nameStart = p;
    while (p < rtf_.size() && IsLetter(rtf_[p])) ++p;
    if (p - nameStart > 32) {
      Fail("control word too long");
      return rtf_.size();
    }
    std::string_view name = rtf_.substr(nameStart, p - nameStart);
    std::optional<int32_t> parameter;
    if (p < rtf_.size() && (rtf_[p] == '-' || (rtf_[p] >= '0' && rtf_[p] <= '9'))) {
      bool negative = rtf_[p] == '-';
      if (negative) ++p;
      size_t digitsStart = p;
      int64_t value = 0;
      while (p < rtf_.size() && rtf_[p] >= '0' && rtf_[p] <= '9') {
        // Ten digits fit int64_t, so value cannot overflow before the range check: 3000000000 is
        // caught there, an eleventh digit here.
        if (p - digitsStart >= 10) {
          Fail("number out of range");
          return rtf_.size();
        }
        value = value * 10 + (rtf_[p] - '0');
        ++p;
      }
      if (p == digitsStart) {
        Fail("minus sign without a number");
        return rtf_.size();
      }
      if (negative) value = -value;
      if (value < INT32_MIN || value > INT32_MAX) {
        Fail("number out of range");
        return rtf_.size();
      }
      parameter = int32_t(value);
    }
    // One space belongs to the control word; a second one is text.
    if (p < rtf_.size() && rtf_[p] == ' ') ++p;
    // Handled here and not in Word because the raw bytes start right at p.
    if (name == "bin") return Binary(p, parameter.value_or(0));
    Word(name, parameter);
    return p;
  }

  size_t Symbol(size_t p) {
    char c = rtf_[p];
    switch (c) {
      case '\'': {
        // The byte goes to Byte and not to Character, so it has no syntactic meaning: \'3b in a
        // font table is part of a face, not the ";" that ends the entry.
        int high = p + 1 < rtf_.size() ? HexValue(rtf_[p + 1]) : -1;
        int low = p + 2 < rtf_.size() ? HexValue(rtf_[p + 2]) : -1;
        if (high < 0 || low < 0) {
          Fail("hex pair cut short");
          return rtf_.size();
        }
        Byte(static_cast<unsigned char>(high * 16 + low));
        return p + 3;
      }
      case '*':
        // Holds until the next control word, where Word clears it, or the next "{".
        starred_ = true;
        return p + 1;
      case '\\':
      case '{':
      case '}':
        Character(static_cast<unsigned char>(c));
        return p + 1;
      case '~':
        Unicode(0x00A0);
        return p + 1;
      case '_':
        Unicode(0x2011);
        return p + 1;
      case '\r':
      case '\n':
        // A backslash before a raw line end means \par. Of "\r\n" this takes the "\r", and Read
        // passes over the "\n".
        Word("par", std::nullopt);
        return p + 1;
      case '\t':
        Word("tab", std::nullopt);
        return p + 1;
      default:
        return p + 1;  // \- \: \| and others carry no text here
    }
  }

  size_t Binary(size_t p, int32_t length) {
    // Compared with what is left rather than added to p, so a huge length cannot wrap around.
    if (length < 0 || size_t(length) > rtf_.size() - p) {
      Fail("\\bin longer than the data");
      return rtf_.size();
    }
    if (state_.destination == Destination::Picture) {
      if (picture_.data.size() + length > kMaxPictureBytes) {
        Fail("picture too large");
        return rtf_.size();
      }
      picture_.data.append(rtf_.data() + p, length);
    }
    // The bytes are stepped over even when nothing keeps them, since they may contain braces and
    // backslashes that would upset the groups.
    return p + size_t(length);
  }

  void Word(std::string_view w, std::optional<int32_t> parameter) {
    // Cleared before the first return, so that a star counts for one word only.
    bool starred = starred_;
    starred_ = false;
    skip_ = 0;  // the characters standing for a \u end at the next control word
    // A missing parameter counts as 1, which makes a bare \b switch bold on. Handlers that must
    // tell a missing value from 1 look at `parameter`.
    int value = parameter.value_or(1);
    Destination d = state_.destination;
    // Nested groups inherit Skip, so a whole destination is passed over until its closing brace
    // brings back the outer state.
    if (d == Destination::Skip) return;

    // Destinations.
    if (w == "fonttbl") return SetDestination(Destination::FontTable);
    if (w == "colortbl") return SetDestination(Destination::ColorTable);
    if (w == "pict") {
      FlushText();
      if (d == Destination::Picture || d == Destination::FontTable || d == Destination::ColorTable) {
        return SetDestination(Destination::Skip);
      }
      picture_ = RtfPicture{};
      // A picture in an object's result is not inserted by itself: FinishObject inserts it with
      // the source of the whole \object group.
      pictureForObject_ = d == Destination::ObjectResult;
      state_.ownsPicture = true;
      return SetDestination(Destination::Picture);
    }
    if (w == "object") {
      FlushText();
      // Objects do not nest here, so one set of object fields is enough.
      if (d != Destination::Text) return SetDestination(Destination::Skip);
      objectImage_ = QImage();
      objectSize_ = QSizeF();
      state_.ownsObject = true;
      return SetDestination(Destination::Object);
    }
    if (w == "result" && d == Destination::Object) return SetDestination(Destination::ObjectResult);
    // Must come before the next test, because the word is commonly written with \* and its group
    // would be skipped.
    if (w == "shppict") return;  // its \pict is the picture to show
    // \* marks a destination that a reader may ignore if it does not know it; those handled above
    // never get here.
    if (IsSkippedDestination(w) || starred) return SetDestination(Destination::Skip);

    if (d == Destination::FontTable) return FontWord(w, parameter);
    if (d == Destination::ColorTable) return ColorWord(w, value);
    if (d == Destination::Picture) return PictureWord(w, parameter);

    // Document-wide settings.
    if (w == "deff") {
      defaultFont_ = value;
      return;
    }
    if (w == "ansicpg") {
      ansiCodePage_ = value;
      return;
    }
    if (w == "uc") {
      state_.unicodeSkip = std::clamp(value, 0, 10);
      return;
    }
    if (w == "u") {
      if (!parameter || *parameter < -32768 || *parameter > 65535) return Fail("\\u out of range");
      Unicode(char16_t(*parameter < 0 ? *parameter + 65536 : *parameter));
      skip_ = state_.unicodeSkip;
      return;
    }
    // Of an object only the picture of its result is shown.
    if (d == Destination::Object || d == Destination::ObjectResult) return;

    // The first handler that knows the word ends the search; a word unknown to all three has no
    // effect.
    if (!CharacterWord(w, parameter, value) && !ParagraphWord(w, parameter, value)) TextWord(w);
  }

  bool CharacterWord(std::string_view w, std::optional<int32_t> parameter, int value) {
    CharacterFormat& f = state_.chars;
    auto effect = [&](DWORD bit) {
      // Text gathered so far keeps the old effect. A value of 0, as in \b0, switches the effect
      // off.
      FlushText();
      if (value != 0) f.effects |= bit;
      else f.effects &= ~bit;
      return true;
    };
    if (w == "plain") {
      FlushText();
      // \plain takes the face and height of the defaults but none of their effects and no offset.
      f = defaults_;
      f.effects = CFE_AUTOCOLOR;
      f.offset = 0;
      state_.font = -1;
      return true;
    }
    if (w == "b") return effect(CFE_BOLD);
    if (w == "i") return effect(CFE_ITALIC);
    if (w == "strike" || w == "striked") return effect(CFE_STRIKEOUT);
    if (w == "protect") return effect(CFE_PROTECTED);
    if (w == "ulnone") {
      value = 0;
      return effect(CFE_UNDERLINE);
    }
    if (w.size() >= 2 && w.substr(0, 2) == "ul" && w != "ulc") return effect(CFE_UNDERLINE);
    if (w == "f") {
      FlushText();
      state_.font = value;
      return true;
    }
    if (w == "fs") {
      FlushText();
      // Half points times 10 are twips: \fs21 gives 210, or 10.5 points. The product is formed in
      // 64 bits and then capped. A missing or non-positive size changes nothing.
      if (parameter && *parameter > 0) f.height = LONG(std::min<int64_t>(int64_t(*parameter) * 10, kMaxFontHeight));
      return true;
    }
    if (w == "cf") {
      FlushText();
      size_t index = size_t(std::max(0, value));
      // Index 0, a missing index, one beyond the table and an entry without components all mean
      // the automatic colour.
      if (parameter && index > 0 && index < colors_.size() && colors_[index]) {
        f.effects &= ~CFE_AUTOCOLOR;
        f.color = *colors_[index];
      } else {
        f.effects |= CFE_AUTOCOLOR;
      }
      return true;
    }
    if (w == "up" || w == "dn") {
      FlushText();
      // Without a parameter the shift is 6 half points, 60 twips. Limiting before the
      // multiplication keeps the offset within kMaxFontHeight.
      LONG halfPoints = parameter ? LONG(std::clamp<int64_t>(*parameter, 0, kMaxFontHeight / 10)) : 6;
      f.offset = (w == "up" ? 1 : -1) * halfPoints * 10;
      return true;
    }
    if (w == "nosupersub") {
      FlushText();
      f.offset = 0;
      return true;
    }
    return false;
  }

  bool ParagraphWord(std::string_view w, std::optional<int32_t> parameter, int value) {
    // No flush is needed for these words: the paragraph format is read only in FinishParagraph, so
    // what stands at \par holds for the whole paragraph.
    ParagraphFormat& p = state_.paragraph;
    auto indent = [&](LONG* field) {
      *field = std::clamp<LONG>(value, -kMaxIndent, kMaxIndent);
      return true;
    };
    if (w == "pard") {
      p = ParagraphFormat{};
      return true;
    }
    if (w == "par" || w == "page" || w == "row" || w == "sect") {
      // With \cell read as a tab in TextWord, a table row becomes one paragraph of tab-separated
      // text.
      FinishParagraph(true);
      return true;
    }
    if (w == "ql") return (p.alignment = PFA_LEFT, true);
    if (w == "qc") return (p.alignment = PFA_CENTER, true);
    if (w == "qr") return (p.alignment = PFA_RIGHT, true);
    if (w == "qj") return (p.alignment = PFA_JUSTIFY, true);
    // \li is the left edge of every line but the first, \fi the first line's shift from it.
    if (w == "li") {
      // ParagraphFormat holds the first line's position and the distance of the later lines from
      // it, so \li and \fi must each keep the other's part. For \li720\fi-360, \li gives start 720
      // and \fi then start 360 with offset 360: the first line stands at 360, the others at 720.
      // The reverse order ends the same.
      LONG shift = -p.offset;  // \fi, kept
      LONG left = std::clamp<LONG>(value, -kMaxIndent, kMaxIndent);
      p.startIndent = std::clamp<LONG>(left + shift, -kMaxIndent, kMaxIndent);
      return true;
    }
    if (w == "fi") {
      LONG left = p.startIndent + p.offset;
      LONG shift = std::clamp<LONG>(value, -kMaxIndent, kMaxIndent);
      p.startIndent = std::clamp<LONG>(left + shift, -kMaxIndent, kMaxIndent);
      p.offset = -shift;
      return true;
    }
    if (w == "ri") return indent(&p.rightIndent);
    if ((w == "tx" || w == "tb") && parameter) {
      // Stops beyond MAX_TAB_STOPS are dropped, yet the word counts as handled.
      if (p.tabs.size() < size_t(MAX_TAB_STOPS)) p.tabs.push_back(std::clamp<LONG>(value, 0, kMaxIndent));
      return true;
    }
    return false;
  }

  bool TextWord(std::string_view w) {
    static const std::pair<const char*, char16_t> kCharacters[] = {
        {"tab", u'\t'},       {"cell", u'\t'},      {"line", 0x2028},   {"emdash", 0x2014},
        {"endash", 0x2013},   {"bullet", 0x2022},   {"lquote", 0x2018}, {"rquote", 0x2019},
        {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002},
        {"qmspace", 0x2005}};
    for (auto [name, c] : kCharacters) {
      if (w == name) {
        // Passed on as Unicode, so the result does not depend on the font's code page.
        Unicode(c);
        return true;
      }
    }
    return false;
  }

  void SetDestination(Destination d) {
    FlushText();
    state_.destination = d;
  }

  // Font table.
  void FontWord(std::string_view w, std::optional<int32_t> parameter) {
    int value = parameter.value_or(0);
    if (w == "f") {
      // A new \f also ends an entry that had no ";".
      if (fontPending_) FinishFont();
      font_ = Font{};
      fontNumber_ = value;
      fontPending_ = true;
      return;
    }
    // Between a ";" and the next \f there is no entry for a word to describe.
    if (!fontPending_) return;
    if (w == "fcharset") {
      font_.charSet = BYTE(std::clamp(value, 0, 255));
      font_.charSetGiven = true;
    } else if (w == "fprq") {
      font_.pitch = BYTE(std::clamp(value, 0, 2));
    } else if (w == "fnil") {
      font_.family = 0x00;
    } else if (w == "froman") {
      font_.family = 0x10;
    } else if (w == "fswiss") {
      font_.family = 0x20;
    } else if (w == "fmodern") {
      font_.family = 0x30;
    } else if (w == "fscript") {
      font_.family = 0x40;
    } else if (w == "fdecor") {
      font_.family = 0x50;
    }
  }

  void FinishFont() {
    fontPending_ = false;
    std::string& face = font_.face;
    while (!face.empty() && face.back() == ' ') face.pop_back();
    size_t first = face.find_first_not_of(' ');
    face = first == std::string::npos ? std::string() : face.substr(first);
    // Leaves room for the terminator in a field of LF_FACESIZE bytes.
    if (face.size() > LF_FACESIZE - 1) face.resize(LF_FACESIZE - 1);
    // A number defined twice keeps its later entry.
    fonts_[fontNumber_] = font_;
  }

  // Colour table.
  void ColorWord(std::string_view w, int value) {
    BYTE part = BYTE(std::clamp(value, 0, 255));
    // colorGiven_ tells black, \red0\green0\blue0, from an empty entry, which stands for the
    // automatic colour.
    if (w == "red") red_ = part, colorGiven_ = true;
    if (w == "green") green_ = part, colorGiven_ = true;
    if (w == "blue") blue_ = part, colorGiven_ = true;
  }

  // Pictures.
  void PictureWord(std::string_view w, std::optional<int32_t> parameter) {
    int value = parameter.value_or(0);
    // Negative sizes become 0, which PictureImage takes as not given.
    auto size = [&](LONG* field) { *field = std::clamp<LONG>(value, 0, 1 << 20); };
    if (w == "pngblip") picture_.kind = PictureKind::Png;
    else if (w == "jpegblip") picture_.kind = PictureKind::Jpeg;
    else if (w == "dibitmap") picture_.kind = PictureKind::Dib;
    else if (w == "wbitmap") picture_.kind = PictureKind::DeviceBitmap;
    else if (w == "wmetafile") picture_.kind = PictureKind::WindowsMetafile;
    else if (w == "emfblip") picture_.kind = PictureKind::EnhancedMetafile;
    else if (w == "picw") size(&picture_.width);
    else if (w == "pich") size(&picture_.height);
    else if (w == "picwgoal") size(&picture_.goalWidth);
    else if (w == "pichgoal") size(&picture_.goalHeight);
    else if (w == "picscalex") picture_.scaleX = std::clamp(value, 1, 1000);
    else if (w == "picscaley") picture_.scaleY = std::clamp(value, 1, 1000);
  }

  void PictureDigit(unsigned char c) {
    if (c == ' ' || c == '\t') return;
    int v = HexValue(char(c));
    if (v < 0) return Fail("picture data is not hex");
    // The digits come one by one, and halfByte_ holds the first of a pair, even across a line
    // break; -1 means none is waiting. "4" and then "d" give 0x4D.
    if (halfByte_ < 0) {
      halfByte_ = v;
      return;
    }
    if (picture_.data.size() >= kMaxPictureBytes) return Fail("picture too large");
    picture_.data.append(char(halfByte_ * 16 + v));
    halfByte_ = -1;
  }

  void FinishPicture(size_t end) {
    // A digit without its partner makes the whole document damaged, not just the picture.
    if (halfByte_ >= 0) return Fail("picture hex cut short");
    QSizeF shown;
    QImage image = PictureImage(picture_, &shown);
    if (pictureForObject_) {
      objectImage_ = image;
      objectSize_ = shown;
      objectPicture_ = picture_;
      return;
    }
    // A group cut off by the end of the data is written back whole from what was read of it.
    InsertPicture(image, shown, end < rtf_.size() ? GroupBytes(state_.start, end) : PictureGroupOf(picture_));
  }

  void FinishObject(size_t end) {
    // An object whose result held no picture still gets a place in the text: the default
    // RtfPicture has no data or size and shows as a 32 by 32 frame.
    if (objectImage_.isNull()) {
      objectPicture_ = RtfPicture{};
      objectImage_ = PictureImage(objectPicture_, &objectSize_);
    }
    InsertPicture(objectImage_, objectSize_,
                  end < rtf_.size() ? GroupBytes(state_.start, end) : PictureGroupOf(objectPicture_));
  }

  QByteArray GroupBytes(size_t start, size_t end) const {
    // `end` is the index of the closing brace, so the + 1 takes it along.
    return QByteArray(rtf_.data() + start, qsizetype(end + 1 - start));
  }

  void InsertPicture(const QImage& image, QSizeF shown, const QByteArray& source) {
    // Named by the hash of its source, so that the same group met twice uses one resource.
    QString name = QStringLiteral("vrnpict:") +
                   QString::fromLatin1(QCryptographicHash::hash(source, QCryptographicHash::Sha1).toHex());
    document_->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    // The image needs the exact character properties as well; without them CharacterFormatOf would
    // return its fallback for it.
    format.merge(ToQtFormat(ResolvedChars()));
    format.setName(name);
    format.setWidth(shown.width());
    format.setHeight(shown.height());
    format.setProperty(kPictureSourceProperty, source);
    cursor_.insertImage(format);
  }

  // Text.
  void Character(unsigned char c) {
    switch (state_.destination) {
      case Destination::Text:
        Byte(c);
        return;
      case Destination::FontTable:
        if (c == ';' && fontPending_) FinishFont();
        else Byte(c);
        return;
      case Destination::ColorTable:
        if (c != ';') return;
        // Each ";" adds an entry, which gives the numbering that \cf uses. In
        // ";\red255\green0\blue0;" entry 0 is the automatic colour and entry 1 is red.
        colors_.push_back(colorGiven_ ? std::optional<COLORREF>(RGB(red_, green_, blue_)) : std::nullopt);
        red_ = green_ = blue_ = 0;
        colorGiven_ = false;
        return;
      case Destination::Picture:
        PictureDigit(c);
        return;
      default:
        return;
    }
  }

  // A byte of text (raw or \'xx), in the code page of the current font.
  void Byte(unsigned char b) {
    if (skip_ > 0) {
      --skip_;
      return;
    }
    if (state_.destination == Destination::FontTable) {
      if (fontPending_) font_.face.push_back(char(b));
      return;
    }
    if (state_.destination != Destination::Text) return;
    // Not decoded yet: a code page 932 character may arrive as two bytes, as in \'82\'a0, and
    // decodes only when both are together.
    bytes_.push_back(char(b));
  }

  void Unicode(char16_t c) {
    if (state_.destination == Destination::FontTable) {
      if (!fontPending_) return;
      uint16_t code = UnicodeToCp932(c);
      if (code > 0xFF) font_.face.push_back(char(code >> 8));
      if (code != kNoCp932) font_.face.push_back(char(code & 0xFF));
      return;
    }
    if (state_.destination != Destination::Text) return;
    // Bytes read earlier must enter text_ first, or they would end up after this character.
    FlushBytes();
    text_ += QChar(c);
  }

  int CodePageOfFont() const {
    auto found = fonts_.find(state_.font >= 0 ? state_.font : defaultFont_);
    if (found == fonts_.end() || !found->second.charSetGiven) return ansiCodePage_;
    switch (found->second.charSet) {
      case 128: return 932;
      // As neither 932 nor 1252, this page makes FlushBytes turn each byte into the character of
      // the same number.
      case 2: return 28591;  // symbol: the bytes as they are
      case 0:
      case 1: return ansiCodePage_;
      default: return ansiCodePage_;
    }
  }

  void FlushBytes() {
    if (bytes_.empty()) return;
    // One font decodes the whole run, which is why \f flushes before it changes the number.
    int page = CodePageOfFont();
    if (page == 932) {
      text_ += QString::fromStdString(Cp932ToUtf8(bytes_));
    } else {
      for (unsigned char b : bytes_) {
        // Byte 0x93, for example, is entry 19 of the table, U+201C.
        if (page == 1252 && b >= 0x80 && b < 0xA0) text_ += QChar(kWindows1252High[b - 0x80]);
        else text_ += QChar(char16_t(b));
      }
    }
    bytes_.clear();
  }

  CharacterFormat ResolvedChars() const {
    CharacterFormat f = state_.chars;
    // Looked up at each use. A number missing from the table leaves the face, character set and
    // pitch of state_.chars.
    auto found = fonts_.find(state_.font >= 0 ? state_.font : defaultFont_);
    if (found != fonts_.end()) {
      f.face = found->second.face;
      f.charSet = found->second.charSet;
      f.pitchAndFamily = BYTE(found->second.family | found->second.pitch);
    }
    return f;
  }

  void FlushText() {
    FlushBytes();
    if (text_.isEmpty()) return;
    // Control characters other than tab are not text of the document.
    QString clean;
    clean.reserve(text_.size());
    for (QChar c : text_) {
      if (c.unicode() >= 0x20 || c == '\t') clean += c;
    }
    text_.clear();
    if (clean.isEmpty()) return;
    // The run gets one format; the custom properties of ToQtFormat let CharacterFormatOf recover
    // it exactly.
    cursor_.insertText(clean, ToQtFormat(ResolvedChars()));
  }

  void FinishParagraph(bool more) {
    FlushText();
    // Set at the end because the paragraph's words may stand anywhere before its \par.
    cursor_.setBlockFormat(ToQtFormat(state_.paragraph));
    // Gives a paragraph without text its font and height.
    cursor_.setBlockCharFormat(ToQtFormat(ResolvedChars()));
    // \par does not reset formats, so the next block starts with the same ones. Text that ends in
    // \par therefore has an empty last paragraph.
    if (more) cursor_.insertBlock(ToQtFormat(state_.paragraph), ToQtFormat(ResolvedChars()));
  }

  std::string_view rtf_;
  CharacterFormat defaults_;
  QTextDocument* document_;
  QTextCursor cursor_;
  GroupState state_;
  std::vector<GroupState> stack_;
  bool finished_ = false;
  bool starred_ = false;
  std::string damage_;
  int skip_ = 0;
  std::string bytes_;
  QString text_;
  int defaultFont_ = 0;
  int ansiCodePage_ = 932;
  std::map<int, Font> fonts_;
  Font font_;
  int fontNumber_ = 0;
  bool fontPending_ = false;
  std::vector<std::optional<COLORREF>> colors_;
  BYTE red_ = 0, green_ = 0, blue_ = 0;
  bool colorGiven_ = false;
  RtfPicture picture_;
  int halfByte_ = -1;
  bool pictureForObject_ = false;
  QImage objectImage_;
  QSizeF objectSize_;
  RtfPicture objectPicture_;
};

}  // namespace

bool LooksLikeRtf(std::string_view data) {
  size_t first = data.find_first_not_of(" \t\r\n");
  // substr stops at the end of the data, so input shorter than the mark simply does not match.
  return first != std::string_view::npos && data.substr(first, 5) == "{\\rtf";
}

bool ReadRtf(std::string_view rtf, const CharacterFormat& defaults, QTextDocument* document, std::string* error) {
  size_t first = rtf.find_first_not_of(" \t\r\n");
  if (!LooksLikeRtf(rtf)) {
    if (error != nullptr) *error = "not RTF";
    return false;
  }
  bool undo = document->isUndoRedoEnabled();
  // The reader's many small insertions should leave no undo steps. The former setting is put back
  // on success and on failure alike.
  document->setUndoRedoEnabled(false);
  // LooksLikeRtf has returned true, so `first` is a real index here. The cursor starts at the
  // beginning of the document, which is not emptied beforehand.
  RtfReader reader(rtf.substr(first), defaults, document);
  reader.Read();
  // Cleared while undo is still off, so the half-read text cannot come back through it.
  if (!reader.Damage().empty()) document->clear();
  document->setUndoRedoEnabled(undo);
  if (!reader.Damage().empty()) {
    if (error != nullptr) *error = reader.Damage();
    return false;
  }
  return true;
}
