// What the two home pages (Japanese and foreign layout) share beyond the address machinery:
// the birthday with its era form, the age, the constellation and zodiac icons, the blood type
// and the check box that enters the birthday in the schedule.
#pragma once

#include "address/entry/address_page.h"

struct BirthdayControls {
  UINT birthday;
  UINT age;
  UINT scheduleCheck;
  UINT bloodType;
  UINT constellation;
  UINT zodiac;
};

class CHomePageBase : public CAdrsPage {
 public:
  CHomePageBase(UINT templateId, AddressPageControls controls, BirthdayControls birthday);

  int BloodType() const { return m_bloodType; }
  // The icons shown on the three icon buttons.
  int BloodIcon() const { return m_bloodIcon; }
  int ConstellationIcon() const { return m_constellationIcon; }
  int ZodiacIcon() const { return m_zodiacIcon; }

  // After the record was committed: the birthday entry in the schedule brought in step with the
  // record and the check box (see CBirthdaySync); its result. The committed record becomes the
  // state the next save compares with.
  int SaveBirthdayEntry(const AddressRecord& committed);

 protected:
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT item);

  // The birthday, age, icons, blood type and schedule box from the record; a record of another
  // key becomes the state the next save compares with.
  void LoadBirthday();
  void StoreBloodType() { m_record->bloodType = int16_t(m_bloodType); }
  // Writes the birthday (none for an empty edit); FALSE after the message when it does not
  // parse.
  BOOL StoreBirthday();
  // The birthday edit left: the date shown in era form with its age and icons.
  void OnBirthdayKillFocus();
  // FALSE for a text that is no date; otherwise the edit shows the date and the age is updated.
  BOOL ShowBirthday();
  void UpdateAge(const AddressDate& birth);
  void ShowSigns(const AddressDate& birth);
  void OnBloodType();
  // Whether the light-grey face of the foreign layout is drawn behind the icons.
  bool m_greyIconFace = false;
  BirthdayControls m_birthday;
  DECLARE_MESSAGE_MAP()

 private:
  void DrawIconButton(LPDRAWITEMSTRUCT item, int icon);
  // Keeps the key, the name, the birthday and whether the record has an entry, as of its first
  // load or its save: each record shown by browsing is compared with itself, not with the first
  // one opened, and a record a save added anew had no entry.
  void RememberLoaded(const AddressRecord& record);
  RecKey m_loadedKey{};
  char m_loadedName[sizeof(AddressRecord::name) + 1] = {};
  AddressDate m_loadedBirthday{};
  int m_hadEntry = 0;
  int m_bloodType = 0;
  int m_bloodIcon;
  int m_constellationIcon;
  int m_zodiacIcon;
  int m_constellation = 0;
};
