// Printing addresses from the running main program with the address book loaded: the print
// command prints the chosen paper's built-in form for every address to the PDF printer, one
// page of the paper's own size per address, through the program's own print loop; the
// program's printer settings stay as they were.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "address/data/address_record.h"
#include "data/core/record_type_numbers.h"
#include "data/library_frame.h"
#include "data/server/record_keys.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/data_file_ops.h"
#include "data/store/record_bookkeeping.h"
#include "data/store/record_write.h"
#include "main/tests/frame_fixture.h"
#include "platform/afx/afx.h"
#include "platform/base/global_memory.h"
#include "platform/base/native_path.h"
#include "platform/ui/printer_catalog.h"
#include "platform/ui/tests/pdf_probe.h"
#include "platform/ui/ui.h"
#include "testsupport/file_dialog_answers.h"
#include "testsupport/scripted_responder.h"
#include "util/module_messages.h"

namespace {

constexpr UINT kAddressPrintCommand = 32892;
constexpr int kAddressFunction = 3;
constexpr double kPointsPerMm = 72.0 / 25.4;

template <size_t N>
void Put(char (&field)[N], const char* text) {
  std::strncpy(field, text, N - 1);
  field[N - 1] = '\0';
}

struct Paper {
  int category, paper, form;
  double width, height;  // mm, as the page lies
  const char* png;
};

class AddressPrintFromProgramTest : public FrameTest {
 protected:
  void SetUp() override { SetDesktopPrintersForTesting([] { return std::vector<PrinterDescription>{}; }); }
  void TearDown() override {
    FrameTest::TearDown();
    SetDesktopPrintersForTesting(nullptr);
  }

  // A data file of three addresses and a sender whose preferences open the address book and
  // choose the paper; the program is started on it.
  void StartOn(const Paper& paper) {
    const std::string path = scratch_.Path("address.VR4");
    ASSERT_TRUE(InitDBFile(0));
    ASSERT_TRUE(CreateDBFile(-1, nullptr, 0, 0, 0));
    ASSERT_EQ(OpenDBFile(-1, nullptr, 1, 0, 0, 0), 1);
    struct Person {
      const char* name;
      const char* reading;
      const char* code;
      const char* address;
    } people[] = {{"山田太郎", "ﾔﾏﾀﾞﾀﾛｳ", "100-0001", "東京都千代田区千代田1-1"},
                  {"青木花子", "ｱｵｷﾊﾅｺ", "5300001", "大阪府大阪市北区梅田3-2-1"},
                  {"佐藤一郎", "ｻﾄｳｲﾁﾛｳ", "060-0001", "北海道札幌市中央区北一条西2-12"}};
    for (const Person& person : people) {
      AddressRecord record{};
      record.division = kPersonDivision;
      record.form = kJapaneseForm;
      Put(record.name, person.name);
      Put(record.reading, person.reading);
      Put(record.postalCode, person.code);
      Put(record.address, person.address);
      Put(record.honorific, "様");
      ASSERT_TRUE(MakeNewRecKey(kAddressType, &record.key, int(record.division), nullptr, nullptr));
      ASSERT_EQ(WriteDBRecord(kAddressType, &record, sizeof record), kRecordDone);
    }
    auto& prefs = *static_cast<DataPrefs*>(GetDataPrefsPtr());
    prefs.activeFunction = kAddressFunction;
    prefs.addressDivisionFlags = 0x1111;
    SenderRecord& sender = prefs.senders[0];
    Put(sender.name, "鈴木次郎");
    Put(sender.postalCode, "2310001");
    Put(sender.address, "神奈川県横浜市中区新港1-1");
    sender.isDefault = 1;
    prefs.printSelection.category = uint16_t(paper.category);
    prefs.printSelection.paper = uint16_t(paper.paper);
    prefs.printSelection.form = uint16_t(paper.form);
    SetFileDirty(99, 1);
    ASSERT_TRUE(SaveDBFile(99, path.c_str(), 0, 0, 0));
    CloseDBFile(99, 1, 0, 0, 0);
    TerminateDBFile();
    commandLine_ = path;
    Start({Definition("住所録", "VRNADRS.DLL", kAddressFunction, 1)});
  }

  std::string HostSettings() const {
    std::string bytes;
    for (HGLOBAL block : {app_->m_hDevMode, app_->m_hDevNames}) {
      if (block == 0) continue;
      bytes.append(static_cast<const char*>(GlobalLock(block)), GlobalSize(block));
      GlobalUnlock(block);
    }
    return bytes;
  }

  ScriptedResponder responder_;
  FileDialogAnswers pdfFiles_;
};

class EachPaper : public AddressPrintFromProgramTest, public ::testing::WithParamInterface<Paper> {};

TEST_P(EachPaper, ThePrintCommandPrintsEveryAddressOnAPageOfThePapersSize) {
  const Paper& paper = GetParam();
  StartOn(paper);
  ASSERT_FALSE(HasFatalFailure());
  // The program's printer settings, as the printing library is handed them.
  ASSERT_NE(frame()->SendMessage(WM_MAIN_GETPRINTERDEFAULTS), 0);
  const std::string settings = HostSettings();
  ASSERT_FALSE(settings.empty());
  frame()->SendMessage(WM_COMMAND, kAddressPrintCommand);
  Pump();
  ASSERT_EQ(pdfFiles_.asked().size(), 1u);
  const std::string pdf = pdfFiles_.asked()[0].fileName;
  const auto sizes = PdfPageSizes(pdf);
  ASSERT_EQ(sizes.size(), 3u);
  for (const auto& size : sizes) {
    EXPECT_NEAR(size.first, paper.width * kPointsPerMm, 1.0);
    EXPECT_NEAR(size.second, paper.height * kPointsPerMm, 1.0);
  }
  const GreyImage page = RenderPdfPage(pdf, 1, 600, paper.png);
  EXPECT_NEAR(page.width, paper.width / 25.4 * 600, 12);
  EXPECT_EQ(HostSettings(), settings);
  // Only the PDF printer's note of where the file went.
  for (const MessageBoxRequest& box : responder_.asked()) EXPECT_NE(box.text.find(".pdf"), std::string::npos) << box.text;
}

INSTANTIATE_TEST_SUITE_P(
    Papers, EachPaper,
    ::testing::Values(Paper{1, 1, 1, 100, 148, "adprn_program_postcard"},
                      Paper{1, 10, 1, 200, 148, "adprn_program_reply_card"},
                      Paper{2, 3, 1, 120, 235, "adprn_program_long_envelope_3"},
                      Paper{2, 7, 1, 240, 332, "adprn_program_large_envelope_2"},
                      Paper{4, 1, 1, 201, 102, "adprn_program_courier_slip"}));

}  // namespace
