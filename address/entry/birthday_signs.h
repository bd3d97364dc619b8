// What the home pages show of a birth date: the age on a day, the constellation and the
// zodiac sign, and the icons that picture them and the blood type.
#pragma once

#include <string>

#include "util/records/address_record.h"

// The icon of no sign, no zodiac and no blood type.
inline constexpr int kBlankIcon = 20515;

// The age text: "%03d" with its leading zeros (at most two) turned into blanks; empty for a
// birth after `today`.
std::string AgeText(const AddressDate& birth, const AddressDate& today);
// The sign (1 from 21 March to 12) of a month and day; `previous` for a month outside 1-12.
int ConstellationOf(int month, int day, int previous);
// The zodiac sign, 1 (1996) to 12.
int ZodiacOf(int year);
// The icons of a sign, a zodiac sign and a blood-type code; kBlankIcon for none.
int ConstellationIcon(int sign);
int ZodiacIcon(int zodiac);
int BloodTypeIcon(int code);
// The name an icon pictures, empty for the blank one.
const char* IconName(int icon);
