// The alarm settings dialog shows, checks and stores a setting and plays only files of the sound folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/files.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/alarm/alarm_dlg.h"
#include "schedule/tests/view/view_test_support.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/new_data_file.h"
#include "testsupport/recording_sound_output.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/wave_bytes.h"

namespace {

constexpr char kCaption[] = "ｱﾗｰﾑの設定";
constexpr char kRangeError[] = "0～60の整数を入力してください。";
constexpr char kUnsavedNotice[] = "新規ﾌｧｲﾙの場合、ﾌｧｲﾙを保存しないとｱﾗｰﾑが実行されません。";
// A name a shell would run a command from: it is only ever a file to the sound call.
const std::string kOddName = "$(touch PLANTED);x.WAV";

// Chooses a line of a drop-down list as a person does: the selection and its notification.
void Choose(HWND dialog, int control, const char* text) {
  HWND combo = GetDlgItem(dialog, control);
  // The search starts at the top (-1) and matches by prefix. CB_SELECTSTRING sends the parent no
  // CBN_SELCHANGE, so the next line sends it by hand; without it the dialog would not react to the
  // new choice.
  SendMessageA(combo, CB_SELECTSTRING, WPARAM(-1), LPARAM(text));
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(control, CBN_SELCHANGE), LPARAM(combo));
}

// Gives each test a new data file, a sound folder with three wave files and one text file, and a
// message box responder. The preferences point at that folder, so the dialog lists known names.
class AlarmDlgTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    folder_ = scratch_.path() + "/sounds";
    ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr));
    for (const std::string& name : {std::string("CHIME.WAV"), std::string("GONG.WAV"), kOddName})
      ASSERT_TRUE(WriteWholeFile(folder_ + "/" + name, MakeWaveBytes({})));
    // Lies beside the sounds to show that the list takes wave files only.
    ASSERT_TRUE(WriteWholeFile(folder_ + "/README.TXT", "not a sound"));
    auto* prefs = static_cast<AppPrefs*>(GetAppPrefsPtr());
    ASSERT_NE(prefs, nullptr);
    std::snprintf(prefs->soundFolder, sizeof prefs->soundFolder, "%s", folder_.c_str());
  }

  // Runs the dialog on `setting`; `act` runs inside it and the dialog is cancelled afterwards
  // when it is still open.
  INT_PTR Run(CAlarmSetting& setting, int units, std::function<void(HWND)> act) {
    // Set only after `act` has returned. An assertion that fails in the script leaves just the
    // lambda, so this flag is what tells Run that the dialog was never found.
    bool acted = false;
    // DoModal blocks until the dialog closes, so the work is queued beforehand. The second step
    // cancels a dialog that is still open, as after a refused OK, and lets DoModal return; after
    // an accepted OK it finds nothing to click.
    ModalScript script({[&] {
                          HWND d = FindDialog(kCaption);
                          ASSERT_NE(d, 0u);
                          act(d);
                          acted = true;
                        },
                        [&] {
                          if (HWND d = FindDialog(kCaption); d != 0 && IsWindowVisible(d)) ClickControl(d, IDCANCEL);
                        }});
    CAlarmDlg dialog(&setting, units, &host_->frame);
    INT_PTR result = dialog.DoModal();
    EXPECT_TRUE(acted);
    return result;
  }

  std::string folder_;
  std::unique_ptr<RecordingViewHost> host_ = std::make_unique<RecordingViewHost>(400, 300);
  // Collects the boxes of the whole test, so a test with several rounds has to remember where each
  // round began.
  ScriptedResponder boxes_;
};

TEST_F(AlarmDlgTest, TheSettingIsShownWithTheOfferedUnitsAndTheFoldersSounds) {
  struct Case {
    const char* what;
    BYTE on;
    BYTE unit;
    int16_t amount;
    std::string path;  // relative to the sound folder when it begins with no separator
    int units;
    int devices;
    bool checked;
    std::vector<std::string> unitLines;
    std::string unitShown;
    std::string amountShown;
    std::string soundShown;
    bool soundEnabled;
    bool testEnabled;
  };
  const std::vector<std::string> all = {"分", "時", "日"};
  // The unit and sound shown can differ from those set. With only days offered, 30 minutes appears
  // as 0 days, while 3 days keeps its 3. A sound missing from the folder, or a machine without a
  // sound device, shows " なし" and disables the test button.
  const Case cases[] = {
      {"alarm_settings", 1, kAlarmMinutes, 30, "GONG.WAV", kAlarmAllUnits, 1, true, all, "分", "30", "GONG.WAV", true, true},
      {"hours", 1, kAlarmHours, 2, "CHIME.WAV", kAlarmAllUnits, 1, true, all, "時", "2", "CHIME.WAV", true, true},
      {"minutes for a period", 1, kAlarmMinutes, 30, "", kAlarmDaysOnly, 1, true, {"日"}, "日", "0", " なし", true, false},
      {"days for a period", 0, kAlarmDays, 3, "", kAlarmDaysOnly, 1, false, {"日"}, "日", "3", " なし", true, false},
      {"a sound no longer there", 1, kAlarmDays, 1, "/elsewhere/LOST.WAV", kAlarmAllUnits, 1, true, all, "日", "1",
       " なし", true, false},
      {"alarm_settings_no_device", 1, kAlarmMinutes, 5, "GONG.WAV", kAlarmAllUnits, 0, true, all, "分", "5", " なし",
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stands before the dialog is opened, so the dialog meets this case's number of devices.
    RecordingSoundOutput output(c.devices);
    CAlarmSetting setting;
    // "GONG.WAV" becomes the sound folder, a backslash and the name, while "/elsewhere/LOST.WAV"
    // and the empty path stay as they are.
    const std::string path = c.path.empty() || c.path[0] == '/' ? c.path : folder_ + "\\" + c.path;
    setting.Set(c.on, c.unit, c.amount, path.c_str());
    std::vector<std::string> sounds;
    bool checked = false, soundEnabled = false, testEnabled = false;
    std::string unitShown, amountShown, soundShown;
    std::vector<std::string> unitLines;
    // `act` only looks and never clicks, so the script's second step closes the dialog and the
    // result is IDCANCEL.
    EXPECT_EQ(Run(setting, c.units,
                  [&](HWND d) {
                    std::string name = c.what;
                    std::replace(name.begin(), name.end(), ' ', '_');
                    // The snapshot name gets the prefix "alarm_" unless the case already has it:
                    // "minutes for a period" gives "alarm_minutes_for_a_period", and
                    // "alarm_settings" stays.
                    SnapshotWindow(d, name.rfind("alarm_", 0) == 0 ? name : "alarm_" + name);
                    checked = IsDlgButtonChecked(d, IDC_ALARM_ON) == BST_CHECKED;
                    unitLines = ComboLines(d, IDC_ALARM_UNIT);
                    unitShown = ChosenLine(d, IDC_ALARM_UNIT);
                    amountShown = ControlText(d, IDC_ALARM_AMOUNT);
                    sounds = ComboLines(d, IDC_ALARM_SOUND);
                    soundShown = ChosenLine(d, IDC_ALARM_SOUND);
                    soundEnabled = IsWindowEnabled(GetDlgItem(d, IDC_ALARM_SOUND));
                    testEnabled = IsWindowEnabled(GetDlgItem(d, IDC_ALARM_TEST));
                  }),
              IDCANCEL);
    EXPECT_EQ(checked, c.checked);
    EXPECT_EQ(unitLines, c.unitLines);
    EXPECT_EQ(unitShown, c.unitShown);
    EXPECT_EQ(amountShown, c.amountShown);
    EXPECT_EQ(soundShown, c.soundShown);
    EXPECT_EQ(soundEnabled, c.soundEnabled);
    EXPECT_EQ(testEnabled, c.testEnabled);
    // Must stop the test here, since the first line is read and skipped below.
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds[0], " なし");
    std::vector<std::string> files(sounds.begin() + 1, sounds.end());
    // The order in which the folder lists its files is not fixed, so the names are sorted; "$"
    // sorts before the letters and puts the odd name first.
    std::sort(files.begin(), files.end());
    if (c.devices > 0) {
      EXPECT_EQ(files, (std::vector<std::string>{kOddName, "CHIME.WAV", "GONG.WAV"}));
    } else {
      EXPECT_TRUE(files.empty());
    }
    // Cancel leaves the caller's setting as it was.
    EXPECT_EQ(std::string(setting.GetSoundPath()), path);
    // The dialog may show another amount, such as 0 for the 30 minutes of a period, but that must
    // not reach the setting.
    EXPECT_EQ(setting.GetAmount(), c.amount);
  }
  EXPECT_TRUE(boxes_.asked().empty());
}

TEST_F(AlarmDlgTest, OkStoresWhatIsShownAndRefusesAmountsOutsideTheRange) {
  RecordingSoundOutput output;
  struct Case {
    const char* what;
    bool on;
    std::string amount;
    const char* unit;
    const char* sound;
    bool refused;
    BYTE storedUnit;
    std::string storedPath;  // relative to the sound folder
  };
  // 60 is the upper end and 61 the first amount beyond it; 0 is accepted as the lower end. In the
  // refused cases the stored unit and path are never compared.
  const Case cases[] = {
      {"45 hours with a gong", true, "45", "時", "GONG.WAV", false, kAlarmHours, "GONG.WAV"},
      {"60 days without sound", true, "60", "日", " なし", false, kAlarmDays, ""},
      {"off, 0 minutes", false, "0", "分", "CHIME.WAV", false, kAlarmMinutes, "CHIME.WAV"},
      {"61", true, "61", "分", "CHIME.WAV", true, 0, ""},
      {"empty", true, "", "分", "CHIME.WAV", true, 0, ""},
      {"not a number", true, "ab", "分", "CHIME.WAV", true, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CAlarmSetting setting;
    // No case types 10, so finding 10 afterwards proves that a refused OK stored nothing.
    setting.Set(0, kAlarmMinutes, 10, "");
    // The responder keeps the boxes of earlier cases; only those from this index on belong to the
    // present one.
    const size_t asked = boxes_.asked().size();
    bool stillOpen = false;
    HWND focusAfter = 0, amountEdit = 0;
    INT_PTR result = Run(setting, kAlarmAllUnits, [&](HWND d) {
      CheckDlgButton(d, IDC_ALARM_ON, c.on ? BST_CHECKED : BST_UNCHECKED);
      TypeInto(d, IDC_ALARM_AMOUNT, c.amount);
      Choose(d, IDC_ALARM_UNIT, c.unit);
      Choose(d, IDC_ALARM_SOUND, c.sound);
      ClickControl(d, IDOK);
      // Visibility and focus are read inside the dialog, directly after OK, because the next
      // script step cancels a refused dialog and the evidence would be gone.
      stillOpen = IsWindowVisible(d);
      focusAfter = GetFocus();
      amountEdit = GetDlgItem(d, IDC_ALARM_AMOUNT);
    });
    std::vector<std::string> texts;
    for (size_t i = asked; i < boxes_.asked().size(); ++i) texts.push_back(boxes_.asked()[i].text);
    if (c.refused) {
      // The refusal itself returns nothing: IDCANCEL comes from the script closing the dialog that
      // stayed open.
      EXPECT_EQ(result, IDCANCEL);
      EXPECT_TRUE(stillOpen);
      // The focus is back in the amount box, so the person can correct the number at once.
      EXPECT_EQ(focusAfter, amountEdit);
      EXPECT_EQ(texts, std::vector<std::string>{kRangeError});
      EXPECT_EQ(boxes_.asked().back().caption, "エラー");
      EXPECT_EQ(setting.GetAmount(), 10);
      continue;
    }
    EXPECT_EQ(result, IDOK);
    // The data file of the test was never saved: an alarm that is on cannot fire yet.
    EXPECT_EQ(texts, c.on ? std::vector<std::string>{kUnsavedNotice} : std::vector<std::string>{});
    EXPECT_EQ(setting.IsOn(), c.on ? 1 : 0);
    EXPECT_EQ(setting.GetUnit(), c.storedUnit);
    // Compared as text with what was typed, so "45" has to come back as exactly 45.
    EXPECT_EQ(std::to_string(setting.GetAmount()), c.amount);
    EXPECT_EQ(std::string(setting.GetSoundPath()), c.storedPath.empty() ? "" : folder_ + "\\" + c.storedPath);
  }
}

TEST_F(AlarmDlgTest, AfterTheFileIsSavedTheAlarmNeedsNoNotice) {
  // The only difference from the accepted cases above that matters for the notice: the data file
  // now exists as a saved file.
  Save();
  CAlarmSetting setting;
  EXPECT_EQ(Run(setting, kAlarmAllUnits,
                [&](HWND d) {
                  CheckDlgButton(d, IDC_ALARM_ON, BST_CHECKED);
                  TypeInto(d, IDC_ALARM_AMOUNT, "15");
                  ClickControl(d, IDOK);
                }),
            IDOK);
  EXPECT_TRUE(boxes_.asked().empty());
  EXPECT_EQ(setting.IsOn(), 1);
  EXPECT_EQ(setting.GetAmount(), 15);
}

TEST_F(AlarmDlgTest, TheTestButtonPlaysTheChosenFileAndNothingElse) {
  RecordingSoundOutput output;
  CAlarmSetting setting;
  // Starts as true, so the check below also fails when the script never reaches the line that sets
  // it.
  bool testEnabledForNone = true;
  Run(setting, kAlarmAllUnits, [&](HWND d) {
    Choose(d, IDC_ALARM_SOUND, " なし");
    testEnabledForNone = IsWindowEnabled(GetDlgItem(d, IDC_ALARM_TEST));
    Choose(d, IDC_ALARM_SOUND, kOddName.c_str());
    // A failure here leaves only the lambda; the click is then skipped and the count of started
    // sounds fails as well.
    ASSERT_TRUE(IsWindowEnabled(GetDlgItem(d, IDC_ALARM_TEST)));
    ClickControl(d, IDC_ALARM_TEST);
  });
  EXPECT_FALSE(testEnabledForNone);
  // Exactly one sound: choosing a line plays nothing, only the click on the test button does. The
  // assertion also guards the index on the next line.
  ASSERT_EQ(output.started().size(), 1u);
  // The trial plays once; a looping sound would go on after the click.
  EXPECT_FALSE(output.started()[0].loop);
  // Had the name gone through a shell, its touch command would have created PLANTED. The file
  // could land in the scratch folder or the current directory, so both are looked at.
  EXPECT_EQ(GetFileAttributesA((scratch_.path() + "/PLANTED").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesA("PLANTED"), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
