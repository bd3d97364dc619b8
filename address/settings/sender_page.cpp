/*
 * Builds the two sender pages from one template function and moves a sender's record between the
 * preferences and the page's controls. The control ids come through m_ids and the record through
 * m_index, so the second page runs the same code on other ids. OnInitDialog connects the lookup
 * and the edits and then calls Load; SaveToPrefs takes the texts back without checking them, so
 * Validate has to come first. Commands pass through the lookup, then the page's own buttons, then
 * the base class.
 */
#include "address/settings/sender_page.h"

#include <string>

#include "address/data/address_book.h"
#include "address/entry/postal_code.h"
#include "platform/base/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/window_styles.h"
#include "util/records/field_text.h"
#include "util/records/postal_code.h"

namespace {

// The longest postal code a taken line writes.
constexpr size_t kLongestCode = 8;

// The address and the affiliation take line breaks.
constexpr DWORD kMultiLine = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
// LBS_NOTIFY makes the list report selections and double clicks to the page, whose OnCommand
// offers them to m_lookup first.
constexpr DWORD kLookupListStyle = LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_HSCROLL | WS_BORDER;

// The order of the items is also the Tab order, and a label stands directly before its edit
// because a static's Alt key moves the focus to the control that follows it.
DialogTemplate PageTemplate(const SenderPageIds& ids) {
  static const char* const kJointLabels[kSenderJointNames] = {"連名1(&1)：", "連名2(&2)：", "連名3(&3)：",
                                                              "連名4(&4)：", "連名5(&5)：", "連名6(&6)："};
  std::vector<DialogItemTemplate> items = {
      {kStatic, "Static", "氏名(&N)：", SS_LEFT, 6, 8, 48, 8},
      {int(ids.name), "Edit", "", kEdit, 56, 6, 140, 12},
      {int(ids.printCompany), "Button", "会社名(&C)", kCheck, 6, 23, 48, 10},
      {int(ids.company), "Edit", "", kEdit, 56, 22, 206, 12},
      {kStatic, "Static", "所属(&G)：", SS_LEFT, 6, 40, 48, 8},
      {int(ids.affiliation), "Edit", "", kMultiLine, 56, 38, 206, 22},
      {kStatic, "Static", "〒(&Z)：", SS_LEFT, 6, 66, 48, 8},
      {int(ids.postalCode), "Edit", "", kEdit, 56, 64, 44, 12},
      {int(ids.zipLookup), "Button", "▼", kPush, 102, 64, 12, 12},
      {kStatic, "Static", "住所(&D)：", SS_LEFT, 6, 82, 48, 8},
      {int(ids.address), "Edit", "", kMultiLine, 56, 80, 206, 32},
      {int(ids.addressLookup), "Button", "▼", kPush, 264, 80, 12, 12},
      {kStatic, "Static", "TEL(&T)：", SS_LEFT, 6, 120, 48, 8},
      {int(ids.tel), "Edit", "", kEdit, 56, 118, 84, 12},
      {kStatic, "Static", "FAX(&F)：", SS_LEFT, 150, 120, 34, 8},
      {int(ids.fax), "Edit", "", kEdit, 186, 118, 90, 12},
  };
  // Two columns filled row by row: for n = 3 the name goes to the right column (label at x 150,
  // edit at x 186) and to the second row, y = 136 + 16 * 1 = 152.
  for (int n = 0; n < kSenderJointNames; ++n) {
    const bool left = n % 2 == 0;
    const short y = short(136 + 16 * (n / 2));
    items.push_back({kStatic, "Static", kJointLabels[n], SS_LEFT, short(left ? 6 : 150), short(y + 2), short(left ? 48 : 34), 8});
    items.push_back({int(ids.jointNames[n]), "Edit", "", kEdit, short(left ? 56 : 186), y, short(left ? 84 : 90), 12});
  }
  // Last, so that it lies over the fields it covers while it is shown.
  items.push_back({int(ids.lookupList), "ListBox", "", kLookupListStyle, 56, 112, 206, 52, 0, true});
  return DialogTemplate{kPage, 0, 0, 282, 186, "", std::move(items), "ＭＳ Ｐゴシック", 9, WS_EX_CONTROLPARENT};
}

// CSettingsPage::Make reads the template through a pointer after the constructor has run, so the
// templates must outlive the pages; as constants of the file they do.
const DialogTemplate kPage1 = PageTemplate(kSenderPage1Ids);
const DialogTemplate kPage2 = PageTemplate(kSenderPage2Ids);

// The page's edits, the limits of their texts in bytes and whether the input method opens on
// them; the joint names follow in the order of the record.
struct EditField {
  // A pointer to member instead of an id, so that one table serves both pages: m_ids.*id gives the
  // control of the page at hand.
  UINT SenderPageIds::*id;
  int limit;
  int imeOnFocus;
};
// Seven entries, which with the six joint names fill m_edits exactly; a further entry needs a
// larger array in the class.
constexpr EditField kEditFields[] = {
    {&SenderPageIds::name, 31, 1},    {&SenderPageIds::company, 79, 1},     {&SenderPageIds::postalCode, 8, 0},
    {&SenderPageIds::affiliation, 79, 1}, {&SenderPageIds::address, 191, 1}, {&SenderPageIds::tel, 63, 0},
    {&SenderPageIds::fax, 63, 0},
};
constexpr int kJointNameLimit = 31;

// A stored text as the field shows it: within the field, cut at a character to the field's
// limit (the record comes from the file and need not end within its field).
template <size_t N>
std::string Shown(const char (&field)[N]) {
  // N is deduced from the array type: a field of 32 bytes gives a text of at most 31.
  return CutAtCharacter(FieldText(field), N - 1);
}

}  // namespace

// The second page class declares no map of its own, so both pages share these mouse handlers.
BEGIN_MESSAGE_MAP(CSenderPage1, CSettingsPage)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CSenderPage1::CSenderPage1() : CSenderPage1(&kPage1, kSenderPage1Ids, 0) {}

// m_ids is a reference, so the id set passed in must live as long as the page.
CSenderPage1::CSenderPage1(const DialogTemplate* page, const SenderPageIds& ids, int index)
    : CSettingsPage(page), m_ids(ids), m_index(index) {}

CSenderPage2::CSenderPage2() : CSenderPage1(&kPage2, kSenderPage2Ids, 1) {}

// Runs while Make creates the window, so the preferences must be set before Make; otherwise Load
// returns at once and the fields stay empty.
BOOL CSenderPage1::OnInitDialog() {
  CDialog::OnInitDialog();
  m_lookup.Attach(this, {.postalEdit = m_ids.postalCode, .addressEdit = m_ids.address, .zipLookup = m_ids.zipLookup,
                         .addressLookup = m_ids.addressLookup, .list = m_ids.lookupList,
                         .listBottom = m_ids.jointNames[3], .codeBytes = kLongestCode,
                         .addressBytes = sizeof(SenderRecord::address) - 1});
  // n runs on through both loops: edits 0 to 6 belong to the table and 7 to 12 to the joint names.
  int n = 0;
  for (const EditField& field : kEditFields) {
    CReadingEdit& edit = m_edits[n++];
    edit.SubclassDlgItem(m_ids.*field.id, this);
    edit.SetLimitText(UINT(field.limit));
    edit.SetInputMode(field.imeOnFocus, kHiraganaConversion, 1);
  }
  for (UINT id : m_ids.jointNames) {
    CReadingEdit& edit = m_edits[n++];
    edit.SubclassDlgItem(id, this);
    edit.SetLimitText(kJointNameLimit);
    edit.SetInputMode(1, kHiraganaConversion, 1);
  }
  Load();
  return TRUE;
}

void CSenderPage1::Load() {
  if (m_prefs == nullptr) return;
  const SenderRecord& sender = m_prefs->senders[m_index];
  SetDlgItemText(int(m_ids.name), Shown(sender.name).c_str());
  SetDlgItemText(int(m_ids.postalCode), Shown(sender.postalCode).c_str());
  SetDlgItemText(int(m_ids.address), Shown(sender.address).c_str());
  SetDlgItemText(int(m_ids.company), Shown(sender.company).c_str());
  SetDlgItemText(int(m_ids.affiliation), Shown(sender.department).c_str());
  SetDlgItemText(int(m_ids.tel), Shown(sender.tel).c_str());
  SetDlgItemText(int(m_ids.fax), Shown(sender.fax).c_str());
  for (int n = 0; n < kSenderJointNames; ++n) SetDlgItemText(int(m_ids.jointNames[n]), Shown(sender.jointNames[n]).c_str());
  // Any value but 0 checks the box, while saving writes back exactly 1 or 0.
  CheckDlgButton(int(m_ids.printCompany), sender.printCompany != 0 ? BST_CHECKED : BST_UNCHECKED);
}

// Starts from a copy of the stored record, so that whatever the page doesn't show keeps its value.
// The postal code is stored as it stands in the edit; NormalizePostalCode is what brings it into
// its stored form.
void CSenderPage1::SaveToPrefs(DataPrefs& prefs) {
  SenderRecord sender = prefs.senders[m_index];
  StoreField(sender.name, LPCSTR(Text(m_ids.name)));
  StoreField(sender.postalCode, LPCSTR(Text(m_ids.postalCode)));
  StoreField(sender.address, LPCSTR(Text(m_ids.address)));
  StoreField(sender.company, LPCSTR(Text(m_ids.company)));
  StoreField(sender.department, LPCSTR(Text(m_ids.affiliation)));
  StoreField(sender.tel, LPCSTR(Text(m_ids.tel)));
  StoreField(sender.fax, LPCSTR(Text(m_ids.fax)));
  for (int n = 0; n < kSenderJointNames; ++n) StoreField(sender.jointNames[n], LPCSTR(Text(m_ids.jointNames[n])));
  sender.printCompany = IsDlgButtonChecked(int(m_ids.printCompany)) == BST_CHECKED ? 1 : 0;
  prefs.senders[m_index] = sender;
}

// A null result means that the code is accepted; otherwise the result is the text of the warning.
BOOL CSenderPage1::Validate() {
  if (const char* error = PostalCodeError(LPCSTR(Text(m_ids.postalCode)))) {
    Warn(error);
    return FALSE;
  }
  return TRUE;
}

void CSenderPage1::NormalizePostalCode() {
  const std::string text = LPCSTR(Text(m_ids.postalCode));
  // The "::" is needed because the method of the same name hides the free function here.
  const std::string normal = ::NormalizePostalCode(text);
  // Written only when it differs, so that leaving an already normal field does not set its text
  // again and raise change notifications.
  if (normal != text) SetDlgItemText(int(m_ids.postalCode), normal.c_str());
}

CString CSenderPage1::Text(UINT id) const {
  CString text;
  GetDlgItemText(int(id), text);
  return text;
}

void CSenderPage1::Warn(const char* text) {
  MessageBeep(MB_ICONEXCLAMATION);
  MessageBoxA(m_hWnd, text, "警告", MB_OK | MB_ICONEXCLAMATION);
}

// Returns TRUE for a command that is used up here. The order matters: what m_lookup handles
// reaches neither the page's buttons nor the base class.
BOOL CSenderPage1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  // A control's notification carries its window handle in lParam; zero there and in the code marks
  // a plain command, such as the one the dialog sends.
  if (lParam == 0 && code == 0) {
    switch (id) {
      case kSenderSurfaceClicked: m_lookup.Close(); return TRUE;
      default: break;
    }
  }
  if (m_lookup.OnCommand(id, code, lParam)) return TRUE;
  if (id == m_ids.zipLookup && code == BN_CLICKED) {
    OnCodeToAddress();
    return TRUE;
  }
  if (id == m_ids.addressLookup && code == BN_CLICKED) {
    OnAddressToCode();
    return TRUE;
  }
  // No return here: the base class sees the notification too.
  if (id == m_ids.postalCode && code == EN_KILLFOCUS) NormalizePostalCode();
  return CSettingsPage::OnCommand(wParam, lParam);
}

void CSenderPage1::OnLButtonDown(UINT, CPoint) {
  m_lookup.Close();
  Default();
}

// The second press of a quick pair arrives as a double click and not as a button-down, so it needs
// the same handling.
void CSenderPage1::OnLButtonDblClk(UINT, CPoint) {
  m_lookup.Close();
  Default();
}

// Lookups.

bool CSenderPage1::DictionaryReady() {
  // The loader's own result is not used: the dictionary is asked again afterwards, so a failed
  // load or a missing loader both end in false, and the lookup is not started.
  if (m_loadDictionary != nullptr && !IsZipDictionaryLoaded()) m_loadDictionary();
  return IsZipDictionaryLoaded() != 0;
}

void CSenderPage1::OnCodeToAddress() {
  if (DictionaryReady()) m_lookup.ZipToAddress();
}

void CSenderPage1::OnAddressToCode() {
  if (DictionaryReady()) m_lookup.AddressToZip();
}
