// How a municipality of the table splits into the dictionary's first two address levels.
#pragma once

#include <string>

struct MunicipalityLevels {
  std::string level1;  // the county, city or ward
  std::string level2;  // the town or village of a county, or the ward of a designated city
};

// "夕張郡栗山町" gives 夕張郡 / 栗山町 (a county splits off only before a name ending in 町 or
// 村, so 蒲郡市, 郡山市 or 郡上市 stay whole), "札幌市中央区" gives 札幌市 / 中央区, and any other
// municipality ("小樽市", "千代田区") stays whole in level 1. Texts are code page 932.
MunicipalityLevels SplitMunicipality(const std::string& municipality);
