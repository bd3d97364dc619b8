/*
 * Picks the division for a new address in steps: a filter showing a single non-group kind decides
 * at once, otherwise the stored default applies, and a group division is then checked against the
 * group table.
 */
#include "address/data/new_record_kind.h"

#include "address/data/display_list.h"
#include "data/settings/app_prefs.h"
#include "util/records/prefs_tables.h"

namespace {

// A group the entry dialog offers: in use and shown.
bool Offered(const DivisionInf& group) { return IsGroupDivision(group.key) && group.state == 0 && group.onServer == 1; }

}  // namespace

int32_t GetDefaultKindForNewRecord() {
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  const DataPrefs* prefs = CurrentDataPrefs();
  int32_t stored = app != nullptr ? app->defaultDivision : int32_t(kPersonDivision);
  // A negative division names no kind at all.
  if (stored < 0) stored = int32_t(kPersonDivision);
  uint16_t filter = prefs != nullptr ? prefs->addressDivisionFlags : 0;
  // These tests compare the whole filter, so persons and companies shown together match none of
  // them and the stored default goes on.
  if (filter == kPersonBit) return int32_t(kPersonDivision);
  if (filter == kCompanyBit) return int32_t(kCompanyDivision);
  if (filter == kShopBit) return int32_t(kShopDivision);
  int32_t division = stored;
  if (filter == kGroupBit && division < int32_t(kFirstGroupDivision)) division = int32_t(kFirstGroupDivision);
  if (division < int32_t(kFirstGroupDivision)) return division;
  if (prefs != nullptr) {
    LockedBlock<const DivisionInf> groups = GroupTable(*prefs);
    if (groups.size() > 0) {
      for (const DivisionInf& group : groups)
        if (group.key == DWORD(division) && Offered(group)) return division;
      // The wanted group is not offered, so the first offered one in table order replaces it; if
      // none is offered, the division is returned unchanged.
      for (const DivisionInf& group : groups)
        if (Offered(group)) return int32_t(group.key);
      return division;
    }
  }
  // This tests `stored`, not `division`, so a default raised only because of the group filter goes
  // back to its original kind.
  return stored < int32_t(kFirstGroupDivision) ? stored : int32_t(kPersonDivision);
}
