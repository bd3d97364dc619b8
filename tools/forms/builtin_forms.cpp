#include "tools/forms/builtin_forms.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "addressprint/forms/form_folders.h"
#include "tools/templates/paper_positions.h"

namespace {

// Item kinds of the forms.
enum Kind {
  kCode = 0, kCodeWithHyphen = 1, kAddress = 3, kNameWithJoint = 4, kCompanyOnly = 5, kSenderCode = 7,
  kSenderCodeWithHyphen = 8, kSenderAddress = 10, kSenderWithJoint = 11, kSenderCompanyOnly = 12, kName = 14, kSender = 15,
};

constexpr char kFace[] = "ＭＳ 明朝";

FormItem Item(int kind, const FieldBox& box, bool vertical) {
  FormItem item{};
  item.kind = kind;
  item.left = box.left;
  item.top = box.top;
  item.right = box.right;
  item.bottom = box.bottom;
  std::strcpy(item.font.faceName, kFace);
  item.font.pointSize = 12;
  item.vertical = vertical ? 1 : 0;
  return item;
}

FieldBox Move(const FieldBox& box, int x, int y) { return {box.left + x, box.top + y, box.right + x, box.bottom + y}; }

// The recipient's cells from their first cell: the item reaches above them by the printer's
// drop and across all seven.
FieldBox RecipientCode(int left, int top) {
  const CodeCellRow& r = kRecipientCodeCells;
  int width = 7 * r.cellWidth;
  for (int gap : r.gaps) width += gap;
  return {left, top - kRecipientCodeDrop, left + width, top + r.cellHeight};
}

FieldBox SenderCode(int left, int top) {
  const CodeCellRow& r = kSenderCodeCells;
  int width = 7 * r.cellWidth;
  for (int gap : r.gaps) width += gap;
  return {left, top, left + width, top + r.cellHeight};
}

// A design's positions stretched to a paper of `width` x `height` (0.1 mm).
PaperPositions Scaled(const PaperPositions& p, int width, int height) {
  auto sx = [&](int x) { return x * width / p.width; };
  auto sy = [&](int y) { return y * height / p.height; };
  auto box = [&](const FieldBox& b) { return FieldBox{sx(b.left), sy(b.top), sx(b.right), sy(b.bottom)}; };
  // The code cells keep their size; only where they start moves with the paper's edge.
  return {width, height, width - (p.width - p.recipientCodeLeft), p.recipientCodeTop, p.senderCodeLeft,
          height - (p.height - p.senderCodeTop), box(p.address), box(p.name), box(p.company), box(p.senderAddress),
          box(p.senderName)};
}

// An upright card or envelope: vertical texts, the name with its joint names or the company.
// A person's name block shows the company itself when the card goes to the work address; a
// company item beside it would add "御中" to a card addressed to a person.
ItemForm Upright(const PaperPositions& p, bool recipient, bool sender, bool company, int x = 0) {
  ItemForm form;
  if (recipient) {
    form.items.push_back(Item(kCode, Move(RecipientCode(p.recipientCodeLeft, p.recipientCodeTop), x, 0), false));
    form.items.push_back(Item(kAddress, Move(p.address, x, 0), true));
    form.items.push_back(Item(company ? kCompanyOnly : kNameWithJoint, Move(company ? p.company : p.name, x, 0), true));
  }
  if (sender) {
    form.items.push_back(Item(kSenderCode, Move(SenderCode(p.senderCodeLeft, p.senderCodeTop), x, 0), false));
    form.items.push_back(Item(kSenderAddress, Move(p.senderAddress, x, 0), true));
    form.items.push_back(Item(kSenderWithJoint, Move(p.senderName, x, 0), true));
  }
  return form;
}

// The same fields written across: the address and name in lines under the code.
ItemForm Across(const PaperPositions& p, bool recipient, bool sender, bool company, int x = 0, int y = 0) {
  ItemForm form;
  const int w = p.width, h = p.height;
  if (recipient) {
    form.items.push_back(Item(kCode, Move(RecipientCode(p.recipientCodeLeft, p.recipientCodeTop), x, y), false));
    form.items.push_back(Item(kAddress, Move({w * 15 / 100, h * 25 / 100, w * 92 / 100, h * 40 / 100}, x, y), false));
    form.items.push_back(Item(company ? kCompanyOnly : kNameWithJoint,
                              Move({w * 15 / 100, h * 42 / 100, w * 92 / 100, h * 60 / 100}, x, y), false));
  }
  if (sender) {
    form.items.push_back(Item(kSenderAddress, Move({w * 8 / 100, h * 70 / 100, w * 80 / 100, h * 78 / 100}, x, y), false));
    form.items.push_back(Item(kSenderWithJoint, Move({w * 8 / 100, h * 78 / 100, w * 80 / 100, h * 86 / 100}, x, y), false));
    form.items.push_back(Item(kSenderCode, Move(SenderCode(w * 8 / 100, h * 88 / 100), x, y), false));
  }
  return form;
}

// The reply half: it travels to the user, so the sender takes the recipient's fields and the
// person replying the sender's.
ItemForm ReplyCard(const PaperPositions& p, bool replier, bool company, bool upright) {
  ItemForm form;
  form.items.push_back(Item(kSenderCode, RecipientCode(p.recipientCodeLeft, p.recipientCodeTop), false));
  form.items.push_back(Item(kSenderAddress, upright ? p.address : FieldBox{150, 370, 920, 550}, upright));
  form.items.push_back(Item(company ? kSenderCompanyOnly : kSender, upright ? p.name : FieldBox{150, 560, 920, 800}, upright));
  if (replier) {
    form.items.push_back(Item(kCode, SenderCode(p.senderCodeLeft, p.senderCodeTop), false));
    form.items.push_back(Item(kAddress, upright ? p.senderAddress : FieldBox{80, 1000, 800, 1130}, upright));
    form.items.push_back(Item(kName, upright ? p.senderName : FieldBox{80, 1130, 800, 1260}, upright));
  }
  return form;
}

void AddPostcards(std::vector<BuiltInItemForm>* all) {
  const PaperPositions& card = kPostcardPositions;
  for (int paper = 1; paper <= 9; ++paper) {
    const int x = paper == 9 ? 1000 : 0;  // the outgoing half of a return postcard is its right
    all->push_back({1, paper, 1, Upright(card, true, true, false, x)});
    all->push_back({1, paper, 2, Upright(card, true, false, false, x)});
    all->push_back({1, paper, 3, Upright(card, true, false, true, x)});
    all->push_back({1, paper, 5, Across(card, true, true, false, x)});
    all->push_back({1, paper, 6, Across(card, true, false, false, x)});
    all->push_back({1, paper, 7, Across(card, true, false, true, x)});
  }
  all->push_back({1, 10, 1, ReplyCard(card, true, false, true)});
  all->push_back({1, 10, 2, ReplyCard(card, false, false, true)});
  all->push_back({1, 10, 3, ReplyCard(card, false, true, true)});
  all->push_back({1, 10, 5, ReplyCard(card, true, false, false)});
  all->push_back({1, 10, 6, ReplyCard(card, false, false, false)});
  all->push_back({1, 10, 7, ReplyCard(card, false, true, false)});
  // Four cards a sheet: one card's form, which the sheet repeats in each cell.
  all->push_back({1, 11, 1, Upright(card, true, true, false)});
  all->push_back({1, 11, 2, Upright(card, true, false, false)});
  all->push_back({1, 11, 3, Upright(card, true, false, true)});
  all->push_back({1, 11, 5, Across(card, true, true, false)});
  all->push_back({1, 11, 6, Across(card, true, false, false)});
  all->push_back({1, 11, 7, Across(card, true, false, true)});
  const PaperPositions lying{1480, 1000, 1480 - 80 - 477, 80, 60, 880, {}, {}, {}, {}, {}};
  for (int form = 1; form <= 3; ++form) all->push_back({1, 12, form, Across(lying, true, form == 1, form == 3)});
}

void AddEnvelopes(std::vector<BuiltInItemForm>* all) {
  // Width and height of each paper, 0.1 mm, as the papers list them.
  const int sizes[14][2] = {{900, 2050},  {2050, 900},  {1200, 2350}, {2350, 1200}, {2160, 2770},
                            {2770, 2160}, {2400, 3320}, {3320, 2400}, {1050, 2350}, {2350, 1050},
                            {1140, 1620}, {1620, 1140}, {1200, 1760}, {1760, 1200}};
  for (int paper = 1; paper <= 14; ++paper) {
    const int width = sizes[paper - 1][0], height = sizes[paper - 1][1];
    const bool upright = width < height;
    const PaperPositions& design = paper == 7 || paper == 8 || paper == 5 || paper == 6 ? kLargeEnvelopePositions
                                                                                         : kLongEnvelopePositions;
    const PaperPositions p = upright ? Scaled(design, width, height)
                                     : PaperPositions{width, height, width - 80 - 477, 120, 80, height - 160, {}, {}, {}, {}, {}};
    auto front = [&](bool lower) {
      ItemForm form = upright ? Upright(p, true, false, false) : Across(p, true, false, false);
      if (lower) {
        for (FormItem& item : form.items)
          if (item.kind != kCode) item.top += (item.bottom - item.top) / 3;
      }
      return form;
    };
    all->push_back({2, paper, 1, front(false)});
    all->push_back({2, paper, 2, upright ? Upright(p, false, true, false) : Across(p, false, true, false)});
    if (paper <= 8) all->push_back({2, paper, 3, front(true)});
  }
}

void AddCourierSlips(std::vector<BuiltInItemForm>* all) {
  const int sizes[3][2] = {{2010, 1020}, {1750, 1020}, {1880, 1140}};
  for (int paper = 1; paper <= 3; ++paper) {
    const PaperPositions p = Scaled(kCourierSlipPositions, sizes[paper - 1][0], sizes[paper - 1][1]);
    auto slip = [&](bool recipient, bool sender) {
      ItemForm form;
      if (recipient) {
        form.items.push_back(Item(kCodeWithHyphen, RecipientCode(60, 110), false));
        form.items.push_back(Item(kAddress, p.address, false));
        form.items.push_back(Item(kNameWithJoint, p.name, false));
      }
      if (sender) {
        form.items.push_back(Item(kSenderCodeWithHyphen, SenderCode(60, p.height * 620 / 1020), false));
        form.items.push_back(Item(kSenderAddress, p.senderAddress, false));
        form.items.push_back(Item(kSenderWithJoint, p.senderName, false));
      }
      return form;
    };
    all->push_back({4, paper, 1, slip(true, true)});
    all->push_back({4, paper, 2, slip(true, false)});
    all->push_back({4, paper, 3, slip(false, true)});
  }
}

// A label sheet's size (mm) and grid, as its label form's header holds it.
struct LabelSheetDesign {
  int width, height;
  LabelFormHeader header;
};

// The label sheets by paper number: the A4 sheets of twelve and of ten labels of the makers'
// common 86.4 mm width in whole millimetres, the landscape sheet of twenty, and the user's own
// A4 and B5 sheets on the grid a new label form has.
LabelSheetDesign LabelSheetOf(int paper) {
  // rows, columns, top, bottom, left, right, inner top, bottom, left, right
  const LabelFormHeader twelve{6, 2, 22, 23, 19, 19, 3, 3, 3, 3, 0};
  const LabelFormHeader ten{5, 2, 23, 24, 19, 19, 3, 3, 3, 3, 0};
  // The sheet of twenty has no margins of its own: its labels keep clear of the printer's edge.
  const LabelFormHeader twenty{5, 4, 0, 0, 0, 0, 5, 5, 5, 5, 0};
  const LabelFormHeader fresh = DefaultLabelForm().header;
  switch (paper) {
    case 1: return {210, 297, twelve};
    case 2: return {210, 297, ten};
    case 3: return {210, 297, twelve};
    case 4: return {297, 210, twenty};
    case 5:
    case 6: return {210, 297, fresh};
    default: return {182, 257, fresh};
  }
}

// The inside of one label (0.1 mm), where the items lie: the paper less its margins, shared in
// whole millimetres, less the label's inner margins.
struct Inside {
  int width, height;
};
Inside LabelInside(const LabelSheetDesign& d) {
  const LabelFormHeader& h = d.header;
  if (h.columns <= 0 || h.rows <= 0) return {0, 0};
  const int width = (d.width - h.left - h.right) / h.columns - h.innerLeft - h.innerRight;
  const int height = (d.height - h.top - h.bottom) / h.rows - h.innerTop - h.innerBottom;
  return {width * 10, height * 10};
}

// One label's fields across: the code over the address over the name, the recipient's or the
// sender's. A name is spread over its whole field, so it keeps a fifth of the label clear on the
// right: across the whole label its honorific would run into the next label's name.
LabelForm LabelFields(const LabelSheetDesign& d, bool sender) {
  const Inside inside = LabelInside(d);
  const int w = inside.width, h = inside.height;
  LabelForm form;
  form.header = d.header;
  form.form.items = {
      Item(sender ? kSenderCodeWithHyphen : kCodeWithHyphen, {0, 0, std::min(w, 350), h * 22 / 100}, false),
      Item(sender ? kSenderAddress : kAddress, {0, h * 25 / 100, w, h * 58 / 100}, false),
      Item(sender ? kSenderWithJoint : kNameWithJoint, {0, h * 62 / 100, w * 4 / 5, h}, false),
  };
  form.form.pictures.resize(form.form.items.size());
  form.header.count = int32_t(form.form.items.size());
  return form;
}

}  // namespace

std::vector<BuiltInLabelForm> BuiltInLabelForms() {
  std::vector<BuiltInLabelForm> all;
  for (int paper = 1; paper <= 8; ++paper) {
    const LabelSheetDesign design = LabelSheetOf(paper);
    all.push_back({paper, 1, LabelFields(design, false)});
    // The makers' sheets also come with a sender's form; the user's own only with the recipient's.
    if (paper <= 4) all.push_back({paper, 2, LabelFields(design, true)});
  }
  return all;
}

std::string BuiltInLabelFormFault(const BuiltInLabelForm& form) {
  const std::string where = "3/" + std::to_string(form.paper) + "/" + std::to_string(form.form);
  LabelSheetDesign design = LabelSheetOf(form.paper);
  design.header = form.labels.header;
  const Inside inside = LabelInside(design);
  if (inside.width <= 0 || inside.height <= 0) return where + ": no label on the sheet";
  for (const FormItem& item : form.labels.form.items) {
    const std::string what = where + " kind " + std::to_string(item.kind);
    if (item.left < 0 || item.top < 0 || item.left >= item.right || item.top >= item.bottom) return what + ": no area";
    if (item.right > inside.width || item.bottom > inside.height) return what + ": past the label";
  }
  return {};
}

std::vector<BuiltInItemForm> BuiltInItemForms() {
  std::vector<BuiltInItemForm> all;
  AddPostcards(&all);
  AddEnvelopes(&all);
  AddCourierSlips(&all);
  for (BuiltInItemForm& form : all) form.items.pictures.resize(form.items.items.size());
  return all;
}

std::string BuiltInFormFault(const BuiltInItemForm& form) {
  const std::string where = std::to_string(form.category) + "/" + std::to_string(form.paper) + "/" + std::to_string(form.form);
  for (const FormItem& item : form.items.items) {
    const std::string what = where + " kind " + std::to_string(item.kind);
    if (item.left < 0 || item.top < 0 || item.left >= item.right || item.top >= item.bottom) return what + ": no area";
    // A single postcard's recipient code must print into the card's own cells.
    if (form.category == 1 && form.paper <= 8 && item.kind == kCode) {
      const PaperPositions& card = kPostcardPositions;
      if (item.left != card.recipientCodeLeft || item.top + kRecipientCodeDrop != card.recipientCodeTop ||
          item.bottom != card.recipientCodeTop + kRecipientCodeCells.cellHeight) {
        return what + ": off the code cells";
      }
    }
  }
  return {};
}

namespace {

// Writes the bytes of a form into its file under `root`; false with `fault` when they cannot be.
bool WriteFormFile(const std::string& root, int category, int paper, int form, const std::string& bytes,
                   std::string* path, std::string* fault) {
  const std::string folder = root + "/" + FormFolderOf(category, paper);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  *path = folder + "/" + FormFileName(category, paper, form);
  std::ofstream file(*path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), std::streamsize(bytes.size()));
  file.close();
  if (!file) {
    *fault = *path + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace

bool WriteBuiltInForms(const std::string& root, std::string* fault) {
  for (const BuiltInItemForm& form : BuiltInItemForms()) {
    const std::string bytes = ItemFormBytes(form.items);
    std::string path;
    if (!WriteFormFile(root, form.category, form.paper, form.form, bytes, &path, fault)) return false;
    std::error_code error;
    // What the file holds, read back as the program reads it: a form the build got wrong
    // must not reach the program folder.
    BuiltInItemForm written{form.category, form.paper, form.form, {}};
    if (!ParseItemForm(bytes, &written.items)) {
      *fault = path + ": does not read back";
      return false;
    }
    *fault = BuiltInFormFault(written);
    if (!fault->empty()) {
      std::filesystem::remove(path, error);
      *fault = path + ": " + *fault;
      return false;
    }
  }
  for (const BuiltInLabelForm& form : BuiltInLabelForms()) {
    const std::string bytes = LabelFormBytes(form.labels);
    std::string path;
    if (!WriteFormFile(root, 3, form.paper, form.form, bytes, &path, fault)) return false;
    std::error_code error;
    BuiltInLabelForm written{form.paper, form.form, {}};
    if (!ParseLabelForm(bytes, &written.labels)) {
      std::filesystem::remove(path, error);
      *fault = path + ": does not read back";
      return false;
    }
    *fault = BuiltInLabelFormFault(written);
    if (!fault->empty()) {
      std::filesystem::remove(path, error);
      *fault = path + ": " + *fault;
      return false;
    }
  }
  return true;
}
