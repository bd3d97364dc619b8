/*
 * Shapes one character with HarfBuzz to find the glyph the font uses for it, then measures that
 * glyph's ink with Qt's QRawFont. The glyph index and a scaled offset are what passes from one
 * library to the other.
 */
#include "platform/ui/tests/font_glyphs.h"

#include <hb.h>

#include <QRawFont>
#include <cmath>

RECT FontGlyphBox(const char* fontFile, const std::string& character, int pixels, bool vertical) {
  hb_blob_t* blob = hb_blob_create_from_file(fontFile);
  hb_face_t* face = hb_face_create(blob, 0);
  hb_font_t* font = hb_font_create(face);
  int upem = int(hb_face_get_upem(face));
  // Positions come out in font units this way, and pixels / upem below turns them into pixels.
  hb_font_set_scale(font, upem, upem);
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf8(buffer, character.c_str(), -1, 0, -1);
  hb_buffer_guess_segment_properties(buffer);
  if (vertical) hb_buffer_set_direction(buffer, HB_DIRECTION_TTB);
  hb_feature_t features[2];
  hb_feature_from_string("vert", -1, &features[0]);
  hb_feature_from_string("vrt2", -1, &features[1]);
  hb_shape(font, buffer, features, vertical ? 2 : 0);
  unsigned count = 0;
  hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, &count);
  RECT box{0, 0, 0, 0};
  // Text that shapes to no glyph or to several leaves the box empty.
  if (count == 1) {
    double scale = double(pixels) / upem;
    // The glyph's baseline origin in the em square: for a vertical form, from the square's
    // top middle (its vertical origin); for a horizontal one, on the baseline at the left.
    double x = 0, y = 0;
    if (vertical) {
      x = pixels / 2.0 + position[0].x_offset * scale;
      // HarfBuzz counts y upwards and the box downwards, hence the minus.
      y = -position[0].y_offset * scale;
    } else {
      hb_font_extents_t extents;
      hb_font_get_h_extents(font, &extents);
      y = extents.ascender * scale;
    }
    QRawFont raw(QString::fromUtf8(fontFile), pixels);
    QRectF ink = raw.boundingRect(info[0].codepoint).translated(x, y);
    // Rounded outwards to cover partly inked pixels: 1.3 to 7.2 becomes 1 to 8.
    box = RECT{LONG(std::floor(ink.left())), LONG(std::floor(ink.top())), LONG(std::ceil(ink.right())),
               LONG(std::ceil(ink.bottom()))};
  }
  hb_buffer_destroy(buffer);
  hb_font_destroy(font);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return box;
}
