// The postcard wizard "はがきの印刷" driven page by page as a person would, on a data file,
// forms and the PDF printer of the test's own: each page rendered; addresses picked under index
// buttons and printed as postcards, by the library's run or through the address-image window
// with the stored print choice back afterwards; picks told apart by the whole key pair and kept
// by "戻る"; "終了" on any page printing nothing and leaving no selection; unreadable paper
// information said on its page; help on every page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "addressprint/canvas/canvas.h"
#include "addressprint/dialogs/library_help.h"
#include "addressprint/forms/form_folders.h"
#include "addressprint/forms/form_store.h"
#include "addressprint/image/address_image_wnd.h"
#include "addressprint/job/current_job.h"
#include "addressprint/job/wizard_selection.h"
#include "addressprint/printer/document_calls.h"
#include "addressprint/tests/print_host.h"
#include "addressprint/wizard/address_page.h"
#include "addressprint/wizard/card_type_page.h"
#include "addressprint/wizard/postcard_print.h"
#include "addressprint/wizard/printer_page.h"
#include "addressprint/wizard/range_page.h"
#include "addressprint/wizard/wizard_form_page.h"
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_write.h"
#include "platform/afx/afx.h"
#include "platform/base/global_memory.h"
#include "platform/base/native_path.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/tests/pdf_probe.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/program_help_file.h"
#include "testsupport/scratch_folder.h"
#include "util/html_help_dispatch.h"
#include "util/records/address_read.h"
#include "util/tests/recording_help_viewer.h"

void InstallItemKindDrawers();

namespace {

// Where the run's document goes, and how many documents were started.
std::string g_output;
int g_documents = 0;
std::vector<uint16_t> g_storedPaperAtPages;  // the stored choice's paper as each page started

// Replaces only the start of a document: the caller's description is copied, its output is pointed
// at g_output, and the real StartDocA does the rest. The path is read when a document starts, so
// SetUp can set it for each test after this object exists.
const DocumentCalls kToFile = [] {
  DocumentCalls calls;
  calls.startDoc = [](HDC dc, const DOCINFOA* info) {
    ++g_documents;
    DOCINFOA toFile = *info;
    toFile.lpszOutput = g_output.c_str();
    return ::StartDocA(dc, &toFile);
  };
  return calls;
}();

// A form of two items: the addressee's name and a free text holding `marker`. The marker is
// printed with the name, so finding it in the output tells which form was used.
ItemForm NameForm(const char* marker) {
  ItemForm form;
  form.items.push_back(Item(14, 200, 550, 850, 750, "ＭＳ 明朝", 16));  // the name
  form.items.push_back(Item(kFreeTextItem, 100, 100, 600, 200, "ＭＳ 明朝", 10, false, marker));
  // One picture entry per item, empty here; a test that adds an item adds an entry too.
  form.pictures.assign(form.items.size(), {});
  return form;
}

// The page of the wizard now shown.
HWND ShownPage() {
  // Pages are found by the wizard's caption among the visible top-level windows, and the search
  // stops at the first match. Zero means that no page is shown, which the steps check before they
  // use the window.
  struct Found {
    HWND window = 0;
  } found;
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        char caption[64] = {};
        GetWindowTextA(window, caption, sizeof caption);
        if (IsWindowVisible(window) && std::strcmp(caption, kWizardCaption) == 0) {
          reinterpret_cast<Found*>(data)->window = window;
          return FALSE;
        }
        return TRUE;
      },
      LPARAM(&found));
  return found.window;
}

// Counts on through all top-level windows instead of stopping at a match, so a page that failed to
// hide behind its successor shows up as 2.
int VisiblePages() {
  int count = 0;
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        char caption[64] = {};
        GetWindowTextA(window, caption, sizeof caption);
        if (IsWindowVisible(window) && std::strcmp(caption, kWizardCaption) == 0) ++*reinterpret_cast<int*>(data);
        return TRUE;
      },
      LPARAM(&count));
  return count;
}

bool Enabled(HWND page, int id) { return IsWindowEnabled(GetDlgItem(page, id)) != FALSE; }
bool Checked(HWND page, int id) { return IsDlgButtonChecked(page, id) == BST_CHECKED; }

// Null when the window has no CWnd object of its own attached or is another kind of page.
CAddressPage* AddressPageOf(HWND page) { return dynamic_cast<CAddressPage*>(CWnd::FromHandlePermanent(page)); }

// Reads the selection table as 32-bit words: word 1 holds the number of pairs and the pairs start
// at word 2. The second pair (i = 1) is therefore words 4 and 5. Without a table the result is
// empty.
std::vector<KeyPair> SelectionPairs() {
  std::vector<KeyPair> pairs;
  HGLOBAL table = WizardSelection();
  if (table == 0) return pairs;
  const auto* words = static_cast<const int32_t*>(GlobalLock(table));
  for (int32_t i = 0; i < words[1]; ++i) pairs.emplace_back(words[2 + 2 * i], words[3 + 2 * i]);
  GlobalUnlock(table);
  return pairs;
}

class PostcardWizardTest : public PrintHostTest {
 protected:
  void SetUp() override {
    PrintHostTest::SetUp();
    InstallItemKindDrawers();
    g_documents = 0;
    g_output = PdfPath("wizard");
    SetDocumentCalls(kToFile);
    // Two forms on paper 1 and one on paper 2, each with its own marker, so that a wrong paper or
    // a wrong form can be told from the printed text.
    ChooseForm(1, 1, 1, NameForm("一番"));
    ChooseForm(1, 1, 2, NameForm("二番"));
    ChooseForm(1, 2, 1, NameForm("官製"));
    // Set after the forms are made, so each test starts from category 1, paper 1, form 1 whatever
    // the calls above left in the stored choice.
    Prefs().printSelection = {};
    Prefs().printSelection.category = 1;
    Prefs().printSelection.paper = 1;
    Prefs().printSelection.form = 1;
    FreeWizardSelection();
  }
  void TearDown() override {
    // The window goes before the base class takes down the host. The default document calls are
    // put back as well, so that later tests do not write to this one's file.
    if (CAddressImageWnd* window = CAddressImageWnd::Current()) window->DestroyWindow();
    FreeWizardSelection();
    SetDocumentCalls(DocumentCalls{});
    PrintHostTest::TearDown();
  }

  // An address of the book under an issued subkey and the given first key word: the data of
  // different servers may share a subkey.
  RecKey AddWithKey(const char* name, const char* reading, DWORD firstWord, const RecKey* sharing = nullptr) {
    AddressRecord record{};
    record.division = kPersonDivision;
    record.form = kJapaneseForm;
    std::strncpy(record.name, name, sizeof record.name - 1);
    std::strncpy(record.reading, reading, sizeof record.reading - 1);
    std::strncpy(record.address, "東京都千代田区千代田1-1", sizeof record.address - 1);
    // With `sharing` the whole key is copied and then its first word is replaced below. The two
    // records end up with equal second words and differ in the first word alone.
    if (sharing != nullptr) {
      record.key = *sharing;
    } else {
      EXPECT_TRUE(MakeNewRecKey(kAddressType, &record.key, int(record.division), nullptr, nullptr));
    }
    record.key.word[0] = firstWord;
    // Stored as synchronisation stores a server's records: under the key they came with.
    EXPECT_EQ(WriteDBRecord(int16_t(kLocalOnlyType + kAddressType), &record, sizeof record), kRecordDone);
    // The record is then read back by its pair of key words, which proves that a lookup by both
    // words finds this record and not the one that shares its subkey.
    ListMissingKey(int32_t(record.key.word[0]), int32_t(record.key.word[1]));
    AddressRecord stored;
    const int32_t pair[2] = {int32_t(record.key.word[0]), int32_t(record.key.word[1])};
    EXPECT_TRUE(ReadAddressRecord(KeyOfPair(pair), &stored));
    EXPECT_STREQ(stored.name, name);
    return record.key;
  }

  // The wizard over the host window with a step per page; whether it printed.
  bool Run(std::vector<std::function<void(HWND)>> pages) {
    // Each page function becomes one step that looks up the shown page when it runs, not when the
    // list is built, since the later pages do not exist yet.
    std::vector<std::function<void()>> steps;
    for (auto& page : pages) {
      steps.push_back([page] {
        HWND shown = ShownPage();
        // A failed assertion leaves this step only; the wizard itself is still open at that point.
        ASSERT_NE(shown, 0);
        page(shown);
      });
    }
    ModalScript script(std::move(steps));
    const bool printed = RunPostcardPrint(CWnd::FromHandle(mainWindow_));
    // Catches a wizard that ended early: steps that did not run would otherwise pass unnoticed,
    // together with their expectations.
    EXPECT_TRUE(script.Done());
    return printed;
  }
  // The card type and form pages as given, then straight on to the print; whether it printed.
  bool RunToPrint(std::function<void(HWND)> cardType, std::function<void(HWND)> form) {
    // The range page is passed with its stored choice unchanged and the printer page with its
    // stored settings, so these runs go through four pages and skip the address page.
    return Run({std::move(cardType), std::move(form), [](HWND page) { Next(page); },
                [](HWND page) { Press(page, kWizardPrint); }});
  }
  // Whether the printed pages hold `text`.
  static bool Printed(const char* text) {
    // The PDF text comes as UTF-8 while `text` is in code page 932, so the output is converted
    // before the search.
    return Utf8ToCp932(PdfText(g_output)).find(text) != std::string::npos;
  }

  // A click on a row of the address list, as the mouse gives it.
  static void ClickRow(HWND page, int row) {
    HWND list = GetDlgItem(page, kAddressList);
    // LVM_GETITEMRECT takes the kind of rectangle wanted in the `left` member and overwrites it
    // with the answer.
    RECT rect{LVIR_BOUNDS, 0, 0, 0};
    SendMessageA(list, LVM_GETITEMRECT, WPARAM(row), LPARAM(&rect));
    // A point 30 pixels in from the row's left edge and halfway down its height, in the list's
    // client coordinates, as the mouse messages expect.
    const LPARAM at = MAKELPARAM(rect.left + 30, (rect.top + rect.bottom) / 2);
    SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(list, WM_LBUTTONUP, 0, at);
  }
  // Returns -1 when no row has exactly this name in its first column, for instance because the
  // current index button hides it.
  static int RowOf(HWND page, const char* name) {
    HWND list = GetDlgItem(page, kAddressList);
    const int rows = int(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row) {
      char text[64] = {};
      LVITEMA item{};
      item.iSubItem = 0;
      item.pszText = text;
      item.cchTextMax = sizeof text;
      SendMessageA(list, LVM_GETITEMTEXTA, WPARAM(row), LPARAM(&item));
      if (std::strcmp(text, name) == 0) return row;
    }
    return -1;
  }
  static bool Ticked(HWND page, const char* name) {
    const int row = RowOf(page, name);
    if (row < 0) return false;
    const UINT state = UINT(SendDlgItemMessageA(page, kAddressList, LVM_GETITEMSTATE, WPARAM(row), LVIS_STATEIMAGEMASK));
    // A list view keeps the number of the state image in bits 12 to 15, and its check boxes use 1
    // for empty and 2 for ticked: 0x2000 >> 12 is 2, while 0x1000 gives 1.
    return (state >> 12) == 2;
  }
  // The file of the selection's form.
  std::string SelectedFormPath() {
    // Built from the stored choice as it is now, so a caller that wants another paper's file
    // changes the choice first. The extension is added only when the form's file name lacks it.
    std::string path = UserFormFolder(Prefs().printSelection.category, Prefs().printSelection.paper) + "/" +
                       JobFromPrefs().formFile;
    if (path.size() < 4 || path.substr(path.size() - 4) != ".frm") path += ".frm";
    return path;
  }
  static int Rows(HWND page) { return int(SendDlgItemMessageA(page, kAddressList, LVM_GETITEMCOUNT, 0, 0)); }

  // The names printed, page by page.
  std::vector<std::string> PrintedNames(const std::vector<std::string>& candidates) {
    // The result has one entry per page, in page order. A page on which no candidate is found
    // gives an empty string, so a blank or foreign page makes the comparison fail instead of being
    // dropped.
    std::vector<std::string> names;
    const size_t pages = PdfPageSizes(g_output).size();
    for (size_t page = 1; page <= pages; ++page) {
      std::string found;
      for (std::string line : PdfLines(g_output, int(page))) {
        line = Utf8ToCp932(line);
        // The name is spread over its box.
        line.erase(std::remove(line.begin(), line.end(), ' '), line.end());
        for (const std::string& name : candidates)
          if (line.find(name) != std::string::npos) found = name;
      }
      names.push_back(found);
    }
    return names;
  }

  // A button that leaves the page, pressed so that the step ends first: the next page runs in
  // a loop of its own, where the next step finds it.
  static void Press(HWND page, int id) { PostMessageA(GetDlgItem(page, id), BM_CLICK, 0, 0); }
  static void Next(HWND page) { Press(page, kWizardNext); }
};

// Six readings under "か", six under "さ", and some under other buttons.
const std::vector<std::pair<const char*, const char*>> kBook = {
    {"安藤一", "あんどう"},   {"加藤一", "かとう"},   {"佐藤一", "さとう"},   {"木村二", "きむら"},
    {"鈴木二", "すずき"},     {"田中一", "たなか"},   {"小林三", "こばやし"}, {"斉藤三", "さいとう"},
    {"久保四", "くぼ"},       {"清水四", "しみず"},   {"中村一", "なかむら"}, {"後藤五", "ごとう"},
    {"関五", "せき"},         {"河合六", "かわい"},   {"園田六", "そのだ"},   {"山田一", "やまだ"},
    {"渡辺一", "わたなべ"},   {"Smith", "smith"},     {"李一", ""},
};

TEST_F(PostcardWizardTest, TwelveAddressesPickedUnderTwoButtonsPrintAsPostcards) {
  // Nineteen addresses, of which twelve are picked: six with the tick-all button and six by
  // clicking rows, so both ways of picking feed one print.
  for (const auto& [name, reading] : kBook) AddAddress(name, "1000001", "東京都千代田区千代田1-1", reading);
  const std::vector<std::string> kaNames = {"加藤一", "木村二", "小林三", "久保四", "後藤五", "河合六"};
  const std::vector<std::string> saNames = {"佐藤一", "鈴木二", "斉藤三", "清水四", "関五", "園田六"};
  const bool printed = Run({
      [](HWND page) {
        SnapshotWindow(page, "adprn_wizard_1_card_type");
        EXPECT_TRUE(Enabled(page, kWizardNext));
        // The first page has no such control at all, as opposed to a disabled one.
        EXPECT_EQ(GetDlgItem(page, kWizardBack), HWND(0));
        Next(page);
      },
      [](HWND page) {
        EXPECT_EQ(VisiblePages(), 1);  // the first page hides behind the second
        auto* canvas = dynamic_cast<CCanvas*>(CWnd::FromHandlePermanent(GetDlgItem(page, kCanvasId)));
        ASSERT_NE(canvas, nullptr);
        // The two items of NameForm, so the preview has loaded the stored form.
        EXPECT_EQ(canvas->GetItemCount(), 2);
        SnapshotWindow(page, "adprn_wizard_2_form");
        Next(page);
      },
      [](HWND page) {
        EXPECT_TRUE(Checked(page, kAllAddresses));
        ClickControl(page, kPickedAddresses);
        SnapshotWindow(page, "adprn_wizard_3_range");
        Next(page);
      },
      [&](HWND page) {
        // The address page opens on the whole book; the index buttons then narrow the rows.
        EXPECT_EQ(Rows(page), int(kBook.size()));
        EXPECT_FALSE(Enabled(page, kWizardNext));  // nothing ticked yet
        EXPECT_FALSE(Enabled(page, kUntickAll));
        // Groups without an address cannot be chosen.
        EXPECT_FALSE(Enabled(page, int(kFirstIndexButton) + 4 - 1 + 3));  // "ま"
        EXPECT_TRUE(Enabled(page, int(kFirstIndexButton) + 11));           // "他"
        // The buttons follow the group numbers of GetIndexGroup: group g has the button
        // kFirstIndexButton + g - 1, so "か", group 2, is + 1.
        ClickControl(page, int(kFirstIndexButton) + 1);                     // "か"
        EXPECT_EQ(Rows(page), 6);
        ClickControl(page, kTickAll);
        for (const std::string& name : kaNames) EXPECT_TRUE(Ticked(page, name.c_str())) << name;
        ClickControl(page, int(kFirstIndexButton) + 2);  // "さ"
        EXPECT_EQ(Rows(page), 6);
        for (const std::string& name : saNames) ClickRow(page, RowOf(page, name.c_str()));
        for (const std::string& name : saNames) EXPECT_TRUE(Ticked(page, name.c_str())) << name;
        // The six ticks under "か" still count although the list now shows "さ": ticks belong to the
        // addresses, not to the visible rows.
        EXPECT_EQ(AddressPageOf(page)->TickedCount(), 12);
        EXPECT_TRUE(Enabled(page, kWizardNext));
        SnapshotWindow(page, "adprn_wizard_4_addresses");
        ClickControl(page, int(kAllIndexButton));
        EXPECT_EQ(Rows(page), int(kBook.size()));
        SnapshotWindow(page, "adprn_wizard_4_addresses_all");
        Next(page);
      },
      [](HWND page) {
        EXPECT_TRUE(Checked(page, kWizardNoImage));
        EXPECT_FALSE(Enabled(page, kWizardConfirmPages));
        EXPECT_EQ(ControlText(page, kWizardCopies), "1");
        SnapshotWindow(page, "adprn_wizard_5_printer");
        Press(page, kWizardPrint);
      },
  });
  ASSERT_TRUE(printed);
  // Twelve cards go out as the pages of one document, not as twelve documents.
  EXPECT_EQ(g_documents, 1);
  // In the order of the address list.
  std::vector<std::string> expected;
  // Walks the book in the order it was added and keeps the twelve. That order mixes the two
  // groups, so a print in the order of ticking, six of one group and then six of the other, would
  // fail the comparison.
  for (const auto& [name, reading] : kBook) {
    const std::string n = name;
    if (std::count(kaNames.begin(), kaNames.end(), n) || std::count(saNames.begin(), saNames.end(), n)) expected.push_back(n);
  }
  std::vector<std::string> candidates;
  for (const auto& entry : kBook) candidates.push_back(entry.first);
  EXPECT_EQ(PrintedNames(candidates), expected);
  // PDF sizes are in points, 72 to the inch: 100 mm is about 283.5 points and 148 mm about 419.5.
  // The tolerance of 3 points is roughly 1 mm.
  const auto sizes = PdfPageSizes(g_output);
  ASSERT_EQ(sizes.size(), 12u);
  // A postcard page, 100 x 148 mm.
  EXPECT_NEAR(sizes[0].first, 100 * 72 / 25.4, 3);
  EXPECT_NEAR(sizes[0].second, 148 * 72 / 25.4, 3);
  const GreyImage card = RenderPdfPage(g_output, 1, 100, "adprn_wizard_postcard_1");
  EXPECT_FALSE(card.pixels.empty());
  // The run ended: the picks are gone.
  EXPECT_EQ(WizardSelection(), HGLOBAL(0));
}

TEST_F(PostcardWizardTest, TwoRecordsWithOneSubkeyArePickedApart) {
  // Same reading and same second key word, different first words: code that compared the subkey
  // alone would tick or print both records.
  const RecKey first = AddWithKey("上田一", "うえだ", 0x01000005);
  const RecKey second = AddWithKey("上田二", "うえだ", 0x02000005, &first);
  // The rest of the test means nothing unless the subkeys really are equal, so this stops it at
  // once.
  ASSERT_EQ(first.word[1], second.word[1]);
  const bool printed = Run({
      [](HWND page) { Next(page); },
      [](HWND page) { Next(page); },
      [](HWND page) {
        ClickControl(page, kPickedAddresses);
        Next(page);
      },
      [](HWND page) {
        EXPECT_EQ(Rows(page), 2);
        ClickRow(page, RowOf(page, "上田二"));
        EXPECT_TRUE(Ticked(page, "上田二"));
        EXPECT_FALSE(Ticked(page, "上田一"));
        Next(page);
      },
      [&](HWND page) {
        // The table already exists when the printer page is shown, and it holds the full pair of
        // the one ticked record.
        EXPECT_EQ(SelectionPairs(), (std::vector<KeyPair>{{0x02000005, int32_t(second.word[1])}}));
        Press(page, kWizardBack);
      },
      [](HWND page) {
        // Back on the picks: still the one record only.
        EXPECT_TRUE(Ticked(page, "上田二"));
        EXPECT_FALSE(Ticked(page, "上田一"));
        Press(page, kWizardBack);
      },
      [](HWND page) { Next(page); },
      [](HWND page) {
        // Made again from the selection table: the one record only.
        EXPECT_EQ(AddressPageOf(page)->TickedCount(), 1);
        EXPECT_TRUE(Ticked(page, "上田二"));
        EXPECT_FALSE(Ticked(page, "上田一"));
        Next(page);
      },
      [](HWND page) { Press(page, kWizardPrint); },
  });
  ASSERT_TRUE(printed);
  EXPECT_EQ(PrintedNames({"上田一", "上田二"}), (std::vector<std::string>{"上田二"}));
}

// Follows the picks through two ways of going back: to the address page that is still there behind
// the printer page, and further to the range page, after which the address page is built anew from
// the selection table.
TEST_F(PostcardWizardTest, BackKeepsThePicksAndUntickingAGroupLeavesTheOthers) {
  for (const auto& [name, reading] : kBook) AddAddress(name, "1000001", "東京都千代田区千代田1-1", reading);
  const bool printed = Run({
      [](HWND page) { Next(page); },
      [](HWND page) { Next(page); },
      [](HWND page) {
        ClickControl(page, kPickedAddresses);
        Next(page);
      },
      [](HWND page) {
        ClickControl(page, int(kFirstIndexButton) + 1);  // "か"
        ClickRow(page, RowOf(page, "加藤一"));
        ClickRow(page, RowOf(page, "河合六"));
        // Switches away and back, so that the rows are filled again and the ticks must come from
        // the page's own record of them.
        ClickControl(page, int(kAllIndexButton));
        ClickControl(page, int(kFirstIndexButton) + 1);
        EXPECT_TRUE(Ticked(page, "加藤一"));
        EXPECT_TRUE(Ticked(page, "河合六"));
        EXPECT_FALSE(Ticked(page, "木村二"));
        ClickControl(page, int(kFirstIndexButton) + 2);  // "さ"
        ClickRow(page, RowOf(page, "関五"));
        ClickControl(page, int(kFirstIndexButton) + 1);
        ClickControl(page, kUntickAll);  // "か" only
        // Three were ticked, two under "か" and one under "さ". Unticking all clears the two in the
        // shown group and leaves the one that is out of sight.
        EXPECT_EQ(AddressPageOf(page)->TickedCount(), 1);
        ClickRow(page, RowOf(page, "後藤五"));
        Next(page);
      },
      [](HWND page) {
        // The one left under "さ" and the one just ticked under "か".
        EXPECT_EQ(SelectionPairs().size(), 2u);
        Press(page, kWizardBack);
      },
      [](HWND page) {
        // Changed after going back: the next table holds the last picks only.
        ClickControl(page, int(kFirstIndexButton) + 2);
        EXPECT_TRUE(Ticked(page, "関五"));
        ClickRow(page, RowOf(page, "関五"));
        Next(page);
      },
      [](HWND page) {
        // The table was made again on going forward; adding to the earlier one would still give 2.
        EXPECT_EQ(SelectionPairs().size(), 1u);
        Press(page, kWizardBack);
      },
      [](HWND page) { Press(page, kWizardBack); },  // to the range page
      [](HWND page) {
        EXPECT_TRUE(Checked(page, kPickedAddresses));
        Next(page);
      },
      [](HWND page) {
        // The page made afresh shows the button and the picks it was left with.
        EXPECT_EQ(AddressPageOf(page)->CurrentButton(), kFirstIndexButton + 2);
        EXPECT_EQ(AddressPageOf(page)->TickedCount(), 1);
        ClickControl(page, int(kAllIndexButton));
        EXPECT_TRUE(Ticked(page, "後藤五"));
        EXPECT_FALSE(Ticked(page, "関五"));
        Press(page, kWizardExit);
      },
  });
  EXPECT_FALSE(printed);
  EXPECT_EQ(g_documents, 0);
  EXPECT_EQ(WizardSelection(), HGLOBAL(0));
}

// Runs the wizard five times and leaves from a later page each time. The fifth run is the
// strictest, since by then a selection table has been made and has to be freed.
TEST_F(PostcardWizardTest, ExitOnAnyPagePrintsNothingAndLeavesNoSelection) {
  AddAddress("加藤一", "1000001", "東京都千代田区千代田1-1", "かとう");
  for (int exitPage = 1; exitPage <= 5; ++exitPage) {
    g_documents = 0;
    std::vector<std::function<void(HWND)>> pages;
    // Wraps a page's normal step: on the exit page the wizard is left instead, on the pages before
    // it the step runs as given.
    auto forward = [&](int page, std::function<void(HWND)> step) {
      pages.push_back([page, exitPage, step](HWND window) {
        if (page == exitPage) {
          Press(window, kWizardExit);
          return;
        }
        step(window);
      });
    };
    forward(1, [](HWND page) { Next(page); });
    forward(2, [](HWND page) { Next(page); });
    forward(3, [](HWND page) {
      ClickControl(page, kPickedAddresses);
      Next(page);
    });
    // "次へ" stays disabled until an address is ticked, so the only row is clicked first.
    forward(4, [](HWND page) {
      ClickRow(page, 0);
      Next(page);
    });
    forward(5, [](HWND) {});
    // Steps after the exit page would not run, and Run expects its script to be used up, so they
    // are cut off. For exitPage 3 the first three remain.
    pages.resize(size_t(exitPage));
    EXPECT_FALSE(Run(pages)) << exitPage;
    EXPECT_EQ(g_documents, 0) << exitPage;
    EXPECT_EQ(WizardSelection(), HGLOBAL(0)) << exitPage;
    EXPECT_EQ(VisiblePages(), 0) << exitPage;
  }
  // Leaving raised no question or warning in any of the five runs.
  EXPECT_TRUE(responder_.asked().empty());
}

TEST_F(PostcardWizardTest, TheStoredFormPrintsEvenWhenItIsNotTheFirst) {
  AddAddress("加藤一", "1000001", "東京都千代田区千代田1-1", "かとう");
  // Makes the stored form differ from the first line of the list, so a wizard that just took the
  // first line would print the other marker.
  Prefs().printSelection.form = 2;
  const bool printed = RunToPrint(
      [](HWND page) { Next(page); },
      [](HWND page) {
        const int line = int(SendDlgItemMessageA(page, kFormList, LB_GETCURSEL, 0, 0));
        // The item data of a line is the form's number, which need not equal its position.
        EXPECT_EQ(SendDlgItemMessageA(page, kFormList, LB_GETITEMDATA, WPARAM(line), 0), 2);
        Next(page);
      });
  ASSERT_TRUE(printed);
  EXPECT_TRUE(Printed("二番"));
  // The marker of the first form must be absent too; finding "二番" alone would not rule out a page
  // printed with both.
  EXPECT_FALSE(Printed("一番"));
}

TEST_F(PostcardWizardTest, PostcardsPrintOnPostcardPagesWhateverWasPrintedBefore) {
  AddAddress("加藤一", "1000001", "東京都千代田区千代田1-1", "かとう");
  struct Case {
    // Three stored choices to start from: two of other categories and one that is already a
    // postcard but has another form. The wizard must print a postcard page from each of them.
    const char* name;
    uint16_t category, paper, form;
  } cases[] = {{"after an A4 list", 5, 1, 1}, {"after a long envelope", 2, 1, 1}, {"after postcards", 1, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prefs().printSelection.category = c.category;
    Prefs().printSelection.paper = c.paper;
    Prefs().printSelection.form = c.form;
    // Copied before the wizard runs, since the run replaces category, paper and form in the stored
    // choice for as long as it prints.
    const PrintSelection before = Prefs().printSelection;
    const bool printed = RunToPrint([](HWND page) { Next(page); }, [](HWND page) { Next(page); });
    ASSERT_TRUE(printed);
    const auto sizes = PdfPageSizes(g_output);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_NEAR(sizes[0].first, 100 * 72 / 25.4, 3);
    EXPECT_NEAR(sizes[0].second, 148 * 72 / 25.4, 3);
    // Compared as raw bytes, so any field the run changed and did not put back is noticed, not
    // just the three it is known to set.
    EXPECT_EQ(std::memcmp(&Prefs().printSelection, &before, sizeof before), 0) << "the user's print choice comes back";
  }
}

TEST_F(PostcardWizardTest, OrdinaryPostcardsAndAnotherFormAreWhatPrints) {
  AddAddress("加藤一", "1000001", "東京都千代田区千代田1-1", "かとう");
  const bool printed = RunToPrint(
      [](HWND page) {
        ClickControl(page, kOrdinaryCardButton);
        // A click on the card picture reaches the job at once, before "次へ" is pressed.
        EXPECT_EQ(CurrentJob().paper, 2);
        SnapshotWindow(page, "adprn_wizard_1_card_type_ordinary");
        Next(page);
      },
      [](HWND page) {
        // Paper 1's second form, then back to the first of the ordinary postcards.
        EXPECT_EQ(SendDlgItemMessageA(page, kFormList, LB_GETITEMDATA, 0, 0), 1);
        Next(page);
      });
  ASSERT_TRUE(printed);
  // The marker belongs to the only form on paper 2, so it proves both the paper and the form.
  EXPECT_TRUE(Printed("官製"));
}

TEST_F(PostcardWizardTest, ChoosingAnotherFormShowsItAndPrintsIt) {
  AddAddress("加藤一", "1000001", "東京都千代田区千代田1-1", "かとう");
  ItemForm three = NameForm("三番");
  three.items.push_back(Item(kFreeTextItem, 100, 300, 600, 400, "ＭＳ 明朝", 10, false, "追加"));
  three.pictures.emplace_back();
  ChooseForm(1, 1, 3, three);
  // Creating the third form must not decide where the wizard starts, so the stored choice is set
  // to the first form again.
  Prefs().printSelection.form = 1;
  const bool printed = RunToPrint(
      [](HWND page) { Next(page); },
      [](HWND page) {
        const int line = int(SendDlgItemMessageA(page, kFormList, LB_FINDSTRINGEXACT, WPARAM(-1),
                                                 LPARAM(CurrentJob().formName)));
        // The line with the job's form name is the first, so the change to the third below is a
        // real change.
        EXPECT_EQ(line, 0);
        // Setting the selection by message does not notify the parent, unlike a click by the user,
        // so the notification is sent by hand on the next line.
        SendDlgItemMessageA(page, kFormList, LB_SETCURSEL, 2, 0);
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(kFormList, LBN_SELCHANGE), LPARAM(GetDlgItem(page, kFormList)));
        EXPECT_EQ(CurrentJob().form, 3);
        auto* canvas = dynamic_cast<CCanvas*>(CWnd::FromHandlePermanent(GetDlgItem(page, kCanvasId)));
        ASSERT_NE(canvas, nullptr);
        // The two items of NameForm and the one added above: the preview was loaded again for the
        // new form.
        EXPECT_EQ(canvas->GetItemCount(), 3);
        Next(page);
      });
  ASSERT_TRUE(printed);
  EXPECT_TRUE(Printed("三番"));
}

TEST_F(PostcardWizardTest, TheConfirmationFollowsTheImageChoiceAndStaysOffForFourCards) {
  struct Case {
    int paper;
    // Whether the confirmation box opens up once the image is chosen: it does for paper 1, but not
    // for paper 11, which holds several cards to a sheet.
    bool confirmWithImage;
  } cases[] = {{1, true}, {11, false}};
  for (const Case& c : cases) {
    PrintJobRecord job = JobFromPrefs();
    job.paper = int16_t(c.paper);
    job.showImage = 0;
    job.copies = 3;
    // The printer page is run on its own here, with a run record that carries nothing but the job.
    WizardRun run;
    run.job = &job;
    CPrinterPage page(CWnd::FromHandle(mainWindow_), &run);
    ModalScript script({[&] {
      HWND window = ShownPage();
      ASSERT_NE(window, 0);
      EXPECT_FALSE(Enabled(window, kWizardConfirmPages));
      ClickControl(window, kWizardImage);
      EXPECT_EQ(Enabled(window, kWizardConfirmPages), c.confirmWithImage) << c.paper;
      if (c.confirmWithImage) ClickControl(window, kWizardConfirmPages);
      // Turning the image off must disable the box and also clear the tick just set, or a job
      // without images could still ask for confirmation.
      ClickControl(window, kWizardNoImage);
      EXPECT_FALSE(Enabled(window, kWizardConfirmPages));
      EXPECT_FALSE(Checked(window, kWizardConfirmPages));
      ClickControl(window, kWizardImage);
      // Ticked a second time on purpose: turning the image on again enables the box but does not
      // bring the earlier tick back.
      if (c.confirmWithImage) ClickControl(window, kWizardConfirmPages);
      ClickControl(window, kWizardLandscape);
      SetDlgItemTextA(window, kWizardCopies, "12");
      Press(window, kWizardBack);
    }});
    // "戻る" ends the page with IDOK after its settings are stored, so the job below holds the new
    // values although no print was requested.
    EXPECT_EQ(page.DoModal(), IDOK);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(job.showImage, 1);
    EXPECT_EQ(job.confirmEachPage, c.confirmWithImage ? 1 : 0);
    EXPECT_EQ(job.orientation, 2);
    EXPECT_EQ(job.copies, 12);
    EXPECT_EQ(run.printRequested, 0);
  }
}

TEST_F(PostcardWizardTest, ThroughTheImageWindowThePicksPrintAndTheStoredChoiceComesBack) {
  for (const auto& [name, reading] : kBook) AddAddress(name, "1000001", "東京都千代田区千代田1-1", reading);
  // The user's own choice: the ordinary postcards' second form, to be printed through the window.
  Prefs().printSelection.paper = 2;
  Prefs().printSelection.form = 1;
  // Makes the job show its records in the image window, which sends the run down the path that
  // goes on after the wizard has returned.
  Prefs().printSelection.throughImageWindow = 1;
  Prefs().printSelection.sortOrder = 0;
  Prefs().printSelection.copies = 1;
  const PrintSelection before = Prefs().printSelection;
  g_storedPaperAtPages.clear();
  DocumentCalls calls = kToFile;
  // Notes the stored paper at the start of each page. Checking after the run would be too late,
  // because the user's own choice is back by then.
  calls.startPage = [](HDC dc) {
    g_storedPaperAtPages.push_back(static_cast<const DataPrefs*>(GetDataPrefsPtr())->printSelection.paper);
    return ::StartPage(dc);
  };
  SetDocumentCalls(calls);
  const bool started = Run({
      [](HWND page) {
        ClickControl(page, kNewYearCardButton);
        Next(page);
      },
      [](HWND page) { Next(page); },
      [](HWND page) {
        ClickControl(page, kPickedAddresses);
        Next(page);
      },
      [](HWND page) {
        ClickControl(page, int(kFirstIndexButton) + 1);  // "か"
        ClickControl(page, kTickAll);
        Next(page);
      },
      [](HWND page) {
        // The box is set from the stored choice; this test does not click it.
        EXPECT_TRUE(Checked(page, kWizardImage));  // the stored choice
        Press(page, kWizardPrint);
      },
  });
  ASSERT_TRUE(started);
  // The run goes on in the window opened for it, which closes at its end.
  MSG message;
  // The print is driven by messages, so they are pumped until the window has gone. The bound turns
  // a run that never ends into a failed assertion below instead of a test that hangs.
  for (int spins = 0; spins < 200000 && CAddressImageWnd::Current() != nullptr; ++spins) {
    while (PeekMessageA(&message, 0, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
  // The window was opened for this run, so its closing also marks the end of the run; the checks
  // that follow depend on it.
  ASSERT_EQ(CAddressImageWnd::Current(), nullptr);
  // Printed on the wizard's paper, with the user's choice back afterwards, byte for byte.
  EXPECT_EQ(g_storedPaperAtPages, std::vector<uint16_t>(6, 1));
  EXPECT_EQ(std::memcmp(&Prefs().printSelection, &before, sizeof before), 0);
  EXPECT_EQ(WizardSelection(), HGLOBAL(0));
  std::vector<std::string> candidates;
  for (const auto& entry : kBook) candidates.push_back(entry.first);
  EXPECT_EQ(PrintedNames(candidates),
            (std::vector<std::string>{"加藤一", "木村二", "小林三", "久保四", "後藤五", "河合六"}));
  ASSERT_FALSE(responder_.asked().empty());
  // The last message reports a finished print, not a failure.
  EXPECT_EQ(responder_.asked().back().text, "印刷が完了しました。");
}

// What the wizard prints and leaves in the form files when the image window holds a move on the
// user's own form and the wizard prints the ordinary postcards through it.
TEST_F(PostcardWizardTest, MovesInTheImageWindowAreAskedAboutBeforeTheWizardsFormReplacesThem) {
  struct Case {
    int answer;
    bool printed;  // the run went on through the window
    bool saved;    // the user's form file holds the move
  };
  // Yes saves the move and prints, No drops the move and prints, Cancel does neither and stops the
  // run before it starts.
  const Case cases[] = {{IDYES, true, true}, {IDNO, true, false}, {IDCANCEL, false, false}};
  AddAddress("加藤一", "1000001", "東京都千代田区千代田1-1", "かとう");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // Both forms are written anew for each case, since the Yes case leaves the user's file
    // changed. Paper 1 comes last, and the checks below take it as the user's choice.
    ChooseForm(1, 2, 1, NameForm("官製"));
    ChooseForm(1, 1, 1, NameForm("一番"));
    Prefs().printSelection.throughImageWindow = 1;
    Prefs().printSelection.confirmPages = 0;
    const PrintSelection before = Prefs().printSelection;
    const std::string userForm = SelectedFormPath();
    // The paper is switched just long enough to get the path of the wizard's form file and is put
    // back before the image window opens.
    Prefs().printSelection.paper = 2;
    const std::string wizardForm = SelectedFormPath();
    Prefs().printSelection = before;
    const std::string userBytes = ReadWholeFile(userForm), wizardBytes = ReadWholeFile(wizardForm);
    ASSERT_FALSE(userBytes.empty());
    ASSERT_FALSE(wizardBytes.empty());
    // The file of the case before would otherwise still be there, and its text could pass for this
    // run's output.
    std::remove(g_output.c_str());
    g_documents = 0;
    CAddressImageWnd* window = CAddressImageWnd::Open(CWnd::FromHandle(mainWindow_));
    ASSERT_NE(window, nullptr);
    CDrawView* view = window->View();
    auto* name = static_cast<CDrawObj*>(view->GetDocument()->objects.GetHead());
    view->Select(name);
    // The view counts in hundredths of a millimetre and the form file in tenths: 1000 here is 100
    // there, which moves the name's left edge from 200 to 300.
    view->MoveSelection(1000, 0);  // 10 mm to the right
    view->WriteBackSelection();
    // Kept so that the Cancel case can show that the moved position is still there afterwards.
    const LONG movedLeft = name->position.left;
    ScriptedResponder responder;
    responder.Script({c.answer});
    const bool started = RunToPrint(
        [](HWND page) {
          ClickControl(page, kOrdinaryCardButton);
          Next(page);
        },
        [](HWND page) { Next(page); });
    EXPECT_EQ(started, c.printed);
    MSG message;
    // This window was open before the wizard, so it stays open after the run and its closing
    // cannot serve as the signal. When the run did not start, the loop ends at once.
    for (int spins = 0; spins < 200000 && window->Running(); ++spins) {
      while (PeekMessageA(&message, 0, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
      }
    }
    ASSERT_EQ(CAddressImageWnd::Current(), window);
    ASSERT_FALSE(responder.asked().empty());
    // The question about the moves comes before any message of the print itself.
    EXPECT_EQ(responder.asked()[0].text, "フォームを保存しますか？");
    EXPECT_EQ(responder.asked()[0].caption, "宛名イメージ");
    // Cancel must not even start a document; for the other two answers the number of documents is
    // left open.
    EXPECT_EQ(g_documents > 0, c.printed);
    if (c.printed) EXPECT_TRUE(Printed("官製"));
    // The wizard's form file is never written; the user's only on Yes.
    EXPECT_EQ(ReadWholeFile(wizardForm), wizardBytes);
    if (c.saved) {
      ItemForm saved;
      ASSERT_TRUE(LoadItemFormFile(1, 1, 1, JobFromPrefs().formFile, &saved).ok);
      // 200 from NameForm plus the 100 tenths of a millimetre moved.
      EXPECT_EQ(saved.items[0].left, 300);
    } else {
      // After No and after Cancel the user's file is byte for byte what it was before.
      EXPECT_EQ(ReadWholeFile(userForm), userBytes);
    }
    EXPECT_EQ(std::memcmp(&Prefs().printSelection, &before, sizeof before), 0);
    EXPECT_EQ(WizardSelection(), HGLOBAL(0));
    if (!c.printed) {
      // Cancel keeps the moves on the user's form as they were.
      EXPECT_EQ(name->position.left, movedLeft);
      // The window still works on the user's form on paper 1, not on the wizard's paper 2.
      EXPECT_EQ(ActiveFormContext().paper, 1);
      SnapshotWindow(window->m_hWnd, "adprn_wizard_image_window_kept_moves");
    }
    window->DestroyWindow();
  }
}

// The host's frame as the printer setup command finds it: it turns the printer's paper sideways.
DEVMODEA* g_setupDevMode = nullptr;
int g_setupCommands = 0;
LRESULT CALLBACK SetupHostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The same number as kPrinterSetupCommand in the printer page, which is local to its file; the
  // two must be changed together.
  if (message == WM_COMMAND && LOWORD(wParam) == 32890) {
    ++g_setupCommands;
    if (g_setupDevMode != nullptr) {
      // The page believes the orientation only when this flag is set.
      g_setupDevMode->dmFields |= DM_ORIENTATION;
      g_setupDevMode->dmOrientation = DMORIENT_LANDSCAPE;
    }
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(PostcardWizardTest, ThePrinterSetupGoesToTheHostAndItsOrientationIsShown) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = SetupHostProc;
  windowClass.lpszClassName = "WizardSetupHost";
  RegisterClassA(&windowClass);
  HWND host = CreateWindowExA(0, "WizardSetupHost", "住所録", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, 0, 0, 0, nullptr);
  ASSERT_NE(host, HWND(0));
  g_setupCommands = 0;
  // Stays locked for the whole test, because the window procedure writes through this pointer
  // while the page reads the same settings through the printer information.
  g_setupDevMode = static_cast<DEVMODEA*>(GlobalLock(host_.hDevMode));
  for (HWND top : {HWND(0), host}) {
    // The second round must start from portrait again, or its change to landscape would prove
    // nothing.
    g_setupDevMode->dmOrientation = DMORIENT_PORTRAIT;
    PrintJobRecord job = JobFromPrefs();
    job.orientation = 1;
    WizardRun run;
    run.job = &job;
    run.hostTop = top;
    CPrinterPage page(CWnd::FromHandle(mainWindow_), &run);
    ModalScript script({[&] {
      HWND window = ShownPage();
      ASSERT_NE(window, 0);
      EXPECT_EQ(ControlText(window, kWizardPrinterName), "PDF");
      EXPECT_TRUE(Checked(window, kWizardPortrait));
      ClickControl(window, kWizardPrinterSetup);
      // Without a host window there is nobody to ask.
      EXPECT_EQ(Checked(window, kWizardLandscape), top != 0);
      Press(window, kWizardPrint);
    }});
    // Printing ends the dialog with IDCANCEL as well; the flag checked below is what marks it as a
    // request to print.
    EXPECT_EQ(page.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(run.printRequested, 1);
    EXPECT_EQ(job.orientation, top != 0 ? 2 : 1);
  }
  // Two rounds, one command: the round without a host sent nothing.
  EXPECT_EQ(g_setupCommands, 1);
  GlobalUnlock(host_.hDevMode);
  g_setupDevMode = nullptr;
  DestroyWindow(host);
}

// Paper information that cannot be read is said on the page that needs it, in the page's own
// words, and "終了" still leaves: without categories the card buttons and the form list both
// fail; with papers but no forms only the form page does.
TEST_F(PostcardWizardTest, UnreadablePaperInformationIsSaidOnItsPageAndExitStillLeaves) {
  AddAddress("加藤一", "1000001", "東京都千代田区千代田1-1", "かとう");
  auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr());
  ASSERT_NE(app, nullptr);
  const uint16_t categories = app->categoryCount;
  // Both blocks stay locked until the end of the test, so that the counts can be changed between
  // the runs and put back through the same pointers.
  auto* entries = static_cast<PaperCategoryEntry*>(GlobalLock(app->categories));
  ASSERT_NE(entries, nullptr);
  auto* papers = static_cast<PaperRecord*>(GlobalLock(entries[0].papers));
  ASSERT_NE(papers, nullptr);
  const uint16_t forms = papers[0].formCount;
  struct Case {
    bool categories;  // false: no category can be read
    bool forms;       // false: the paper lists no form
    bool cardPageWarns;
  } cases[] = {{false, true, true}, {true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.categories ? "no forms" : "no categories");
    // Setting a count to 0 makes the information unreadable without touching the entries, so
    // restoring the number restores everything.
    app->categoryCount = c.categories ? categories : 0;
    papers[0].formCount = c.forms ? forms : 0;
    const size_t before = responder_.asked().size();
    size_t afterCardPage = 0, warnedBeforeNext = 0;
    HWND formPage = 0;
    const bool printed = Run({
        [&](HWND page) {
          // Drawing has to happen inside this step, before the messages are counted, because the
          // warning of the first page is expected with its paper buttons.
          RenderWindow(page);  // the paper buttons are drawn
          afterCardPage = responder_.asked().size();
          EXPECT_EQ(afterCardPage > before, c.cardPageWarns);
          Next(page);
        },
        [&](HWND page) {
          EXPECT_EQ(SendDlgItemMessageA(page, kFormList, LB_GETCOUNT, 0, 0), 0);
          EXPECT_EQ(GetDlgItem(page, kCanvasId), HWND(0));
          // There is no form to go on with: "次へ" is closed, and the key that would press it
          // only says why.
          EXPECT_FALSE(Enabled(page, kWizardNext));
          EXPECT_TRUE(Enabled(page, kWizardExit));
          SnapshotWindow(page, c.categories ? "adprn_wizard_2_no_forms" : "adprn_wizard_2_no_categories");
          formPage = page;
          warnedBeforeNext = responder_.asked().size();
          // A disabled button sends no command when it is clicked, so the command is posted
          // directly to the page to reach its handler in spite of that.
          PostMessageA(page, WM_COMMAND, MAKEWPARAM(kWizardNext, BN_CLICKED), 0);
        },
        [&](HWND page) {
          // The command neither opened another page nor closed this one, and it gave exactly one
          // more warning.
          EXPECT_EQ(page, formPage);
          EXPECT_EQ(responder_.asked().size(), warnedBeforeNext + 1);
          Press(page, kWizardExit);
        },
    });
    EXPECT_FALSE(printed);
    EXPECT_EQ(g_documents, 0);
    ASSERT_GT(responder_.asked().size(), afterCardPage);  // the form page said it too
    // Checks the messages of this case alone, starting after those of the case before, and expects
    // the same text, caption and icon on both pages.
    for (size_t i = before; i < responder_.asked().size(); ++i) {
      EXPECT_EQ(responder_.asked()[i].text, "用紙情報の読み込みｴﾗｰ。設定を終了して下さい。");
      EXPECT_EQ(responder_.asked()[i].caption, "警告");
      EXPECT_EQ(responder_.asked()[i].type & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));
    }
    EXPECT_EQ(VisiblePages(), 0);
  }
  // The saved counts go back before the blocks are unlocked, so the tests that follow find the
  // paper information whole.
  app->categoryCount = categories;
  papers[0].formCount = forms;
  GlobalUnlock(entries[0].papers);
  GlobalUnlock(app->categories);
}

// F1 and the context menu on each page's controls open their own topics, and the page's
// "ﾍﾙﾌﾟ" opens the page's topic.
TEST_F(PostcardWizardTest, EveryPageHelpsOnItsControlsAndItsHelpButton) {
  const ProgramHelpFile helpFile(LibraryHelpFile());
  ASSERT_TRUE(helpFile.Present());
  AddAddress("加藤一", "1000001", "東京都千代田区千代田1-1", "かとう");
  // One entry per page, in the order in which the wizard shows them: the topic of the page itself
  // and then the topics of some of its controls.
  struct Case {
    DWORD context;
    std::vector<std::pair<int, DWORD>> topics;
  } cases[] = {
      {6520, {{kNewYearCardButton, 9620}, {kOrdinaryCardButton, 9621}, {kWizardNext, 9622}, {kWizardExit, 9623}, {kWizardHelp, 9624}}},
      {6530, {{kCanvasId, 9640}, {kFormList, 9641}, {kWizardBack, 9642}, {kWizardNext, 9643}, {kWizardHelp, 9645}}},
      {6540, {{kAllAddresses, 9660}, {kPickedAddresses, 9663}, {kWizardBack, 9664}, {kWizardExit, 9666}}},
      {6550, {{int(kFirstIndexButton), 9680}, {int(kAllIndexButton), 9680}, {kAddressList, 9681}, {kTickAll, 9682},
              {kUntickAll, 9683}, {kWizardHelp, 9687}}},
      {6560, {{kWizardPrinterSetup, 2191}, {kWizardCopies, 2193}, {kWizardPrint, DWORD(-1)}}},
  };
  std::vector<std::function<void(HWND)>> pages;
  for (size_t index = 0; index < std::size(cases); ++index) {
    // `index` is captured by value because the step runs after the loop has ended; the rest is
    // captured by reference and outlives the run.
    pages.push_back([&, index](HWND page) {
      const Case& c = cases[index];
      SCOPED_TRACE(c.context);
      for (const auto& [id, topic] : c.topics) EXPECT_EQ(ControlHelpTopic(page, id), topic) << id;
      // Made for each page, so that the first recorded call belongs to this page's help button.
      RecordingHelpViewer viewer;
      ClickControl(page, kWizardHelp);
      EXPECT_FALSE(viewer.calls().empty());  // the topic, then the contents pane
      if (!viewer.calls().empty()) {
        EXPECT_EQ(viewer.calls()[0].command, UINT(HH_HELP_CONTEXT));
        EXPECT_EQ(viewer.calls()[0].data, DWORD_PTR(c.context));
      }
      // The third page must be set to picking, or the wizard would pass over the address page and
      // the topics of the fourth entry would be checked on the wrong page.
      if (index == 2) ClickControl(page, kPickedAddresses);
      if (index == std::size(cases) - 1) {
        Press(page, kWizardExit);
      } else {
        Next(page);
      }
    });
  }
  EXPECT_FALSE(Run(pages));
}

}  // namespace
