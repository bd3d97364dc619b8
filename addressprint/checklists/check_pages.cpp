#include "addressprint/checklists/check_pages.h"

HistoryCapacity HistoryCapacityOf(bool portrait) { return portrait ? HistoryCapacity{108, 128} : HistoryCapacity{96, 123}; }

int HistoryPageCount(int logs, bool portrait) {
  const HistoryCapacity c = HistoryCapacityOf(portrait);
  return logs <= c.first ? 1 : 1 + (logs - c.first + c.further - 1) / c.further;
}

int FirstLogOfHistoryPage(int page, bool portrait) {
  const HistoryCapacity c = HistoryCapacityOf(portrait);
  return page <= 1 ? 0 : c.first + (page - 2) * c.further;
}

std::vector<CheckPage> PlanCheckPages(int form, bool portrait, const std::vector<int>& logs,
                                      const std::vector<bool>& shops) {
  std::vector<CheckPage> pages;
  for (size_t i = 0; i < logs.size(); ++i) {
    if (logs[i] < 0) continue;
    const bool shop = i < shops.size() && shops[i];
    if (form != 3) pages.push_back({int(i), 0});
    if (form == 2 || shop) continue;
    for (int n = 1; n <= HistoryPageCount(logs[i], portrait); ++n) pages.push_back({int(i), n});
  }
  return pages;
}
