// The work tab of the address entry dialog for persons, companies and groups: the company
// (typed, or picked from the company table, which brings its reading, postal code, address and
// phones along), its reading, department, title and extension, the work postal code and
// address and the eight work phones. A Japanese and a foreign layout.
#pragma once

#include "address/data/company_table.h"
#include "address/entry/address_page.h"

class CWorkPageBase : public CAdrsPage {
 public:
  struct Fields {
    UINT company;
    UINT reading;
    UINT department;
    UINT title;
    UINT extension;
  };
  CWorkPageBase(UINT templateId, AddressPageControls controls, Fields fields);

  // A company picked from the list (its line is its entry in the company table).
  void OnCompanySelected();

 protected:
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnShowWindow(BOOL show, UINT status);

  // Company, reading, department, title and extension from and into the record.
  void LoadCompanyFields();
  void StoreCompanyFields();
  // The address of a picked company as the page shows it.
  virtual void ShowCompanyAddress(const CompanyEntry& entry) = 0;
  // The phones of a picked company in place of the page's: those whose type the data file
  // knows, the others dropped.
  void ShowCompanyPhones(const CompanyEntry& entry);

  Fields m_fields;
  CReadingCombo m_company;
  CReadingEdit m_reading;
  CReadingEdit m_department;
  CReadingCombo m_title;
  CReadingEdit m_extension;
  DECLARE_MESSAGE_MAP()
};

class CAdrsWorkPage : public CWorkPageBase {
 public:
  CAdrsWorkPage();
  void LoadFields() override;
  BOOL SaveFields() override;

 protected:
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void ShowCompanyAddress(const CompanyEntry& entry) override;

 private:
  // Normalises the work postal code and checks it, with the company's messages.
  BOOL CheckWorkPostalCode();
  // The lookup of a code with a character no code has: refused with the company's message.
  bool RefusesLookupCode();
  CReadingEdit m_address;
};

class CAdrsForeignWorkPage : public CWorkPageBase {
 public:
  CAdrsForeignWorkPage();
  void LoadFields() override;
  BOOL SaveFields() override;

 protected:
  BOOL OnInitDialog() override;
  void ShowCompanyAddress(const CompanyEntry& entry) override;
};
