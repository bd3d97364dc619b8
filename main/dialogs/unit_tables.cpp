#include "main/dialogs/unit_tables.h"

#include <cstddef>

namespace {

constexpr double kInch = 2.54;  // centimetres
constexpr int kInchRow = 2;
constexpr int kPixelRow = 8;

}  // namespace

UnitTables& UnitTables::Get() {
  static UnitTables tables;
  return tables;
}

UnitTables::UnitTables()
    : categories_{
          {{"ﾒｰﾄﾙ", 100, 0.01}, {"ｾﾝﾁﾒｰﾄﾙ", 1, 1}, {"ｲﾝﾁ", kInch, 0.393701}, {"ﾌｨｰﾄ", 30.48, 0.032808},
           {"ﾔｰﾄﾞ", 91.44, 0.010936}, {"ﾏｲﾙ", 160934, 0.000006}, {"尺", 30.30303, 0.033}, {"間", 181.81818, 0.0055},
           {"ﾋﾟｸｾﾙ", kInch / 72, 28.346457}},
          {{"平方ﾒｰﾄﾙ", 1, 1}, {"ｱｰﾙ", 100, 0.01}, {"ﾍｸﾀｰﾙ", 10000, 0.0001}, {"平方ﾏｲﾙ", 2589988, 0},
           {"ｴｰｶｰ", 4047, 0.000247}, {"坪", 3.305785, 0.3025}, {"反", 991.736, 0.001008}, {"町", 9917.36, 0.000101}},
          {{"立方ｾﾝﾁﾒｰﾄﾙ", 1, 1}, {"ﾘｯﾄﾙ", 1000, 0.001}, {"ｶﾞﾛﾝ(英)", 4546.09, 0.00022}, {"ｶﾞﾛﾝ(米)", 3785.41, 0.000264},
           {"ﾊﾞｰﾚﾙ", 158987, 0.000006}, {"立方ｲﾝﾁ", 16.3871, 0.061024}, {"合", 180.39, 0.005544}},
          {{"ｷﾛｸﾞﾗﾑ", 1, 1}, {"ﾄﾝ", 1000, 0.001}, {"ﾄﾝ(英)", 1016, 0.000984}, {"ﾄﾝ(米)", 907.2, 0.001102},
           {"ｵﾝｽ", 0.02835, 35.273369}, {"ﾎﾟﾝﾄﾞ", 0.4536, 2.204586}, {"貫", 3.75, 0.266667}},
          {{"Pa", 0.000145033, 1}, {"MPa", 145.033, 0.000001}, {"bar", 14.5033, 0.00001}, {"kgf/cm2", 14.2228, 0.00001},
           {"kgf/cm2G", 28.9183, 0.000005}, {"atm", 14.6954, 0.00001}, {"mmHg", 0.019336, 0.007501},
           {"mmAq", 0.00142228, 0.101972}, {"psi", 1, 0.000145}},
          {{"kJ", 1, 4.1868}, {"kcal", 4.1868, 1}, {"Btu", 1.056, 3.964773}, {"kWh", 3600, 0.001163}, {"PSh", 2648, 0.001581}},
          {{"W", 1, 1}, {"kW", 1000, 0.001}, {"kcal/h", 1.163, 0.859845}, {"PS(仏馬力)", 735.5, 0.00136},
           {"HP(英馬力)", 745.7, 0.001341}, {"ft･lbf/s", 1.35582, 0.737561}, {"BTU/h", 0.293071, 3.412142}},
          {{"m/s", 1, 0.2778}, {"km/h", 0.2778, 1}, {"ft/s", 0.3048, 0.911417}, {"mph", 0.447, 0.621477},
           {"ﾉｯﾄ", 0.5144, 0.540047}},
      } {}

bool UnitTables::SetResolution(int dotsPerInch) {
  if (dotsPerInch < 1) return false;
  resolution_ = dotsPerInch;
  std::vector<UnitEntry>& length = categories_[kLengthCategory];
  length[kPixelRow].factor = kInch / dotsPerInch;
  length[kPixelRow].value = dotsPerInch * length[kInchRow].value;
  return true;
}

void UnitTables::Convert(int category, int unit, double amount) {
  std::vector<UnitEntry>& units = categories_[category];
  double base = amount * units[size_t(unit)].factor;
  for (UnitEntry& entry : units) entry.value = base / entry.factor;
  if (category == kLengthCategory) units[kPixelRow].value = resolution_ * units[kInchRow].value;
}
