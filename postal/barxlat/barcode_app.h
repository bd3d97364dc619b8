// barxlat's application object: it holds the working objects of a conversion and runs the
// conversion behind AdrsToBarCode: the argument checks, then the dictionary library, the postal
// table and the library's own tables in turn until one gives a result.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/afx/cwinapp.h"
#include "postal/barxlat/address_checks.h"
#include "postal/barxlat/address_part_tables.h"
#include "postal/barxlat/address_parts.h"
#include "postal/barxlat/barcode_builder.h"
#include "postal/barxlat/barcode_trace.h"
#include "postal/barxlat/postal_table.h"
#include "postal/barxlat/zip_dictionary_client.h"

// Results of a conversion.
inline constexpr int kBarcodeBuilt = 0;
inline constexpr int kBadArguments = 1;
inline constexpr int kAddressMismatch = 2;
inline constexpr int kSourceUnusable = 10;
inline constexpr int kCodeNotFound = 11;

// The longest cleaned address, in bytes; its full-width form may take twice that.
inline constexpr size_t kLongestCleanAddress = 255;
inline constexpr size_t kLongestFullWidthAddress = 2 * kLongestCleanAddress;

class CBarcodeApp : public CWinApp {
 public:
  CBarcodeApp();

  // Makes the four working objects from the current module (its templates and strings).
  BOOL InitInstance() override;
  int ExitInstance() override;

  // The conversion: a result code; `out` receives the barcode (kBarcodeSize bytes) for 0 and
  // 11 only.
  int ConvertAddress(const char* postalCode, const char* address, char* out, int trace);
  void WriteLog(const char* label, const char* value = nullptr) const { m_trace.WriteLog(label, value); }

  // The three strategies, each (seven digits, full-width address, barcode buffer).
  int VerifyWithDictionaryLibrary(const char* digits, const std::string& address, char* out);
  int VerifyWithPostalTable(const char* digits, const std::string& address, char* out);
  int BuildWithoutDictionary(const char* digits, const std::string& address, char* out);

 private:
  void TraceParts(const char* heading, const AddressParts& parts) const;
  // The parts of an address or entry as the dictionary splits it, county and municipality
  // found by the tables; the rest in `rest`.
  AddressParts SplitByDictionary(const std::string& address, std::string* rest);
  void ReadDictionaryCandidate(int index);
  // The candidate whose town area the argument's town area begins with (the longest), else a
  // whole-municipality one, else the first.
  int ChooseCandidate(int candidates, const std::function<void(int)>& read);
  // Splits the argument's town area at the chosen candidate's town area.
  void SplitArgumentTown();
  bool IsWholeMunicipality(const std::string& town) const;

  CBarcodeTrace m_trace;
  std::unique_ptr<CZipDictionaryClient> m_dictionary;
  std::unique_ptr<CAddressPartTables> m_tables;
  std::unique_ptr<CPostalTable> m_postalTable;
  std::unique_ptr<CBarcodeBuilder> m_builder;

  AddressParts m_argument;
  AddressParts m_candidate;
  NumberRanges m_ranges;
};
