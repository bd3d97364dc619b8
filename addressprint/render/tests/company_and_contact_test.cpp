// Company names and contact items on a 600 dpi raster: never below 5 points, nothing for a
// name of blanks; the sender's telephone labels by the job's width conversion.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "addressprint/render/company_name_drawer.h"
#include "addressprint/render/contact_item_drawer.h"
#include "addressprint/render/tests/render_fixture.h"

namespace {

class CompanyAndContact : public RenderTest {};

TEST_F(CompanyAndContact, ACompanyNameShrinksButNeverBelowFivePoints) {
  const RECT item{100, 300, 300, 340};  // 20 x 4 mm
  ItemDrawing& d = Item(5, item, "ＭＳ 明朝", 24);
  CompanyNameDrawer(d).DrawRecipientCompany(page_.dc(), "株式会社ヴォルナ商事東京本社営業本部　御中", item.left,
                                            item.top, item.right, item.bottom);
  EXPECT_EQ(d.font->pointSize, 5);
  DcRaster page(page_.width(), page_.height());
  ItemDrawing& fits = Item(5, RECT{100, 300, 900, 500}, "ＭＳ 明朝", 14);
  fits.dc = page.dc();
  CompanyNameDrawer(fits).DrawRecipientCompany(page.dc(), "株式会社ヴォルナ　御中", 100, 300, 900, 500);
  EXPECT_EQ(fits.font->pointSize, 14);
  page.Capture();
  page.Save("company_name");
  EXPECT_GT(page.InkBox().right, page.InkBox().left);
}

TEST_F(CompanyAndContact, ANameOfBlanksPrintsNothingVisible) {
  ItemDrawing& d = Item(5, RECT{100, 300, 900, 500}, "ＭＳ 明朝", 14);
  CompanyNameDrawer(d).DrawRecipientCompany(page_.dc(), "　 　", 100, 300, 900, 500);
  page_.Capture();
  const RECT ink = page_.InkBox();
  EXPECT_EQ(ink.right, ink.left);
}

TEST_F(CompanyAndContact, TheSendersTelephoneLabelFollowsTheWidthConversion) {
  // Half width: "TEL " and half-width digits, narrower than the full-width label and digits.
  int widths[3] = {};
  for (int conversion = 0; conversion < 3; ++conversion) {
    DcRaster page(page_.width(), 600);
    job_.widthConversion = conversion;
    ItemDrawing& d = Item(17, RECT{100, 50, 900, 150}, "ＭＳ ゴシック", 12);
    d.dc = page.dc();
    CContactItemDrawer(d).DrawSenderTel(page.dc(), "03-1234-5678", 100, 50, 900, 150, false);
    page.Capture();
    if (conversion == 2) page.Save("sender_tel_full_width");
    const RECT ink = page.InkBox();
    widths[conversion] = ink.right - ink.left;
  }
  EXPECT_LT(widths[1], widths[0]);
  EXPECT_LT(widths[0], widths[2]);
}

TEST_F(CompanyAndContact, ALongLineDropsOnePointAtATimeAndNeverBelowFive) {
  const RECT item{100, 50, 400, 90};
  ItemDrawing& d = Item(22, item, "ＭＳ ゴシック", 12);
  CContactItemDrawer(d).DrawSenderTelFax(page_.dc(), "", "", item.left, item.top, item.right, item.bottom, false);
  EXPECT_EQ(d.font->pointSize, 12);  // nothing to print: the size stays
  CContactItemDrawer(d).DrawSenderTel(page_.dc(), "http://www.example.co.jp/~someone/index.html", item.left, item.top,
                                      item.right, item.bottom, false);
  EXPECT_EQ(d.font->pointSize, 5);
}

}  // namespace
