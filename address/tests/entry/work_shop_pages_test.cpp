// The work and shop pages of the address entry dialog in both layouts, driven by messages over
// a data file of known phone types, titles and companies: what they show of a record and write
// back, the numbers no field shows kept, the company pick with its address fitted to the
// fields, the postal-code and classification checks, the map button's web map, and a picture
// of each page.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "address/data/company_table.h"
#include "address/entry/entry_ids.h"
#include "address/entry/entry_page.h"
#include "address/entry/shop_page.h"
#include "address/entry/work_page.h"
#include "address/entry/work_shop_ids.h"
#include "address/frame/postal_dictionary.h"
#include "address/tests/module/address_screen_fixture.h"
#include "address/view/map_dlg.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/base/profile.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/address_test_support.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/stand_in_opener.h"
#include "util/records/field_text.h"

namespace {

// Phone types of the local set; 0x01000001 is a telephone type of server 1's set.
constexpr DWORD kTel = 1, kMobile = 2, kFax = 3, kMail = 4, kUrl = 5, kOther = 6, kPager = 7;
constexpr DWORD kServerTel = 0x01000001;

// Stands in for the entry dialog behind the pages. It answers from plain public fields, so a test
// sets the classification table directly and afterwards reads which ids, refills and map window
// the page left here.
class FakeEntryHost : public AddressEntryHost {
 public:
  const std::vector<ClassEntry>& ClassTable() const override { return classes; }
  DWORD* SavedClass() override { return saved; }
  // Only counts the request and leaves the combos as they are, so a line a test has picked is
  // still selected afterwards. It reports failure while the classification table is empty.
  bool RefillClassCombosForKind() override {
    ++refills;
    return !classes.empty();
  }
  bool AddresseeIsInputItem() const override { return false; }
  // Loads the real postal dictionary, not a substitute; the fixture's TearDown has to release it
  // again.
  bool LoadZipDictionary() override { return EnsurePostalDictionary() != 0; }
  CWnd* MapDialog() const override { return map.get(); }
  // Ownership of the map window moves to the host, while MapDialog() lends a plain pointer. The
  // window therefore stays until the host goes or is handed another one.
  void KeepMapDialog(std::unique_ptr<CWnd> dialog) override { map = std::move(dialog); }
  BOOL PreTranslatePageMessage(MSG*) override { return FALSE; }
  // Fills three classification combos as the dialog does: a blank line, then every name with
  // its entry's index.
  void FillClassCombos(HWND page, const UINT (&combos)[3]) const {
    for (UINT id : combos) {
      HWND combo = ::GetDlgItem(page, int(id));
      ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
      ::SendMessageA(combo, CB_SETITEMDATA, ::SendMessageA(combo, CB_ADDSTRING, 0, LPARAM("")), LPARAM(-1));
      for (size_t i = 0; i < classes.size(); ++i)
        ::SendMessageA(combo, CB_SETITEMDATA, ::SendMessageA(combo, CB_ADDSTRING, 0, LPARAM(classes[i].name.c_str())),
                       LPARAM(i));
    }
  }

  std::vector<ClassEntry> classes;
  // Classification ids, not combo lines or table indexes, one for each of the three combos.
  // Picking the line of the entry with id 11 in the second combo puts 11 into saved[1].
  DWORD saved[3] = {};
  int refills = 0;
  std::unique_ptr<CWnd> map;
};

// One number for a test record, as text and type id. The text is only borrowed, so string literals
// suit it.
struct Phone {
  const char* text;
  DWORD type;
};

// The numbers into eight slots; the types go in byte by byte, as a packed table's may lie at
// any address.
void SetPhones(char (&texts)[kPhoneSlots][kPhoneWidth], void* types, const std::vector<Phone>& phones) {
  // Both arrays are cleared first, so slots past the end of the list read as empty with type 0.
  // The list may hold at most kPhoneSlots numbers, and each text needs room for its terminator
  // within kPhoneWidth.
  std::memset(texts, 0, sizeof texts);
  std::memset(types, 0, kPhoneSlots * sizeof(int32_t));
  for (size_t i = 0; i < phones.size(); ++i) {
    std::strcpy(texts[i], phones[i].text);
    // The id is narrowed to the four bytes the table stores, then copied to offset i * 4; the
    // third number's type starts at byte 8.
    const int32_t type = int32_t(phones[i].type);
    std::memcpy(static_cast<char*>(types) + i * sizeof type, &type, sizeof type);
  }
}

// Turns the slots into a list that compares in one step and prints readably on failure. A slot
// counts as used by its type alone: type 0 is skipped, so gaps vanish, while a typed slot with
// blank text stays. The order of the slots is kept, so a comparison also checks the order in which
// a page saved them.
std::vector<std::pair<std::string, DWORD>> Phones(const char (&texts)[kPhoneSlots][kPhoneWidth],
                                                  const int32_t (&types)[kPhoneSlots]) {
  std::vector<std::pair<std::string, DWORD>> phones;
  for (int i = 0; i < kPhoneSlots; ++i)
    if (types[i] != 0) phones.push_back({FieldText(texts[i]), DWORD(types[i])});
  return phones;
}

// Builds a company as the Japanese kind with an empty address, since everything not named here
// starts at zero. Callers add the address, and for a foreign company the mark, afterwards.
// postalGiven goes into inUse, which decides whether picking the company brings its postal code.
CompanyEntry Company(const char* name, const char* reading, const char* postal, uint8_t postalGiven,
                     const std::vector<Phone>& phones) {
  CompanyEntry entry{};
  std::strcpy(entry.name, name);
  std::strcpy(entry.reading, reading);
  std::strcpy(entry.postalCode, postal);
  entry.inUse = postalGiven;
  SetPhones(entry.phones, entry.phoneTypes, phones);
  return entry;
}

// The edits of a foreign layout take no more than their fields hold: the postal code and the
// country, state, city and street of the address area.
void ExpectForeignLimits(HWND page, UINT postal, const UINT (&parts)[4]) {
  // sizeof does not evaluate its operand, so no record is built here; one byte of each field is
  // left for the terminator. The ids in parts must come in the order country, state, city, street,
  // or the limits are compared with the wrong edits.
  const std::pair<UINT, size_t> limits[] = {{postal, sizeof AddressRecord{}.postalCode - 1},
                                            {parts[0], sizeof ForeignAddress{}.country - 1},
                                            {parts[1], sizeof ForeignAddress{}.state - 1},
                                            {parts[2], sizeof ForeignAddress{}.city - 1},
                                            {parts[3], sizeof ForeignAddress{}.street - 1}};
  for (const auto& [id, bytes] : limits)
    EXPECT_EQ(::SendDlgItemMessageA(page, int(id), EM_GETLIMITTEXT, 0, 0), LRESULT(bytes)) << id;
}

// Opens the address screen over known tables and puts one entry page at a time onto its host
// window. Tests fill record_, call Make, act on the page's controls, call Save and then read
// record_ again. The page works on record_ and entryHost_ through pointers, so both have to
// outlive it.
class WorkShopPagesTest : public AddressScreenTest {
 protected:
  void SetUp() override {
    AddressScreenTest::SetUp();
    // The local TEL and server 1's TEL share a name, so the name alone does not tell them apart;
    // the pages made over set 0 are expected to save kTel. Type 99, used by some numbers below, is
    // deliberately absent.
    SetPhoneTypes({PhoneType(kTel, "TEL", 0), PhoneType(kMobile, "携帯", 1), PhoneType(kFax, "FAX", 3),
                   PhoneType(kMail, "E-Mail", 5), PhoneType(kUrl, "URL", 7), PhoneType(kOther, "その他", 6),
                   PhoneType(kPager, "ﾎﾟｹﾍﾞﾙ", 2), PhoneType(kServerTel, "TEL", 0)});
    SetTitles({"主任", "課長", "課長代理"});
    // Its postal code is filled in but marked as not given, so a pick must leave the page's postal
    // code empty although 94105 is there.
    CompanyEntry foreign = Company("Acme", "ACME", "94105", 0, {{"https://acme.example", kUrl}});
    foreign.foreign = 1;
    ForeignAddress parts{};
    std::strcpy(parts.street, "1 Market St");
    std::strcpy(parts.city, "San Francisco");
    std::strcpy(parts.state, "CA");
    std::strcpy(parts.country, "USA");
    SetForeignAddress(foreign.address, parts);
    CompanyEntry tokyo = Company("株式会社ヴォルナ東京", "ｳﾞｫﾙﾅﾄｳｷｮｳ", "100-0005", 1,
                                 {{"03-9999", kTel}, {"zz", 99}, {"03-8888", kFax}});
    std::strcpy(tokyo.address, "東京都千代田区丸の内1-1");
    // No dictionary entry begins with it, and its 181 bytes do not fit a street whole.
    CompanyEntry far = Company("遠方商会", "ｴﾝﾎﾟｳ", "", 1, {});
    std::string longAddress = "X";
    // Each あ takes two bytes in code page 932: 1 + 90 * 2 = 181. The single-byte X in front puts
    // the characters at odd offsets, so a cut at an even byte count would split one.
    for (int i = 0; i < 90; ++i) longAddress += "あ";
    std::strcpy(far.address, longAddress.c_str());
    SetCompanies({tokyo, foreign, far});
    // The phone types, titles and companies are in place before the screen opens.
    Open(800, 560);
  }
  void TearDown() override {
    // The page is a child of the host window, so it goes before the base class takes the screen
    // down. The check covers a test that made no page or whose page has already lost its window.
    if (page_ != nullptr && ::IsWindow(page_->m_hWnd)) page_->DestroyWindow();
    page_.reset();
    // The dictionary a lookup or a split loaded goes back before the test program's end, as the
    // module's end would give it back after the dictionary's own end here.
    ReleasePostalDictionary();
    AddressScreenTest::TearDown();
  }
  static void SetTitles(const std::vector<std::string>& titles) {
    // Each title has a fixed 64-byte place, terminator included. GHND clears the block, so the
    // rest of each place is zero.
    HGLOBAL block = GlobalAlloc(GHND, titles.size() * 64);
    {
      // The inner scope ends the lock before the handle is handed to the preferences.
      LockedBlock<char> names(block);
      for (size_t i = 0; i < titles.size(); ++i) std::strcpy(names.begin() + i * 64, titles[i].c_str());
    }
    // The preferences own the block they hold, so the earlier one is freed before its handle is
    // overwritten.
    if (Prefs().jobTitles != 0) GlobalFree(Prefs().jobTitles);
    Prefs().jobTitles = block;
    // The count has to change together with the block, because the block itself does not say how
    // many titles it holds.
    Prefs().jobTitleCount = uint16_t(titles.size());
  }
  // Replaces the company table in the same way as the titles: a new block from the entries, the
  // old one freed, then handle and count set together. The entries are copied as raw bytes, so the
  // vector may be a temporary.
  static void SetCompanies(const std::vector<CompanyEntry>& entries) {
    HGLOBAL block = NewBlockOf(entries.data(), entries.size() * sizeof(CompanyEntry));
    if (Prefs().companies != 0) GlobalFree(Prefs().companies);
    Prefs().companies = block;
    Prefs().companyCount = uint16_t(entries.size());
  }
  // Makes the page over the record, as the dialog makes it.
  template <class Page>
  Page* Make(UINT templateId, int16_t form, DWORD tableSet = 0) {
    // The form, the record and the table set are all given before Create, because the page fills
    // its fields while it is being created; setting them later would leave the controls showing
    // something else.
    g_entryForm = form;
    auto page = std::make_unique<Page>();
    page->SetEntry(&entryHost_, 2, &record_);
    page->SetTableSet(tableSet);
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function returning
    // a pointer does not allow.
    EXPECT_TRUE(page->Create(templateId, CWnd::FromHandle(host_->host())));
    page->ShowWindow(SW_SHOW);
    // The plain pointer is taken before the move empties page. A second Make in one test builds
    // the new page first and only then drops the old one, which makes pointers from the earlier
    // call invalid.
    Page* made = page.get();
    page_ = std::move(page);
    return made;
  }
  HWND Page() const { return page_->m_hWnd; }
  std::string Shown(UINT id) const { return ControlText(Page(), int(id)); }
  // CB_SETCURSEL changes the line without telling the parent, so the CBN_SELCHANGE a user's choice
  // would cause is sent by hand. Without it the page would not react to the pick.
  void Pick(UINT combo, int line) {
    ::SendMessageA(::GetDlgItem(Page(), int(combo)), CB_SETCURSEL, WPARAM(line), 0);
    ::SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), LPARAM(::GetDlgItem(Page(), int(combo))));
  }
  // P must be the class the last Make was given, since static_cast does not check it. A FALSE
  // result means the page refused to save.
  template <class P>
  BOOL Save() {
    return static_cast<P*>(page_.get())->SaveFields();
  }

  // The page reads and writes this record in place, so a test may change it between two saves
  // without making the page again.
  alignas(8) AddressRecord record_{};
  FakeEntryHost entryHost_;
  // Declared last and so destroyed first, before the host and the record that the page points to.
  std::unique_ptr<CDialog> page_;
};

// Uses all eight number slots. The first mobile, fax and TEL go to their own fields, which leaves
// 090-2222, 0120-333, p-5555, x-7777 and x-8888; the three other positions show the first three of
// these, and x-7777 and x-8888 stay out of sight.
AddressRecord WorkRecord() {
  AddressRecord record = Address(kPersonDivision, "山田太郎", "ﾔﾏﾀﾞﾀﾛｳ");
  std::strcpy(record.companyName, "株式会社ヴォルナ");
  std::strcpy(record.companyReading, "ｶﾌﾞｼｷｶﾞｲｼｬｳﾞｫﾙﾅ");
  std::strcpy(record.companyPostalCode, "100-0005");
  std::strcpy(record.companyAddress, "東京都千代田区丸の内1-1\r\n2F");
  std::strcpy(record.department, "営業部\r\n第一課");
  std::strcpy(record.title, "課長");
  std::strcpy(record.extension, "123");
  // More numbers than five fields and three other positions show.
  SetPhones(record.workPhones, record.workPhoneTypes,
            {{"090-1111", kMobile}, {"090-2222", kMobile}, {"0120-333", kOther}, {"03-4444", kFax},
             {"p-5555", kPager}, {"03-6666", kTel}, {"x-7777", kOther}, {"x-8888", kOther}});
  return record;
}

TEST_F(WorkShopPagesTest, TheWorkPageShowsARecordAndWritesItBackWithEveryNumber) {
  record_ = WorkRecord();
  // Copied before the page exists, so the comparison after saving covers loading as well.
  const AddressRecord before = record_;
  Make<CAdrsWorkPage>(IDD_WORK_PAGE, kJapaneseForm);
  // The company list holds a longer name that begins with the record's: the record's own shows.
  EXPECT_EQ(Shown(IDC_WORK_COMPANY), "株式会社ヴォルナ");
  // No line is selected, although a line of the list begins with the same text. A selected line
  // would have replaced the record's name with the longer one.
  EXPECT_EQ(::SendMessageA(::GetDlgItem(Page(), int(IDC_WORK_COMPANY)), CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(ComboLines(Page(), IDC_WORK_TITLE), (std::vector<std::string>{"主任", "課長", "課長代理"}));
  EXPECT_EQ(::SendMessageA(::GetDlgItem(Page(), int(IDC_WORK_TITLE)), CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(Shown(IDC_WORK_READING), "ｶﾌﾞｼｷｶﾞｲｼｬｳﾞｫﾙﾅ");
  EXPECT_EQ(Shown(IDC_WORK_DEPARTMENT), "営業部\r\n第一課");
  EXPECT_EQ(Shown(IDC_WORK_ADDRESS), "東京都千代田区丸の内1-1\r\n2F");
  EXPECT_EQ(Shown(IDC_WORK_TEL), "03-6666");
  EXPECT_EQ(Shown(IDC_WORK_MOBILE), "090-1111");
  EXPECT_EQ(Shown(IDC_WORK_FAX), "03-4444");
  EXPECT_EQ(Shown(IDC_WORK_MAIL), "");
  // The mark ● shows that a position holds a number.
  EXPECT_EQ(ComboLines(Page(), IDC_WORK_OTHER_SLOTS),
            (std::vector<std::string>{"●電話番号１", "●電話番号２", "●電話番号３"}));
  // The first other position is open at the start. It holds the second mobile number, because the
  // mobile field took the first.
  EXPECT_EQ(Shown(IDC_WORK_OTHER_VALUE), "090-2222");
  // The buttons follow their fields: TEL has a number to dial, the mail field is empty, and the
  // map button shows because there is an address.
  EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(Page(), int(IDC_WORK_TEL_DIAL))));
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(Page(), int(IDC_WORK_MAIL_BUTTON))));
  EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(Page(), int(IDC_WORK_MAP))));
  SnapshotWindow(Page(), "address_entry_work_page");

  // Nothing was edited, so this save must lose nothing. The order does change: the numbers of the
  // named fields move to the front, and the TEL from slot six comes out first.
  ASSERT_TRUE(Save<CAdrsWorkPage>());
  // The shown numbers first, then the two that no field shows, unchanged.
  EXPECT_EQ(Phones(record_.workPhones, record_.workPhoneTypes),
            (std::vector<std::pair<std::string, DWORD>>{{"03-6666", kTel}, {"090-1111", kMobile}, {"03-4444", kFax},
                                                       {"090-2222", kMobile}, {"0120-333", kOther},
                                                       {"p-5555", kPager}, {"x-7777", kOther}, {"x-8888", kOther}}));
  EXPECT_EQ(FieldText(record_.companyName), FieldText(before.companyName));
  EXPECT_EQ(FieldText(record_.companyReading), FieldText(before.companyReading));
  EXPECT_EQ(FieldText(record_.companyPostalCode), FieldText(before.companyPostalCode));
  EXPECT_EQ(FieldText(record_.companyAddress), FieldText(before.companyAddress));
  EXPECT_EQ(FieldText(record_.department), FieldText(before.department));
  EXPECT_EQ(FieldText(record_.title), FieldText(before.title));
  EXPECT_EQ(FieldText(record_.extension), FieldText(before.extension));
  // The home side is not the work page's.
  EXPECT_EQ(std::memcmp(record_.phones, before.phones, sizeof before.phones), 0);
}

// A hyphen may stand anywhere or be missing: 12-34567 loses it, leaves seven digits and is stored
// as 123-4567. An empty code is accepted as it is. A blank is not dropped like a hyphen: 123 4567
// is eight characters long, passes the length check and is then refused for the blank.
TEST_F(WorkShopPagesTest, TheWorkPostalCodeIsRewrittenAndCheckedWithTheCompanysMessages) {
  struct Case {
    const char* typed;
    const char* stored;   // null: refused
    const char* message;  // of a refusal
  } cases[] = {
      {"1234567", "123-4567", nullptr},
      {"12-34567", "123-4567", nullptr},
      {"", "", nullptr},
      {"1234", nullptr, "７桁会社郵便番号が誤っています。(XXX-XXXX形ｴﾗｰ）"},
      // The length is checked before the characters, as on the home page.
      {"12a45", nullptr, "７桁会社郵便番号が誤っています。(XXX-XXXX形ｴﾗｰ）"},
      {"12a-4567", nullptr, "７桁会社郵便番号が誤っています。(無効文字)"},
      {"123 4567", nullptr, "７桁会社郵便番号が誤っています。(無効文字)"},
  };
  record_ = WorkRecord();
  Make<CAdrsWorkPage>(IDD_WORK_PAGE, kJapaneseForm);
  for (const Case& c : cases) {
    // Put back for every case, since an accepted code overwrites both. The name 前 differs from the
    // one on the page, so even a partial write by a refused save would show.
    std::strcpy(record_.companyPostalCode, "999-9999");
    std::strcpy(record_.companyName, "前");
    SetDlgItemTextA(Page(), int(IDC_WORK_POSTAL), c.typed);
    // A new responder for each case starts with no messages, so the counts below belong to this
    // case alone.
    ScriptedResponder responder;
    const BOOL saved = Save<CAdrsWorkPage>();
    EXPECT_EQ(saved, c.stored != nullptr) << c.typed;
    if (c.stored != nullptr) {
      EXPECT_TRUE(responder.asked().empty()) << c.typed;
      EXPECT_EQ(FieldText(record_.companyPostalCode), c.stored);
    } else {
      // Fatal, because the next lines read the first message and there may be none.
      ASSERT_EQ(responder.asked().size(), 1u) << c.typed;
      EXPECT_EQ(responder.asked()[0].text, c.message);
      EXPECT_EQ(responder.asked()[0].caption, "警告");
      // Nothing is written by a refused save.
      EXPECT_EQ(FieldText(record_.companyPostalCode), "999-9999");
      EXPECT_EQ(FieldText(record_.companyName), "前");
    }
  }
}

// The lookup checks differently from saving: three characters are not refused for their length, so
// 12a fails for its letter. Nine digits are too many, and that message is the one without 会社.
TEST_F(WorkShopPagesTest, TheWorkCodeLookupRefusesWithTheCompanysMessage) {
  record_ = WorkRecord();
  Make<CAdrsWorkPage>(IDD_WORK_PAGE, kJapaneseForm);
  struct Case {
    const char* code;
    const char* message;  // null: the lookup runs
  } cases[] = {
      {"12a", "７桁会社郵便番号が誤っています。(無効文字)"},
      {"123456789", "７桁郵便番号が誤っています。"},
      {"100-0005", nullptr},
  };
  for (const Case& c : cases) {
    SetDlgItemTextA(Page(), int(IDC_WORK_POSTAL), c.code);
    ScriptedResponder responder;
    ClickControl(Page(), int(IDC_WORK_ZIP_LOOKUP));
    if (c.message != nullptr) {
      ASSERT_EQ(responder.asked().size(), 1u) << c.code;
      EXPECT_EQ(responder.asked()[0].text, c.message);
      EXPECT_EQ(responder.asked()[0].caption, "警告");
    } else {
      EXPECT_TRUE(responder.asked().empty());
      // The candidates of the code, the list open over the other block.
      EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(Page(), int(IDC_WORK_CANDIDATES))));
      // The number of candidates depends on the dictionary, so only their presence is checked.
      EXPECT_GT(::SendMessageA(::GetDlgItem(Page(), int(IDC_WORK_CANDIDATES)), LB_GETCOUNT, 0, 0), 0);
      SnapshotWindow(Page(), "address_entry_work_page_lookup");
    }
  }
}

TEST_F(WorkShopPagesTest, TheWorkCodeLookupListOpensInsideTheTwoLineAddress) {
  record_ = WorkRecord();
  Make<CAdrsWorkPage>(IDD_WORK_PAGE, kJapaneseForm);
  // Gives a control's rectangle in the page's client coordinates, so positions compare wherever
  // the window stands. ScreenToClient converts one point at a time, hence the two corners.
  auto clientRect = [this](UINT id) {
    RECT r;
    ::GetWindowRect(::GetDlgItem(Page(), int(id)), &r);
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    for (POINT& corner : corners) ::ScreenToClient(Page(), &corner);
    r = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    return r;
  };
  SetDlgItemTextA(Page(), int(IDC_WORK_POSTAL), "100-0005");
  ClickControl(Page(), int(IDC_WORK_ZIP_LOOKUP));
  ASSERT_TRUE(::IsWindowVisible(::GetDlgItem(Page(), int(IDC_WORK_CANDIDATES))));
  const RECT address = clientRect(IDC_WORK_ADDRESS);
  RECT list = clientRect(IDC_WORK_CANDIDATES);
  // The list starts 30 pixels below the top of the address, which leaves the first line in view,
  // and ends level with the URL field.
  EXPECT_EQ(list.top, address.top + 30);
  EXPECT_EQ(list.left, address.left);
  EXPECT_EQ(list.right, address.right);
  EXPECT_EQ(list.bottom, clientRect(IDC_WORK_URL).bottom);
  // The other way the list starts under the postal code.
  ::SendMessageA(Page(), WM_COMMAND, kLookupEscapeCommand, 0);
  ClickControl(Page(), int(IDC_WORK_ADDRESS_LOOKUP));
  // The list opens only if the address gives candidates, so its position is compared only when it
  // is visible.
  if (::IsWindowVisible(::GetDlgItem(Page(), int(IDC_WORK_CANDIDATES)))) {
    list = clientRect(IDC_WORK_CANDIDATES);
    EXPECT_EQ(list.top, clientRect(IDC_WORK_POSTAL).bottom);
  }
}

// The TEL number goes to its own field, so the blank text of type kOther becomes position 1 and
// the pager number position 2. Only position 1 tells the two rules apart: it has a type but no
// text.
TEST_F(WorkShopPagesTest, EachWorkLayoutMarksItsOtherPositionsByItsOwnRule) {
  // Position 1 has a type and only blanks, position 2 a number, position 3 nothing.
  struct Case {
    bool foreign;
    std::vector<std::string> lines;
  } cases[] = {
      {false, {"●電話番号１", "●電話番号２", "　電話番号３"}},  // by type only
      {true, {"　電話番号１", "●電話番号２", "　電話番号３"}},   // by text only
  };
  for (const Case& c : cases) {
    record_ = WorkRecord();
    // The record's form is set along with the one given to Make, so both agree with the layout
    // under test.
    record_.form = c.foreign ? kForeignForm : kJapaneseForm;
    SetPhones(record_.workPhones, record_.workPhoneTypes, {{"03-6666", kTel}, {"  ", kOther}, {"p-5555", kPager}});
    if (c.foreign)
      Make<CAdrsForeignWorkPage>(IDD_FOREIGN_WORK_PAGE, kForeignForm);
    else
      Make<CAdrsWorkPage>(IDD_WORK_PAGE, kJapaneseForm);
    EXPECT_EQ(ComboLines(Page(), c.foreign ? IDC_FWORK_OTHER_SLOTS : IDC_WORK_OTHER_SLOTS), c.lines) << c.foreign;
  }
}

// The phone types of the fixture belong to the local set and to server 1, so a page over set 2
// finds none to give to a typed number. Saving must then stop and name the field, since a number
// stored without a type would count as an empty slot.
TEST_F(WorkShopPagesTest, ANumberTheTableSetCannotTypeIsNamedNotDropped) {
  record_ = WorkRecord();
  // Cleared so that the number typed below is the only one the save has to find a type for.
  SetPhones(record_.workPhones, record_.workPhoneTypes, {});
  // Server 2's set has no phone type at all.
  Make<CAdrsWorkPage>(IDD_WORK_PAGE, kJapaneseForm, 2);
  SetDlgItemTextA(Page(), int(IDC_WORK_FAX), "03-1234");
  ScriptedResponder responder;
  EXPECT_FALSE(Save<CAdrsWorkPage>());
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_EQ(responder.asked()[0].text, "FAXの電話番号の種類が登録されていないため、保存できません。");
  // A typed delimiter is refused with its message.
  SetDlgItemTextA(Page(), int(IDC_WORK_FAX), "");
  // TEL has no type in this set either, yet the message is about the delimiter: the text is
  // checked before a type is looked for.
  SetDlgItemTextA(Page(), int(IDC_WORK_TEL), "03|1234");
  EXPECT_FALSE(Save<CAdrsWorkPage>());
  ASSERT_EQ(responder.asked().size(), 2u);
  EXPECT_EQ(responder.asked()[1].text, "電話番号に区切り文字(|)は使用できません。");
}

// The unknown number takes an other position and is saved behind TEL, still with type 99, and no
// message appears. Only a newly typed number needs a registered type.
TEST_F(WorkShopPagesTest, ANumberOfATypeTheDataFileLacksKeepsItsType) {
  record_ = WorkRecord();
  SetPhones(record_.workPhones, record_.workPhoneTypes, {{"zz-1", 99}, {"03-1111", kTel}});
  Make<CAdrsWorkPage>(IDD_WORK_PAGE, kJapaneseForm);
  ScriptedResponder responder;
  ASSERT_TRUE(Save<CAdrsWorkPage>());
  EXPECT_TRUE(responder.asked().empty());
  EXPECT_EQ(Phones(record_.workPhones, record_.workPhoneTypes),
            (std::vector<std::pair<std::string, DWORD>>{{"03-1111", kTel}, {"zz-1", 99}}));
}

TEST_F(WorkShopPagesTest, PickingACompanyBringsItsReadingPostalCodeAddressAndKnownPhones) {
  record_ = WorkRecord();
  Make<CAdrsWorkPage>(IDD_WORK_PAGE, kJapaneseForm);
  // The pick replaces the whole set of numbers: the record's mobile number is cleared although the
  // company has none to put in its place.
  Pick(IDC_WORK_COMPANY, 0);
  EXPECT_EQ(Shown(IDC_WORK_READING), "ｳﾞｫﾙﾅﾄｳｷｮｳ");
  EXPECT_EQ(Shown(IDC_WORK_POSTAL), "100-0005");
  EXPECT_EQ(Shown(IDC_WORK_ADDRESS), "東京都千代田区丸の内1-1");
  EXPECT_EQ(Shown(IDC_WORK_TEL), "03-9999");
  EXPECT_EQ(Shown(IDC_WORK_FAX), "03-8888");
  EXPECT_EQ(Shown(IDC_WORK_MOBILE), "");
  // A phone of a type the data file does not know is left out.
  EXPECT_EQ(ComboLines(Page(), IDC_WORK_OTHER_SLOTS),
            (std::vector<std::string>{"　電話番号１", "　電話番号２", "　電話番号３"}));
  // What is the record's own stays.
  EXPECT_EQ(Shown(IDC_WORK_DEPARTMENT), "営業部\r\n第一課");
  EXPECT_EQ(Shown(IDC_WORK_TITLE), "課長");

  // A foreign company: its parts joined, no postal code as it is not marked as given.
  Pick(IDC_WORK_COMPANY, 1);
  EXPECT_EQ(Shown(IDC_WORK_POSTAL), "");
  // The parts follow one another as street, city, state and country with nothing between them.
  EXPECT_EQ(Shown(IDC_WORK_ADDRESS), "1 Market StSan FranciscoCAUSA");
  EXPECT_EQ(Shown(IDC_WORK_URL), "https://acme.example");
  EXPECT_EQ(Shown(IDC_WORK_TEL), "");
  // Only the company's URL is left in the record. The earlier numbers are gone, including the two
  // that no field had shown.
  ASSERT_TRUE(Save<CAdrsWorkPage>());
  EXPECT_EQ(Phones(record_.workPhones, record_.workPhoneTypes),
            (std::vector<std::pair<std::string, DWORD>>{{"https://acme.example", kUrl}}));
  EXPECT_EQ(FieldText(record_.companyAddress), "1 Market StSan FranciscoCAUSA");
}

// Picks the three companies in turn on the foreign layout, where one address has to fit four
// separate edits. Each pick also has to clear what the one before left in the parts it does not
// fill.
TEST_F(WorkShopPagesTest, TheForeignWorkPageFitsAPickedCompanysAddressIntoItsParts) {
  record_ = WorkRecord();
  record_.form = kForeignForm;
  // The foreign form reads these same bytes as four separate parts, so the Japanese text of
  // WorkRecord would show up as pieces in them.
  std::memset(record_.companyAddress, 0, sizeof record_.companyAddress);
  Make<CAdrsForeignWorkPage>(IDD_FOREIGN_WORK_PAGE, kForeignForm);
  ExpectForeignLimits(Page(), IDC_FWORK_POSTAL, {IDC_FWORK_COUNTRY, IDC_FWORK_STATE, IDC_FWORK_CITY, IDC_FWORK_STREET});
  // A Japanese address the dictionary splits: the town part and the rest.
  Pick(IDC_FWORK_COMPANY, 0);
  // 東京都千代田区丸の内1-1 is divided after 千代田区; the prefecture appears in none of the four parts.
  EXPECT_EQ(Shown(IDC_FWORK_CITY), "千代田区");
  EXPECT_EQ(Shown(IDC_FWORK_STREET), "丸の内1-1");
  EXPECT_EQ(Shown(IDC_FWORK_STATE), "");
  EXPECT_EQ(Shown(IDC_FWORK_COUNTRY), "");
  EXPECT_EQ(Shown(IDC_FWORK_POSTAL), "100-0005");
  // A foreign company's parts as they are.
  Pick(IDC_FWORK_COMPANY, 1);
  EXPECT_EQ(Shown(IDC_FWORK_STREET), "1 Market St");
  EXPECT_EQ(Shown(IDC_FWORK_CITY), "San Francisco");
  EXPECT_EQ(Shown(IDC_FWORK_STATE), "CA");
  EXPECT_EQ(Shown(IDC_FWORK_COUNTRY), "USA");
  // One the dictionary cannot split goes to the street, cut before the character that would
  // not fit whole.
  Pick(IDC_FWORK_COMPANY, 2);
  // X and 43 characters make 1 + 43 * 2 = 87 bytes. A 44th would need 89, more than the street
  // holds beside its terminator.
  std::string expected = "X";
  for (int i = 0; i < 43; ++i) expected += "あ";
  EXPECT_EQ(Shown(IDC_FWORK_STREET), expected);
  EXPECT_EQ(Shown(IDC_FWORK_CITY), "");
  ASSERT_TRUE(Save<CAdrsForeignWorkPage>());
  EXPECT_EQ(FieldText(ForeignAddressOf(record_.companyAddress).street), expected);
  SnapshotWindow(Page(), "address_entry_foreign_work_page");
}

// Only blanks at the ends are removed: the one inside SW1A 1AA stays. The code is stored as typed,
// without the seven-digit check of the Japanese layout. All four address parts are set, the state
// to empty, because the record still holds a Japanese address in those bytes.
TEST_F(WorkShopPagesTest, TheForeignWorkPageSavesItsPartsWithoutOuterBlanks) {
  record_ = WorkRecord();
  record_.form = kForeignForm;
  Make<CAdrsForeignWorkPage>(IDD_FOREIGN_WORK_PAGE, kForeignForm);
  SetDlgItemTextA(Page(), int(IDC_FWORK_POSTAL), "  SW1A 1AA ");
  SetDlgItemTextA(Page(), int(IDC_FWORK_STREET), "10 Downing St  ");
  SetDlgItemTextA(Page(), int(IDC_FWORK_CITY), "London ");
  SetDlgItemTextA(Page(), int(IDC_FWORK_STATE), "");
  SetDlgItemTextA(Page(), int(IDC_FWORK_COUNTRY), "UK");
  ASSERT_TRUE(Save<CAdrsForeignWorkPage>());
  const ForeignAddress parts = ForeignAddressOf(record_.companyAddress);
  EXPECT_EQ(FieldText(record_.companyPostalCode), "SW1A 1AA");
  EXPECT_EQ(FieldText(parts.street), "10 Downing St");
  EXPECT_EQ(FieldText(parts.city), "London");
  EXPECT_EQ(FieldText(parts.state), "");
  EXPECT_EQ(FieldText(parts.country), "UK");
  // Its numbers as on the Japanese layout, every one kept.
  EXPECT_EQ(Phones(record_.workPhones, record_.workPhoneTypes).size(), 8u);
}

TEST_F(WorkShopPagesTest, TheMapButtonOpensTheWebMapOfTheWorkAddress) {
  // Takes the place of the program that opens links and keeps its record in the test's scratch
  // directory. The HasRun checks count on Opened() having taken the earlier run off that record.
  StandInOpener opener(scratch_.path());
  WritePrivateProfileStringA(kMapSettingsSection, "Address", "https://maps.example.jp", kMapSettingsFile);
  WritePrivateProfileStringA(kMapSettingsSection, "Referrer", "vrn", kMapSettingsFile);
  auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr());
  ASSERT_NE(app, nullptr);
  // Set before the click, as this choice decides whether the button goes to the web map or to the
  // map window.
  app->mapLinkChoice = kWebMapSource;
  record_ = WorkRecord();
  // Changed before Make, because the page reads the record while it is created. The blank in the
  // address shows how the link encodes it.
  std::strcpy(record_.companyAddress, "大阪府 北区");
  Make<CAdrsWorkPage>(IDD_WORK_PAGE, kJapaneseForm);
  ClickControl(Page(), int(IDC_WORK_MAP));
  // The referrer setting becomes REF, and the address becomes PARAM in EUC-JP, percent-encoded
  // byte by byte: 大 is C2 E7, and the blank turns into a plus sign. The text starts out in code
  // page 932, so it is converted on the way.
  EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://maps.example.jp/index.cgi?REF=vrn&SRCHKIND=SRCH_ADR"
                                                      "&PARAM=%C2%E7%BA%E5%C9%DC+%CB%CC%B6%E8"});
  // With the map window chosen the dialog's own window shows the address; its button opens it.
  app->mapLinkChoice = kMapWindowSource;
  ClickControl(Page(), int(IDC_WORK_MAP));
  EXPECT_FALSE(opener.HasRun());
  // The host keeps the window as a plain CWnd; the cast gives access to its address and also
  // proves which kind of window the page made.
  auto* map = dynamic_cast<CMapDlg*>(entryHost_.MapDialog());
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(::IsWindowVisible(map->m_hWnd));
  EXPECT_EQ(map->Address(), "大阪府 北区");
  ClickControl(map->m_hWnd, kMapProgramButton);
  EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://maps.example.jp/index.cgi?REF=vrn&SRCHKIND=SRCH_ADR"
                                                      "&PARAM=%C2%E7%BA%E5%C9%DC+%CB%CC%B6%E8"});
  // A second click keeps the one window.
  ClickControl(Page(), int(IDC_WORK_MAP));
  // The same pointer means that the page asked the host for its window first and did not replace
  // it, which would have destroyed the one on screen.
  EXPECT_EQ(entryHost_.MapDialog(), map);
  // Without an address there is no map to show: the address typed away.
  HWND address = ::GetDlgItem(Page(), int(IDC_WORK_ADDRESS));
  ::SendMessageA(address, EM_SETSEL, 0, -1);
  ::SendMessageA(address, EM_REPLACESEL, TRUE, LPARAM(""));
  // The text is replaced through EM_REPLACESEL because a multi-line edit sends no EN_CHANGE for
  // text set with WM_SETTEXT, and the page would then not learn that the address is gone.
  EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(Page(), int(IDC_WORK_MAP))));
}

// A mail address must be a single one without parameters, so the question mark and the comma are
// refused. A link must be a web link: another scheme, shell characters and a leading option are
// refused. Blanks around a mail address are dropped before mailto: goes in front.
TEST_F(WorkShopPagesTest, TheMailAndUrlButtonsHandOnlyWebLinksAndOnePlainAddressToTheOpener) {
  StandInOpener opener(scratch_.path());
  record_ = WorkRecord();
  Make<CAdrsWorkPage>(IDD_WORK_PAGE, kJapaneseForm);
  struct Case {
    UINT edit;
    UINT button;
    const char* text;
    const char* opened;  // null: refused
  } cases[] = {
      {IDC_WORK_MAIL, IDC_WORK_MAIL_BUTTON, " taro@example.com ", "mailto:taro@example.com"},
      {IDC_WORK_MAIL, IDC_WORK_MAIL_BUTTON, "a@b?attach=x", nullptr},
      {IDC_WORK_MAIL, IDC_WORK_MAIL_BUTTON, "a@b.jp,c@d.jp", nullptr},
      {IDC_WORK_URL, IDC_WORK_URL_BUTTON, "https://www.example.jp/a?b=1", "https://www.example.jp/a?b=1"},
      {IDC_WORK_URL, IDC_WORK_URL_BUTTON, "file:///etc/passwd", nullptr},
      {IDC_WORK_URL, IDC_WORK_URL_BUTTON, "http://x.jp/$(touch pwned)`id`;ls", nullptr},
      {IDC_WORK_URL, IDC_WORK_URL_BUTTON, "--help", nullptr},
  };
  for (const Case& c : cases) {
    SetDlgItemTextA(Page(), int(c.edit), c.text);
    // The button is enabled by any text, even one that will be refused; the check comes with the
    // click.
    ASSERT_TRUE(::IsWindowEnabled(::GetDlgItem(Page(), int(c.button)))) << c.text;
    ScriptedResponder responder;
    ClickControl(Page(), int(c.button));
    if (c.opened != nullptr) {
      EXPECT_TRUE(responder.asked().empty()) << c.text;
      EXPECT_EQ(opener.Opened(), std::vector<std::string>{c.opened});
    } else {
      ASSERT_EQ(responder.asked().size(), 1u) << c.text;
      EXPECT_EQ(responder.asked()[0].caption, "エラー");
      // A message alone would not be enough: the refused text must not have reached the opener
      // either.
      EXPECT_FALSE(opener.HasRun()) << c.text;
    }
  }
  // What was refused never ran: the opener's record holds the last link it was given.
  SetDlgItemTextA(Page(), int(IDC_WORK_URL), "http://www.example.jp");
  ClickControl(Page(), int(IDC_WORK_URL_BUTTON));
  EXPECT_EQ(opener.Opened(), std::vector<std::string>{"http://www.example.jp"});
  struct stat info;
  // One refused link carries a touch command. Had a shell run it in the scratch directory, this
  // file would exist; stat returning non-zero shows that it does not.
  EXPECT_NE(stat(scratch_.Path("pwned").c_str(), &info), 0);
}

// Shop pages.

AddressRecord ShopRecord() {
  // The middle classification stays 0, meaning none. A shop page has number fields for TEL and FAX
  // only, so the mobile number counts as an other one here: o-1 to o-4 fill the four positions,
  // and o-5 and o-6 stay out of sight.
  AddressRecord record = Address(kShopDivision, "若葉屋", "ﾜｶﾊﾞﾔ");
  record.classes[0] = 11;
  record.classes[2] = 13;
  std::strcpy(record.postalCode, "600-8001");
  std::strcpy(record.address, "京都府京都市下京区");
  std::strcpy(record.notes, "定休日：水曜\r\n駐車場あり");
  // Two numbers beyond what the TEL and FAX fields and the four other positions show.
  SetPhones(record.phones, record.phoneTypes,
            {{"o-1", kOther}, {"075-111", kTel}, {"o-2", kOther}, {"o-3", kPager}, {"075-222", kFax},
             {"o-4", kOther}, {"o-5", kOther}, {"o-6", kMobile}});
  return record;
}

// Adds a classification table to the work page fixture. The saved ids repeat those of ShopRecord,
// so the host and the record agree when a page loads.
class ShopPagesTest : public WorkShopPagesTest {
 protected:
  void SetUp() override {
    WorkShopPagesTest::SetUp();
    entryHost_.classes = {{11, "取引先", 0}, {12, "取引先A", 0}, {13, "仕入先", 0}};
    entryHost_.saved[0] = 11;
    entryHost_.saved[2] = 13;
  }
  // Make has already loaded the record once, but with empty combos no classification could be
  // selected, hence the second load after filling. The combos array must belong to the same layout
  // as the template.
  template <class P>
  P* MakeShop(UINT templateId, int16_t form, const UINT (&combos)[3]) {
    // The dialog fills the combos before the page loads the record.
    P* page = Make<P>(templateId, form);
    entryHost_.FillClassCombos(Page(), combos);
    page->LoadFields();
    return page;
  }
  // The line includes the blank one at the top: 1 is the first classification, 0 the blank line,
  // and CB_ERR means nothing is selected.
  int Selected(UINT combo) const { return int(::SendMessageA(::GetDlgItem(Page(), int(combo)), CB_GETCURSEL, 0, 0)); }
};

// The order follows the record's classes array, so the combo at index 2 shows classes[2].
constexpr UINT kShopCombos[3] = {IDC_SHOP_CLASS_1, IDC_SHOP_CLASS_2, IDC_SHOP_CLASS_3};
constexpr UINT kForeignShopCombos[3] = {IDC_FSHOP_CLASS_1, IDC_FSHOP_CLASS_2, IDC_FSHOP_CLASS_3};

TEST_F(ShopPagesTest, TheShopPageShowsARecordAndWritesItBackWithEveryNumber) {
  record_ = ShopRecord();
  const AddressRecord before = record_;
  MakeShop<CShopPage>(IDD_SHOP_PAGE, kJapaneseForm, kShopCombos);
  // The line of the entry itself, not the first that begins with its name.
  EXPECT_EQ(Selected(IDC_SHOP_CLASS_1), 1);
  // A classification of 0 selects nothing at all, not even the blank line.
  EXPECT_EQ(Selected(IDC_SHOP_CLASS_2), CB_ERR);
  EXPECT_EQ(Selected(IDC_SHOP_CLASS_3), 3);
  EXPECT_EQ(Shown(IDC_SHOP_POSTAL), "600-8001");
  EXPECT_EQ(Shown(IDC_SHOP_ADDRESS), "京都府京都市下京区");
  EXPECT_EQ(Shown(IDC_SHOP_TEL), "075-111");
  EXPECT_EQ(Shown(IDC_SHOP_FAX), "075-222");
  EXPECT_EQ(ComboLines(Page(), IDC_OTHER_SLOTS),
            (std::vector<std::string>{"●電話番号１", "●電話番号２", "●電話番号３", "●電話番号４"}));
  EXPECT_EQ(Shown(IDC_OTHER_VALUE), "o-1");
  EXPECT_EQ(Shown(IDC_SHOP_NOTES), "定休日：水曜\r\n駐車場あり");
  SnapshotWindow(Page(), "address_entry_shop_page");

  // Up and Down in the number step nothing on this page.
  HWND types = ::GetDlgItem(Page(), int(IDC_OTHER_TYPE));
  const LRESULT type = ::SendMessageA(types, CB_GETCURSEL, 0, 0);
  ::SendMessageA(Page(), WM_COMMAND, kForwardDownCommand, 0);
  EXPECT_EQ(::SendMessageA(types, CB_GETCURSEL, 0, 0), type);

  ASSERT_TRUE(Save<CShopPage>());
  EXPECT_EQ(Phones(record_.phones, record_.phoneTypes),
            (std::vector<std::pair<std::string, DWORD>>{{"075-111", kTel}, {"075-222", kFax}, {"o-1", kOther},
                                                       {"o-2", kOther}, {"o-3", kPager}, {"o-4", kOther},
                                                       {"o-5", kOther}, {"o-6", kMobile}}));
  // The unselected combo is written back as 0, so the gap between the two classifications keeps
  // its place.
  EXPECT_EQ(std::vector<int32_t>(record_.classes, record_.classes + 3), (std::vector<int32_t>{11, 0, 13}));
  EXPECT_EQ(FieldText(record_.notes), FieldText(before.notes));
  EXPECT_EQ(FieldText(record_.address), FieldText(before.address));
}

// The same rule is applied twice, with different effect. On picking, the page warns but keeps the
// choice, so the user can change the other combo next; on saving, it refuses and writes nothing
// until the duplicate is gone.
TEST_F(ShopPagesTest, AClassificationChosenTwiceIsWarnedAndRefusedOnSaving) {
  record_ = ShopRecord();
  MakeShop<CShopPage>(IDD_SHOP_PAGE, kJapaneseForm, kShopCombos);
  ScriptedResponder responder;
  Pick(IDC_SHOP_CLASS_2, 1);  // 取引先, already the first
  ASSERT_EQ(responder.asked().size(), 1u);
  EXPECT_EQ(responder.asked()[0].text, "分類が重複しています。\n");
  EXPECT_EQ(responder.asked()[0].caption, "エラー");
  EXPECT_EQ(entryHost_.saved[1], 11u);  // the choice stays
  EXPECT_EQ(entryHost_.refills, 1);
  // Changed so that the refused save has something it could have written by mistake.
  SetDlgItemTextA(Page(), int(IDC_SHOP_NOTES), "変更");
  EXPECT_FALSE(Save<CShopPage>());
  ASSERT_EQ(responder.asked().size(), 2u);
  EXPECT_EQ(responder.asked()[1].text, "分類が重複しています。\n");
  // The second classification is still 0 here although the host already has 11: a pick reaches the
  // host at once, the record only through a successful save.
  EXPECT_EQ(std::vector<int32_t>(record_.classes, record_.classes + 3), (std::vector<int32_t>{11, 0, 13}));
  EXPECT_EQ(FieldText(record_.notes), "定休日：水曜\r\n駐車場あり");
  // No classification in two combos is no duplicate.
  Pick(IDC_SHOP_CLASS_2, 0);
  Pick(IDC_SHOP_CLASS_3, 0);
  ASSERT_TRUE(Save<CShopPage>());
  // The blank lines are stored as 0. Their item data of -1 does not get into the record.
  EXPECT_EQ(std::vector<int32_t>(record_.classes, record_.classes + 3), (std::vector<int32_t>{11, 0, 0}));
  // The text typed before the refused save was still in the edit, so the refusal cost the user
  // nothing.
  EXPECT_EQ(FieldText(record_.notes), "変更");
}

// The checks are those of the work page, with messages that leave out 会社. In 6OO-8001 the letter O
// stands twice for a zero: the length is right, so the characters are what is refused. 600-80 is
// already too short.
TEST_F(ShopPagesTest, TheShopPostalCodeIsCheckedWithTheHomeMessages) {
  record_ = ShopRecord();
  MakeShop<CShopPage>(IDD_SHOP_PAGE, kJapaneseForm, kShopCombos);
  struct Case {
    const char* typed;
    const char* stored;
    const char* message;
  } cases[] = {
      {"6008001", "600-8001", nullptr},
      {"600-80", nullptr, "７桁郵便番号が誤っています。(XXX-XXXX形ｴﾗｰ）"},
      {"6OO-8001", nullptr, "７桁郵便番号が誤っています。(無効文字)"},
  };
  for (const Case& c : cases) {
    // Put back before each case, so that a refused code can be told from one that was written.
    std::strcpy(record_.postalCode, "000-0000");
    SetDlgItemTextA(Page(), int(IDC_SHOP_POSTAL), c.typed);
    ScriptedResponder responder;
    EXPECT_EQ(Save<CShopPage>(), c.stored != nullptr) << c.typed;
    if (c.stored != nullptr) {
      EXPECT_EQ(FieldText(record_.postalCode), c.stored);
    } else {
      ASSERT_EQ(responder.asked().size(), 1u);
      EXPECT_EQ(responder.asked()[0].text, c.message);
      EXPECT_EQ(FieldText(record_.postalCode), "000-0000");
    }
  }
}

// Loads an address without a state, then types only the postal code and the state. The parts that
// were not touched must come back from the save unchanged, next to the new state.
TEST_F(ShopPagesTest, TheForeignShopPageKeepsItsPartsAndAFreePostalCode) {
  record_ = ShopRecord();
  record_.form = kForeignForm;
  ForeignAddress parts{};
  std::strcpy(parts.street, "221B Baker St");
  std::strcpy(parts.city, "London");
  std::strcpy(parts.country, "UK");
  SetForeignAddress(record_.address, parts);
  MakeShop<CForeignShopPage>(IDD_FOREIGN_SHOP_PAGE, kForeignForm, kForeignShopCombos);
  ExpectForeignLimits(Page(), IDC_FSHOP_POSTAL, {IDC_FSHOP_COUNTRY, IDC_FSHOP_STATE, IDC_FSHOP_CITY, IDC_FSHOP_STREET});
  EXPECT_EQ(Shown(IDC_FSHOP_STREET), "221B Baker St");
  EXPECT_EQ(Shown(IDC_FSHOP_CITY), "London");
  EXPECT_EQ(Shown(IDC_FSHOP_COUNTRY), "UK");
  EXPECT_EQ(Shown(IDC_FSHOP_TEL), "075-111");
  EXPECT_EQ(Selected(IDC_FSHOP_CLASS_3), 3);
  SnapshotWindow(Page(), "address_entry_foreign_shop_page");
  SetDlgItemTextA(Page(), int(IDC_FSHOP_POSTAL), " NW1 6XE ");
  SetDlgItemTextA(Page(), int(IDC_FSHOP_STATE), "Greater London  ");
  ASSERT_TRUE(Save<CForeignShopPage>());
  const ForeignAddress saved = ForeignAddressOf(record_.address);
  // The blank inside the code is kept and no digits are asked for, unlike on the Japanese shop
  // page.
  EXPECT_EQ(FieldText(record_.postalCode), "NW1 6XE");
  EXPECT_EQ(FieldText(saved.state), "Greater London");
  EXPECT_EQ(FieldText(saved.street), "221B Baker St");
  // Eight again, so the two numbers that no field of this layout shows are kept as well.
  EXPECT_EQ(Phones(record_.phones, record_.phoneTypes).size(), 8u);
}

}  // namespace
