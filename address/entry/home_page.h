// The home tab of the address entry dialog for records in the Japanese layout: postal code and
// address with the dictionary lookups, the home phones, the birthday block.
#pragma once

#include "address/entry/home_page_base.h"

class CAdrsHomePage : public CHomePageBase {
 public:
  CAdrsHomePage();
  void LoadFields() override;
  BOOL SaveFields() override;

 protected:
  BOOL OnInitDialog() override;

 private:
  CReadingEdit m_address;
};

// The home tab for records in the foreign layout: the address in four parts and a free postal
// code; no lookups.
class CAdrsForeignHomePage : public CHomePageBase {
 public:
  CAdrsForeignHomePage();
  void LoadFields() override;
  BOOL SaveFields() override;

 protected:
  BOOL OnInitDialog() override;
};
