// The data sheets of a check list: every field of an address under its label, in the
// arrangement of the page's orientation, for people, companies and groups, and for shops
// (division 0).
#pragma once

#include "addressprint/checklists/check_sheet.h"
#include "addressprint/job/print_job_record.h"
#include "util/records/address_record.h"

void DrawPersonSheetPortrait(HDC dc, CheckSheet& sheet, const AddressRecord& record, const PrintJobRecord& job,
                             int valueCharWidth);
void DrawPersonSheetLandscape(HDC dc, CheckSheet& sheet, const AddressRecord& record, const PrintJobRecord& job);
void DrawShopSheetPortrait(HDC dc, CheckSheet& sheet, const AddressRecord& record, const PrintJobRecord& job,
                           int valueCharWidth);
void DrawShopSheetLandscape(HDC dc, CheckSheet& sheet, const AddressRecord& record, const PrintJobRecord& job);
// The rows that say whose page it is: those of the person sheet, with the labels of the
// history pages.
void DrawIdentityRows(CheckSheet& sheet, const AddressRecord& record, bool portrait, bool history);

// Whole years since the birth date by the layer's clock; -1 without a date.
int ComputeAge(const AddressDate& birth);
// The zodiac sign of a birth date; empty for a month outside 1 to 12.
std::string ZodiacOf(const AddressDate& birth);
