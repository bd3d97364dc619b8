#include "address/entry/home_page.h"
#include "util/records/field_text.h"

#include <cstring>

#include "address/data/display_items.h"
#include "address/entry/entry_ids.h"

namespace {

const std::vector<const char*> kHomeSlotNames = {"電話番号１", "電話番号２", "電話番号３", "電話番号４"};

AddressPageControls HomeControls() {
  AddressPageControls c;
  c.postalEdit = IDC_HOME_POSTAL;
  c.addressEdit = IDC_HOME_ADDRESS;
  c.zipLookup = IDC_HOME_ZIP_LOOKUP;
  c.addressLookup = IDC_HOME_ADDRESS_LOOKUP;
  c.candidates = IDC_CANDIDATES;
  c.lookupBottom = IDC_HOME_URL;
  c.mapButton = IDC_HOME_MAP;
  c.dedicated = {{IDC_HOME_TEL, IDC_HOME_TEL_DIAL, kTelephoneKind, "TEL"},
                 {IDC_HOME_MOBILE, IDC_HOME_MOBILE_DIAL, kMobileKind, "携帯"},
                 {IDC_HOME_MAIL, IDC_HOME_MAIL_BUTTON, kMailKind, "E-Mail"},
                 {IDC_HOME_URL, IDC_HOME_URL_BUTTON, kUrlKind, "URL"}};
  c.otherSlots = IDC_OTHER_SLOTS;
  c.otherType = IDC_OTHER_TYPE;
  c.otherValue = IDC_OTHER_VALUE;
  c.slotNames = kHomeSlotNames;
  return c;
}

AddressPageControls ForeignHomeControls() {
  AddressPageControls c;
  c.japaneseLayout = false;
  c.postalEdit = IDC_FHOME_POSTAL;
  c.dedicated = {{IDC_FHOME_TEL, IDC_FHOME_TEL_DIAL, kTelephoneKind, "TEL"},
                 {IDC_FHOME_MOBILE, IDC_FHOME_MOBILE_DIAL, kMobileKind, "携帯"},
                 {IDC_FHOME_MAIL, IDC_FHOME_MAIL_BUTTON, kMailKind, "E-Mail"},
                 {IDC_FHOME_URL, IDC_FHOME_URL_BUTTON, kUrlKind, "URL"}};
  c.otherSlots = IDC_FHOME_OTHER_SLOTS;
  c.otherType = IDC_FHOME_OTHER_TYPE;
  c.otherValue = IDC_FHOME_OTHER_VALUE;
  c.slotNames = kHomeSlotNames;
  return c;
}

// The edits of the foreign address: country, state, city, street.
constexpr UINT kPartEdits[4] = {IDC_FHOME_COUNTRY, IDC_FHOME_STATE, IDC_FHOME_CITY, IDC_FHOME_STREET};

}  // namespace

CAdrsHomePage::CAdrsHomePage()
    : CHomePageBase(IDD_HOME_PAGE, HomeControls(),
                    {IDC_HOME_BIRTHDAY, IDC_HOME_AGE, IDC_HOME_BIRTHDAY_ENTRY, IDC_HOME_BLOOD, IDC_HOME_SIGN,
                     IDC_HOME_ZODIAC}) {}

BOOL CAdrsHomePage::OnInitDialog() {
  CHomePageBase::OnInitDialog();
  m_address.SubclassDlgItem(IDC_HOME_ADDRESS, this);
  m_address.SetInputMode(1, kHiraganaConversion, 1);
  LimitToItem(IDC_HOME_ADDRESS, 6);
  LoadFields();
  return TRUE;
}

void CAdrsHomePage::LoadFields() {
  LoadPostalAndAddress();
  LoadPhones();
  LoadBirthday();
}

BOOL CAdrsHomePage::SaveFields() {
  if (!CheckPostalCode()) return FALSE;
  std::vector<PhoneNumber> phones;
  if (!BuildPhones(&phones)) return FALSE;
  StorePostalAndAddress();
  StorePhones(phones);
  StoreBloodType();
  return StoreBirthday();
}

CAdrsForeignHomePage::CAdrsForeignHomePage()
    : CHomePageBase(IDD_FOREIGN_HOME_PAGE, ForeignHomeControls(),
                    {IDC_FHOME_BIRTHDAY, IDC_FHOME_AGE, IDC_FHOME_BIRTHDAY_ENTRY, IDC_FHOME_BLOOD, IDC_FHOME_SIGN,
                     IDC_FHOME_ZODIAC}) {
  m_greyIconFace = true;
}

BOOL CAdrsForeignHomePage::OnInitDialog() {
  CHomePageBase::OnInitDialog();
  LimitForeignAddress(4, 1021, kPartEdits);
  LoadFields();
  return TRUE;
}

void CAdrsForeignHomePage::LoadFields() {
  LoadPostalAndAddress();
  LoadForeignAddress(m_record->address, kPartEdits);
  LoadPhones();
  LoadBirthday();
}

BOOL CAdrsForeignHomePage::SaveFields() {
  std::vector<PhoneNumber> phones;
  if (!BuildPhones(&phones)) return FALSE;
  StorePostalAndAddress();
  StoreForeignAddress(m_record->address, kPartEdits);
  StorePhones(phones);
  if (!StoreBirthday()) return FALSE;
  StoreBloodType();
  return TRUE;
}
