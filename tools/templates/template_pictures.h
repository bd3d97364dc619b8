// The template pictures of address printing: the blank design of each paper
// (postcards, reply cards, envelopes 長形3号 and 角形2号, courier slips, label
// sheets, sheets of four postcards) as a placeable Windows metafile, kept under
// its template id, and under id 150 what a print puts on a postcard (the
// print-position page moves it over the blank card, id 151). The sheet's centre
// is the origin of most of them.
#pragma once

#include <cstdint>
#include <vector>

// Every template id, ascending.
const std::vector<int>& TemplatePictureIds();
// The picture of a template id; empty for an id that has none.
std::vector<uint8_t> TemplatePicture(int id);
