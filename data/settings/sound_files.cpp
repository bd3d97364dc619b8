/*
 * Translates a sound-file name between its voice variants and fills in default sets of sound
 * names. ChangeVoiceFile walks VoiceFileTable from the top, accepts a name found in any of a row's
 * three columns, and copies the column that ColumnOfKind picks for the wanted voice.
 * DefaultVoiceFile copies one row of DefaultVoiceSets into fixed 32-byte slots. Both tables are
 * constant, so the functions share no changing state and can be called in any order.
 */
#include "data/settings/sound_files.h"

#include <cstring>

#include "platform/base/string_functions.h"

// Rows can share a "B" name while their "F" names differ, so row order matters: "BASA1.WAV" stands
// in the rows of FASA1, FASA2 and FASA3, and a search for it finds only the first. Converting
// FASA2.WAV to kind 1 and back to kind 3 therefore gives FASA1.WAV. A name may have at most 13
// characters to fit its field with the terminator. kVoiceFileRows must change with the rows: too
// many rows do not compile, and too few leave zeroed rows at the end, which read as end rows.
const VoiceFileRow VoiceFileTable[kVoiceFileRows + 1] = {
    {{"FGAN1.WAV", "BGAN1.WAV", "BGAN1.WAV"}},
    {{"FSEI1.WAV", "BSEI1.WAV", "BSEI1.WAV"}},
    {{"FKEN1.WAV", "BKEN1.WAV", "BKEN1.WAV"}},
    {{"FSHUN1.WAV", "BSHUN1.WAV", "BSHUN1.WAV"}},
    {{"FMIDO1.WAV", "BMIDO1.WAV", "BMIDO1.WAV"}},
    {{"FKENP1.WAV", "BKENP1.WAV", "BKENP1.WAV"}},
    {{"FKOKU1.WAV", "BKOKU1.WAV", "BKOKU1.WAV"}},
    {{"FKODO1.WAV", "BKODO1.WAV", "BKODO1.WAV"}},
    {{"FUMI1.WAV", "BUMI1.WAV", "BUMI1.WAV"}},
    {{"FSHUU1.WAV", "BSHUU1.WAV", "BSHUU1.WAV"}},
    {{"FKEIR1.WAV", "BKEIR1.WAV", "BKEIR1.WAV"}},
    {{"FTAIK1.WAV", "BTAIK1.WAV", "BTAIK1.WAV"}},
    {{"FBUNK1.WAV", "BBUNK1.WAV", "BBUNK1.WAV"}},
    {{"FKINRO1.WAV", "BKINRO1.WAV", "BKINRO1.WAV"}},
    {{"FTENNO1.WAV", "BTENNO1.WAV", "BTENNO1.WAV"}},
    {{"FUSO1.WAV", "BUSO1.WAV", "BUSO1.WAV"}},
    {{"FBAREN1.WAV", "BBAREN1.WAV", "BBAREN1.WAV"}},
    {{"FWHOW1.WAV", "BWHOW1.WAV", "BWHOW1.WAV"}},
    {{"FHINA1.WAV", "BHINA1.WAV", "BHINA1.WAV"}},
    {{"FTANAB1.WAV", "BTANAB1.WAV", "BTANAB1.WAV"}},
    {{"FCHICHI1.WAV", "BCHICHI1.WAV", "BCHICHI1.WAV"}},
    {{"FHAHA1.WAV", "BHAHA1.WAV", "BHAHA1.WAV"}},
    {{"FASA1.WAV", "BASA1.WAV", "BASA1.WAV"}},
    {{"FASA2.WAV", "BASA1.WAV", "BASA1.WAV"}},
    {{"FASA3.WAV", "BASA1.WAV", "BASA1.WAV"}},
    {{"FHIRU1.WAV", "BHIRU1.WAV", "BHIRU1.WAV"}},
    {{"FHIRU2.WAV", "BHIRU1.WAV", "BHIRU1.WAV"}},
    {{"FHIRU3.WAV", "BHIRU1.WAV", "BHIRU1.WAV"}},
    {{"FYORU1.WAV", "BYORU1.WAV", "BYORU1.WAV"}},
    {{"FYORU2.WAV", "BYORU1.WAV", "BYORU1.WAV"}},
    {{"FYORU3.WAV", "BYORU1.WAV", "BYORU1.WAV"}},
    {{"FSUSER1.WAV", "BSUSER1.WAV", "BSUSER1.WAV"}},
    {{"FSXMAS1.WAV", "BSXMAS1.WAV", "BSXMAS1.WAV"}},
    {{"FSGANTA1.WAV", "BSGANTA1.WAV", "BSGANTA1.WAV"}},
    {{"FSOMIS1.WAV", "BSOMIS1.WAV", "BSOMIS1.WAV"}},
    {{"FS0001.WAV", "BS0001.WAV", "BS0001.WAV"}},
    {{"FS0002.WAV", "BS0002.WAV", "BS0002.WAV"}},
    {{"FS0003.WAV", "BS0002.WAV", "BS0002.WAV"}},
    {{"FS0004.WAV", "BS0002.WAV", "BS0002.WAV"}},
    {{"FE0001.WAV", "BE0001.WAV", "BE0001.WAV"}},
    {{"FE0002.WAV", "BE0002.WAV", "BE0002.WAV"}},
    {{"FE0003.WAV", "BE0002.WAV", "BE0002.WAV"}},
    {{"FE0004.WAV", "BE0002.WAV", "BE0002.WAV"}},
    {{"FE0005.WAV", "BE0002.WAV", "BE0002.WAV"}},
    {{"FPINP1.WAV", "BPINP1.WAV", "BPINP1.WAV"}},
    {{"FT15.WAV", "BT15.WAV", "BT15.WAV"}},
    {{"FT30.WAV", "BT30.WAV", "BT30.WAV"}},
    {{"FT45.WAV", "BT45.WAV", "BT45.WAV"}},
    {{"FTTIM1.WAV", "BTTIM1.WAV", "BTTIM1.WAV"}},
    {{"FALAR1.WAV", "BALAR1.WAV", "BALAR1.WAV"}},
    {{"FALAR2.WAV", "BALAR1.WAV", "BALAR1.WAV"}},
    {{"FALAR3.WAV", "BALAR1.WAV", "BALAR1.WAV"}},
    {{"FALAR4.WAV", "BALAR1.WAV", "BALAR1.WAV"}},
    {{"FKAIG1.WAV", "BKAIG1.WAV", "BKAIG1.WAV"}},
    {{"FKAIG2.WAV", "BKAIG1.WAV", "BKAIG1.WAV"}},
    {{"FKAIG3.WAV", "BKAIG1.WAV", "BKAIG1.WAV"}},
    {{"FSHUC1.WAV", "BSHUC1.WAV", "BSHUC1.WAV"}},
    {{"FSHUC2.WAV", "BSHUC1.WAV", "BSHUC1.WAV"}},
    {{"FSHUC3.WAV", "BSHUC1.WAV", "BSHUC1.WAV"}},
    {{"FSHUP1.WAV", "BSHUP1.WAV", "BSHUC1.WAV"}},
    {{"FTOUC1.WAV", "BTOUC1.WAV", "BTOUC1.WAV"}},
    {{"FAPO1.WAV", "BAPO1.WAV", "BAPO1.WAV"}},
    {{"FAPO2.WAV", "BAPO2.WAV", "BAPO2.WAV"}},
    {{"FAPO3.WAV", "BAPO2.WAV", "BAPO2.WAV"}},
    {{"FYAKUS1.WAV", "BYAKUS1.WAV", "BYAKUS1.WAV"}},
    {{"FYAKUS2.WAV", "BYAKUS1.WAV", "BYAKUS1.WAV"}},
    {{"FMACHI1.WAV", "BMACHI1.WAV", "BMACHI1.WAV"}},
    {{"FMACHI2.WAV", "BMACHI1.WAV", "BMACHI1.WAV"}},
    {{"FTEL1.WAV", "BTEL1.WAV", "BTEL1.WAV"}},
    {{"FTEL2.WAV", "BTEL1.WAV", "BTEL1.WAV"}},
    {{"FYASU1.WAV", "BYASU1.WAV", "BYASU1.WAV"}},
    {{"FYASU2.WAV", "BYASU1.WAV", "BYASU1.WAV"}},
    {{"FKENS1.WAV", "BKENS1.WAV", "BKENS1.WAV"}},
    {{"FKENS2.WAV", "BKENS1.WAV", "BKENS1.WAV"}},
    {{"FREPO1.WAV", "BREPO1.WAV", "BREPO1.WAV"}},
    {{"FPRO1.WAV", "BPRO1.WAV", "BPRO1.WAV"}},
    {{"FPRO2.WAV", "BPRO1.WAV", "BPRO1.WAV"}},
    {{"FMEET1.WAV", "BMEET1.WAV", "BMEET1.WAV"}},
    {{"FMEET2.WAV", "BMEET1.WAV", "BMEET1.WAV"}},
    {{"FTENJ1.WAV", "BTENJ1.WAV", "BTENJ1.WAV"}},
    {{"FTENJ2.WAV", "BTENJ1.WAV", "BTENJ1.WAV"}},
    {{"FKYAK1.WAV", "BKYAK1.WAV", "BKYAK1.WAV"}},
    {{"FKYAK2.WAV", "BKYAK1.WAV", "BKYAK1.WAV"}},
    {{"FFORO1.WAV", "BFORO1.WAV", "BFORO1.WAV"}},
    {{"FFORO2.WAV", "BFORO1.WAV", "BFORO1.WAV"}},
    {{"FTORA1.WAV", "BTORA1.WAV", "BTORA1.WAV"}},
    {{"FTORA2.WAV", "BTORA1.WAV", "BTORA1.WAV"}},
    {{"FENKA1.WAV", "BENKA1.WAV", "BENKA1.WAV"}},
    {{"FENKA2.WAV", "BENKA1.WAV", "BENKA1.WAV"}},
    {{"FSETA1.WAV", "BSETA1.WAV", "BSETA1.WAV"}},
    {{"FJUKU1.WAV", "BJUKU1.WAV", "BSETA1.WAV"}},
    {{"FEIGO1.WAV", "", ""}},
    {{"FSHOKU1.WAV", "BSHOKU1.WAV", "BSHOKU1.WAV"}},
    {{"FSHOKU2.WAV", "BSHOKU1.WAV", "BSHOKU1.WAV"}},
    {{"FFITN1.WAV", "BFITN1.WAV", "BFITN1.WAV"}},
    {{"FSWIM1.WAV", "BSWIM1.WAV", "BSWIM1.WAV"}},
    {{"FKEIEI1.WAV", "BKEIEI1.WAV", "BKEIEI1.WAV"}},
    {{"FF101.WAV", "BF101.WAV", "BF101.WAV"}},
    {{"FTV01.WAV", "BTV01.WAV", "BTV01.WAV"}},
    {{"FBKARE1.WAV", "BBKARE1.WAV", "BBKARE1.WAV"}},
    {{"FBKANO1.WAV", "", ""}},
    {{"FBOKU1.WAV", "BBOKU1.WAV", "BBOKU1.WAV"}},
    {{"FBDAN1.WAV", "BBDAN1.WAV", "BBDAN1.WAV"}},
    {{"FBKODO1.WAV", "BBKODO1.WAV", "BBKODO1.WAV"}},
    {{"FTANJ1.WAV", "BTANJ1.WAV", "BTANJ1.WAV"}},
    {{"FTANJ2.WAV", "BTANJ1.WAV", "BTANJ1.WAV"}},
    {{"FRYOK1.WAV", "BRYOK1.WAV", "BRYOK1.WAV"}},
    {{"FRYOK2.WAV", "BRYOK1.WAV", "BRYOK1.WAV"}},
    {{"FKYU1.WAV", "BKYU1.WAV", "BKYU1.WAV"}},
    {{"FKYU2.WAV", "BKYU1.WAV", "BKYU1.WAV"}},
    {{"FDAIK1.WAV", "BDAIK1.WAV", "BDAIK1.WAV"}},
    {{"FTEST1.WAV", "BTEST1.WAV", "BTEST1.WAV"}},
    {{"FSHIA1.WAV", "BSHIA1.WAV", "BSHIA1.WAV"}},
    {{"FKINEN1.WAV", "BKINEN1.WAV", "BKINEN1.WAV"}},
    {{"FKKINE1.WAV", "BKKINE1.WAV", "BKKINE1.WAV"}},
    {{"FKKINE2.WAV", "BKKINE1.WAV", "BKKINE1.WAV"}},
    {{"FGOLF1.WAV", "BGOLF1.WAV", "BGOLF1.WAV"}},
    {{"FTENN1.WAV", "BTENN1.WAV", "BTENN1.WAV"}},
    {{"FCONP1.WAV", "BCONP1.WAV", "BCONP1.WAV"}},
    {{"FUCHIA1.WAV", "BUCHIA1.WAV", "BUCHIA1.WAV"}},
    {{"FKIKO1.WAV", "BKIKO1.WAV", "BKIKO1.WAV"}},
    {{"FNYUG1.WAV", "BNYUG1.WAV", "BNYUG1.WAV"}},
    {{"FKEKKO1.WAV", "BKEKKO1.WAV", "BKEKKO1.WAV"}},
    {{"FSOTU1.WAV", "BSOTU1.WAV", "BSOTU1.WAV"}},
    {{"FNOUH1.WAV", "BNOUH1.WAV", "BNOUH1.WAV"}},
    {{"FHASO1.WAV", "BHASO1.WAV", "BHASO1.WAV"}},
    {{"FHATU1.WAV", "BHATU1.WAV", "BHATU1.WAV"}},
    {{"FKURIS1.WAV", "BKURIS1.WAV", "BKURIS1.WAV"}},
    {{"FIBU1.WAV", "BIBU1.WAV", "BIBU1.WAV"}},
    {{"FHARU1.WAV", "BHARU1.WAV", "BHARU1.WAV"}},
    {{"FNATU1.WAV", "BNATU1.WAV", "BNATU1.WAV"}},
    {{"FFUYU1.WAV", "BFUYU1.WAV", "BFUYU1.WAV"}},
    {{"FDATE1.WAV", "BDATE1.WAV", "BDATE1.WAV"}},
    {{"FDATE2.WAV", "BDATE1.WAV", "BDATE1.WAV"}},
    {{"FKURUM1.WAV", "BKURUM1.WAV", "BKURUM1.WAV"}},
    {{"FDORAI1.WAV", "BDORAOI1.WAV", "BDORAOI1.WAV"}},
    {{"FKYAN1.WAV", "BKYAN1.WAV", "BKYAN1.WAV"}},
    {{"FIDA1.WAV", "BIDA1.WAV", "BIDA1.WAV"}},
    {{"FDOCT1.WAV", "BDOCT1.WAV", "BDOCT1.WAV"}},
    {{"FYOBOU1.WAV", "BYOBOU1.WAV", "BYOBOU1.WAV"}},
    {{"FKENKO1.WAV", "BKENKO1.WAV", "BKENKO1.WAV"}},
    {{"FUMI1.WAV", "BUMI1.WAV", "BUMI1.WAV"}},
    {{"FSCHOL1.WAV", "BSCHOL1.WAV", "BSCHOL1.WAV"}},
    {{"FFREEB1.WAV", "BFREEB1.WAV", "BFREEB1.WAV"}},
    {{"FKYURY1.WAV", "BKYURY1.WAV", "BKYURY1.WAV"}},
    {{"FBONAS1.WAV", "BBONAS1.WAV", "BBONAS1.WAV"}},
    {{"FUNDO1.WAV", "BUNDO1.WAV", "BUNDO1.WAV"}},
    {{"FENSOK1.WAV", "BENSOK1.WAV", "BENSOK1.WAV"}},
    {{"FSKI1.WAV", "BSKI1.WAV", "BSKI1.WAV"}},
    {{"FIBENT1.WAV", "BIBENT1.WAV", "BIBENT1.WAV"}},
    {{"FSPORT1.WAV", "BSPORT1.WAV", "BSPORT1.WAV"}},
    {{"FYOTEI1.WAV", "BYOTEI1.WAV", "BYOTEI1.WAV"}},
    {{"FEIGA1.WAV", "BEIGA1.WAV", "BEIGA1.WAV"}},
    {{"FMATUR1.WAV", "BMATUR1.WAV", "BMATUR1.WAV"}},
    {{"FGAKUS1.WAV", "BGAKUS1.WAV", "BGAKUS1.WAV"}},
    {{"FWS01.WAV", "BWS01.WAV", "BWS01.WAV"}},
    {{"FWS02.WAV", "BWS01.WAV", "BWS01.WAV"}},
    {{"FWE01.WAV", "BWE01.WAV", "BWE01.WAV"}},
    {{"FWE02.WAV", "BWE02.WAV", "BWE02.WAV"}},
    {{"FWER1.WAV", "BWER1.WAV", "BWER1.WAV"}},
    {{"FWAS1.WAV", "BWAS1.WAV", "BWAS1.WAV"}},
    {{"FWAE1.WAV", "", ""}},
    {{"FWSER1.WAV", "BWSER1.WAV", "BWSER1.WAV"}},
    {{"FWSER2.WAV", "BWSER1.WAV", "BWSER1.WAV"}},
    {{"FWMK1.WAV", "BWMK1.WAV", "BWMK1.WAV"}},
    {{"FWMK2.WAV", "BWMK1.WAV", "BWMK1.WAV"}},
    {{"FWMJ1.WAV", "BWMJ1.WAV", "BWMJ1.WAV"}},
    {{"FWMT1.WAV", "BWMT1.WAV", "BWMT1.WAV"}},
    {{"FWM01.WAV", "BWM01.WAV", "BWM01.WAV"}},
    {{"BWMP1.WAV", "BWMP1.WAV", "BWMP1.WAV"}},
    {{"FWIK1.WAV", "BWIK1.WAV", "BWIK1.WAV"}},
    {{"FWIK2.WAV", "BWIK2.WAV", "BWIK2.WAV"}},
    {{"FWKK01.WAV", "BWKK01.WAV", "BWKK01.WAV"}},
    {{"FWSS01.WAV", "BWSS01.WAV", "BWSS01.WAV"}},
    {{"FWSK1.WAV", "BWSK1.WAV", "BWSK1.WAV"}},
    {{"FWSS1.WAV", "BWSS1.WAV", "BWSS1.WAV"}},
    {{"FWMA1.WAV", "BWMA1.WAV", "BWMA1.WAV"}},
    {{"FWMA2.WAV", "BWMA2.WAV", "BWMA2.WAV"}},
    {{"FWGOMI1.WAV", "BWGOMI1.WAV", "BWGOMI1.WAV"}},
    {{"", "", ""}},
};

// Sets 0 and 1 use one name for slots 0 to 6 and another for slot 7. Sets 2 and 3 name the same
// eight sounds in the "B" and the "F" variant, slot by slot, so ChangeVoiceFile with kind 3 turns
// each name of set 2 into its partner in set 3. The NSTART and NEND names have no row in
// VoiceFileTable and have no variants. A name must stay below 32 characters to fit a slot of
// DefaultVoiceFile.
const char* const DefaultVoiceSets[kVoiceSetCount][kVoiceSetNames] = {
    {"NSTART1.WAV", "NSTART1.WAV", "NSTART1.WAV", "NSTART1.WAV", "NSTART1.WAV", "NSTART1.WAV",
     "NSTART1.WAV", "NEND1.WAV"},
    {"NSTART2.WAV", "NSTART2.WAV", "NSTART2.WAV", "NSTART2.WAV", "NSTART2.WAV", "NSTART2.WAV",
     "NSTART2.WAV", "NEND2.WAV"},
    {"BASA1.WAV", "BHIRU1.WAV", "BYORU1.WAV", "BSUSER1.WAV", "BSOMIS1.WAV", "BSGANTA1.WAV",
     "BSXMAS1.WAV", "BE0001.WAV"},
    {"FASA1.WAV", "FHIRU1.WAV", "FYORU1.WAV", "FSUSER1.WAV", "FSOMIS1.WAV", "FSGANTA1.WAV",
     "FSXMAS1.WAV", "FE0001.WAV"},
};

namespace {

// Taken from the field itself, so the cut in ChangeVoiceFile follows any change to the width of
// the row's names.
constexpr int kNameSize = sizeof VoiceFileRow::names[0];

// Both names have to be empty to end the table. A sound without "B" variants, such as FEIGO1.WAV,
// still has its first name and does not stop the search; a row holding only a third name would.
bool IsEndRow(const VoiceFileRow& row) {
  return row.names[0][0] == '\0' && row.names[1][0] == '\0';
}

// An empty field is a voice without the sound, never a match: an empty name would otherwise
// pick the row of a sound that one voice lacks.
bool Matches(const char* field, const char* name) {
  // With empty fields ruled out, an empty sound name matches no row either. lstrcmpiA ignores
  // case, so "fasa1.wav" finds "FASA1.WAV".
  return field[0] != '\0' && lstrcmpiA(field, name) == 0;
}

int ColumnOfKind(int16_t voiceKind) {
  if (voiceKind == 3) return 0;
  if (voiceKind == 0 || voiceKind == 1) return 2;
  return 1;
}

}  // namespace

// For example "FHIRU3.WAV" with kind 1 matches column 0 of its row and yields column 2,
// "BHIRU1.WAV". A result of 1 does not promise a usable name: "FEIGO1.WAV" with kind 1 returns 1
// and an empty fileName, so a caller that needs a file has to test the text as well.
int ChangeVoiceFile(const char* soundName, char* fileName, int16_t voiceKind) {
  if (soundName == nullptr || fileName == nullptr) return 0;
  // The buffer is only known to hold a name of the table.
  lstrcpynA(fileName, soundName, kNameSize);
  // Apart from a match, only the end row stops this loop, so it has to stay in the table, and a
  // row placed after it would not be reached.
  for (const VoiceFileRow* row = VoiceFileTable; !IsEndRow(*row); ++row) {
    const auto& names = row->names;
    // All three columns are tested because the voice that soundName comes from is not passed in;
    // one call thus converts from any voice to any other. The full soundName is compared, not the
    // copy that may have been cut.
    if (Matches(names[0], soundName) || Matches(names[1], soundName) ||
        Matches(names[2], soundName)) {
      // Replaces the copy made before the loop. A table name with its terminator takes at most 14
      // bytes, the size the caller has to provide.
      std::strcpy(fileName, names[ColumnOfKind(voiceKind)]);
      return 1;
    }
  }
  // fileName still holds the copy made before the loop, so a name outside the table, such as
  // "NEND1.WAV", passes through unchanged.
  return 0;
}

// The caller's buffer needs 8 * 32 = 256 bytes, since each slot is written over its full width.
int DefaultVoiceFile(int16_t set, char* fileNames) {
  // The set number is signed, so both ends are checked before it is used as an index.
  if (fileNames == nullptr || set < 0 || set >= kVoiceSetCount) return 0;
  for (int slot = 0; slot < kVoiceSetNames; ++slot) {
    // Slot 3 starts at 3 * 32 = 96, for example; with set 2 it receives "BSUSER1.WAV".
    char* name = fileNames + slot * kVoiceSetNameSize;
    // Clearing the whole slot leaves zeros behind the terminator, so no bytes of an earlier,
    // longer name remain in the block.
    std::memset(name, 0, kVoiceSetNameSize);
    std::strcpy(name, DefaultVoiceSets[set][slot]);
  }
  return 1;
}
