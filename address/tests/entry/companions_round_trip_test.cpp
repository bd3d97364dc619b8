// An address entered with everything the entry dialog's companion pages hold (six joint names
// with birthdays, year marks and a log, a picture from a file), saved, and the data file read
// by a program of its own and opened again after the library ended: the records are equal byte
// for byte, and the change dialog shows it all.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "address/data/address_book.h"
#include "address/data/tests/loaded_addresses.h"
#include "address/entry/companion_ids.h"
#include "address/entry/entry_ids.h"
#include "address/tests/entry/entry_dialog_fixture.h"
#include "data/core/record_type_numbers.h"
#include "data/library_frame.h"
#include "data/store/data_file_ops.h"
#include "platform/ui/list_view_messages.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/child_process.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/file_dialog_answers.h"
#include "testsupport/modal_script.h"
#include "testsupport/stored_addresses.h"
#include "util/list_ctrl_ex.h"
#include "util/records/history_record.h"
#include "util/tests/picture_samples.h"

namespace {

class CompanionsRoundTripTest : public AddressEntryTest {
 protected:
  static void InDialog(const char* caption, const std::function<void(HWND)>& steps, const std::function<void()>& open) {
    ModalScript script({[&] {
      HWND dialog = FindDialog(caption);
      ASSERT_NE(dialog, HWND(0)) << caption;
      steps(dialog);
    }});
    open();
    EXPECT_TRUE(script.Done()) << caption;
  }
  static std::vector<std::string> Cells(HWND page, UINT list, int columns) {
    HWND control = ::GetDlgItem(page, int(list));
    std::vector<std::string> rows;
    for (int i = 0; i < int(::SendMessageA(control, LVM_GETITEMCOUNT, 0, 0)); ++i) {
      std::string row;
      for (int c = 0; c < columns; ++c) row += (c != 0 ? "|" : "") + ListCellText(control, i, c, 64);
      rows.push_back(row);
    }
    return rows;
  }
  FileDialogAnswers files_;
};

TEST_F(CompanionsRoundTripTest, EverythingEnteredIsStoredReadByAnotherProgramAndShownAgain) {
  const char* names[6] = {"花子", "一郎", "次郎", "桜", "梅", "翁"};
  const char* birthdays[6] = {"1970.5.3", "1995.6.10", "2000.6.11", "2010.1.1", "1926.12.25", "1860.3.3"};
  const std::string picture = scratch_.Path("photo.jpg");
  ASSERT_TRUE(WriteWholeFile(picture, SamplePicture("jpg", 80, 60)));
  std::vector<std::string> jointRows, logRows;
  CAdrsEntryDlg dialog;
  Run(dialog, [&](CAdrsEntryDlg& d) {
    Type(d, IDC_NAME_EDIT, "山田太郎");
    ShowTab(d, 2);
    for (int i = 0; i < 6; ++i)
      InDialog("連名の設定", [&](HWND joint) {
        TypeInto(joint, IDC_JOINT_NAME, names[i]);
        TypeInto(joint, IDC_JOINT_BIRTHDAY, birthdays[i]);
        ::SetDlgItemTextA(joint, IDC_JOINT_RELATION, i == 0 ? "妻" : "孫");
        if (i % 2 == 0) ClickControl(joint, IDC_JOINT_PRINTED);
        ClickControl(joint, IDOK);
      }, [&] { Click(d.JointNamesPage(), IDC_JOINT_ADD); });
    Click(d.JointNamesPage(), IDC_JOINT_PRINT_ALL);
    jointRows = Cells(d.JointNamesPage().m_hWnd, IDC_JOINT_LIST, 6);
    ShowTab(d, 3);
    Click(d.HistoryPage(), int(kMarkButtons[0][2]));
    Click(d.HistoryPage(), int(kMarkButtons[3][5]));
    for (const char* item : {"入社祝", "香典"})
      InDialog("慶弔記録の入力", [&](HWND log) {
        TypeInto(log, IDC_LOG_ITEM, item);
        TypeInto(log, IDC_LOG_DATE, "2024.4.1");
        ClickControl(log, IDC_LOG_ADD);
      }, [&] {
        NMHDR click{::GetDlgItem(d.HistoryPage().m_hWnd, IDC_LOG_LIST), IDC_LOG_LIST, NM_DBLCLK};
        d.HistoryPage().SendMessage(WM_NOTIFY, IDC_LOG_LIST, LPARAM(&click));
      });
    logRows = Cells(d.HistoryPage().m_hWnd, IDC_LOG_LIST, 3);
    ShowTab(d, 4);
    files_.Script({picture});
    Click(d.PicturePage(), IDC_PICTURE_LOAD);
    Click(d, IDOK);
  });
  ASSERT_EQ(jointRows.size(), 6u);
  ASSERT_EQ(logRows.size(), 2u);
  const std::vector<std::string> written = StoredAddressData();
  // One address, its joint-name record, two year rows and two log entries, its picture.
  ASSERT_EQ(written.size(), 7u);
  Save();
  std::string expected = Serialized(written);
  for (const AddressRecord& record : LoadedRecords()) expected += Serialized({WithoutStamps(record)});

  // The program ends its use of the data file; another program reads it.
  ForgetAddresses();
  ASSERT_TRUE(CloseDBFile(kAllTypes, 1, 0, 0, 0));
  ASSERT_TRUE(TerminateDBFile());
  const std::string answer = scratch_.Path("read.bin");
  {
    ChildProcess reader("address_data_helper", {"address_reader", path_, answer});
    ASSERT_TRUE(reader.started());
    EXPECT_EQ(reader.ReadLine(30000), "read 1");
    EXPECT_EQ(reader.Wait(30000), 0);
  }
  const std::string read = ReadWholeFile(answer);
  EXPECT_EQ(read.size(), expected.size());
  EXPECT_TRUE(read == expected) << "the records as the other program reads them";

  // Started again on the saved file: the change dialog shows it all.
  ASSERT_TRUE(InitDBFile(0));
  ASSERT_EQ(OpenDBFile(kAllTypes, path_.c_str(), 1, 0, 0, 100), 1);
  LoadAll();
  EXPECT_EQ(StoredAddressData(), written);
  CAdrsEntryDlg change;
  OpenOnRows(change, 0);
  Run(change, [&](CAdrsEntryDlg& d) {
    EXPECT_EQ(TextOf(d, IDC_NAME_EDIT), "山田太郎");
    ShowTab(d, 2);
    EXPECT_EQ(Cells(d.JointNamesPage().m_hWnd, IDC_JOINT_LIST, 6), jointRows);
    EXPECT_TRUE(Checked(d.JointNamesPage(), IDC_JOINT_PRINT_ALL));
    SnapshotWindow(d.m_hWnd, "address_round_trip_joint_names");
    ShowTab(d, 3);
    EXPECT_EQ(Cells(d.HistoryPage().m_hWnd, IDC_LOG_LIST, 3), logRows);
    EXPECT_EQ(TextOf(d.HistoryPage(), int(kMarkButtons[0][2])), "受");
    EXPECT_EQ(TextOf(d.HistoryPage(), int(kMarkButtons[3][5])), "出");
    SnapshotWindow(d.m_hWnd, "address_round_trip_history");
    ShowTab(d, 4);
    EXPECT_FALSE(d.PicturePage().Picture().empty());
    SnapshotWindow(d.m_hWnd, "address_round_trip_picture");
    Click(d, IDOK);
  });
  // Saved again unchanged: nothing of the companions is written anew.
  EXPECT_EQ(StoredAddressData().size(), written.size());
}

}  // namespace
