// The unit tables of the measure conversion: per category every unit with its size in the
// category's base unit and the amount last shown in it, and the screen resolution of the
// pixel unit. They live for the whole run of the program, so that a later opening of the
// conversion tool shows the last conversion.
#pragma once

#include <vector>

struct UnitEntry {
  const char* name;  // code page 932
  double factor;     // one unit in the base unit
  double value;      // the amount last shown in this unit
};

inline constexpr int kUnitCategories = 8;  // length, area, volume, weight, pressure, heat, power, speed
inline constexpr int kLengthCategory = 0;

class UnitTables {
 public:
  // The tables of this run of the program.
  static UnitTables& Get();

  std::vector<UnitEntry>& Category(int category) { return categories_[category]; }
  // Dots per inch of the pixel unit; never 0.
  int Resolution() const { return resolution_; }
  // Takes a resolution and brings the pixel value in line with it; FALSE (nothing changed)
  // for one below 1, which would make the pixel unit infinitely large.
  bool SetResolution(int dotsPerInch);
  // Converts `amount` of unit `unit` of the category into every unit of it.
  void Convert(int category, int unit, double amount);

  // The tables as the program starts them.
  UnitTables();

 private:
  std::vector<UnitEntry> categories_[kUnitCategories];
  int resolution_ = 72;
};
