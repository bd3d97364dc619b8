#include "address/entry/birthday_signs.h"

#include <cstdio>

namespace {

// The last day of the earlier sign in each month, and that sign.
constexpr int kLastDay[13] = {0, 20, 18, 20, 20, 21, 21, 22, 22, 23, 23, 22, 21};
constexpr int kSign[14] = {0, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

constexpr const char* kSignNames[12] = {"牡羊座", "牡牛座", "双子座", "蟹座", "獅子座", "乙女座",
                                        "天秤座", "蠍座", "射手座", "山羊座", "水瓶座", "魚座"};
constexpr const char* kZodiacNames[12] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
constexpr const char* kBloodNames[5] = {"", "A", "B", "O", "AB"};

constexpr int kFirstZodiacIcon = 20490;
constexpr int kFirstSignIcon = 20502;
constexpr int kBloodIcons[5] = {kBlankIcon, 20517, 20518, 20519, 20516};

}  // namespace

std::string AgeText(const AddressDate& birth, const AddressDate& today) {
  int age = today.year - birth.year;
  if (today.month < birth.month || (today.month == birth.month && today.day < birth.day)) --age;
  if (age < 0) return {};
  char text[16];
  std::snprintf(text, sizeof text, "%03d", age % 1000);
  for (int i = 0; i < 2 && text[i] == '0'; ++i) text[i] = ' ';
  return text;
}

int ConstellationOf(int month, int day, int previous) {
  if (month < 1 || month > 12) return previous;
  return day <= kLastDay[month] ? kSign[month] : kSign[month + 1];
}

int ZodiacOf(int year) {
  const int z = ((year - 3) % 12 + 12) % 12;
  return z == 0 ? 12 : z;
}

int ConstellationIcon(int sign) { return sign >= 1 && sign <= 12 ? kFirstSignIcon + sign : kBlankIcon; }
int ZodiacIcon(int zodiac) { return zodiac >= 1 && zodiac <= 12 ? kFirstZodiacIcon + zodiac : kBlankIcon; }
int BloodTypeIcon(int code) { return code >= 0 && code <= 4 ? kBloodIcons[code] : kBlankIcon; }

const char* IconName(int icon) {
  if (icon > kFirstSignIcon && icon <= kFirstSignIcon + 12) return kSignNames[icon - kFirstSignIcon - 1];
  if (icon > kFirstZodiacIcon && icon <= kFirstZodiacIcon + 12) return kZodiacNames[icon - kFirstZodiacIcon - 1];
  for (int code = 1; code <= 4; ++code)
    if (icon == kBloodIcons[code]) return kBloodNames[code];
  return "";
}
