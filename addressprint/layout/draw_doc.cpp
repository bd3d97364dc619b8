#include "addressprint/layout/draw_doc.h"

#include "addressprint/forms/form_context.h"
#include "addressprint/layout/draw_view.h"
#include "addressprint/layout/layout_geometry.h"
#include "addressprint/layout/paper_printer.h"
#include "addressprint/papers/editor_settings.h"
#include "addressprint/papers/paper_catalogue.h"

namespace {

CRect ItemPixels(const FormItem& item) {
  return HundredthsToPixels(RECT{item.left * 10, item.top * 10, item.right * 10, item.bottom * 10});
}

// Layout documents alive. The image window and the module's pane share the current form: only
// the first made and the last gone may empty it, or one would drop the other's unsaved moves.
int g_liveDocuments = 0;

}  // namespace

RECT ObjectHundredths(const CDrawObj& object) {
  RECT rect = PixelsToHundredths(object.position);
  FormItem item{};
  if (object.itemIndex < 0 || !GetFormItem(object.itemIndex, &item)) return rect;
  // Pixels of a coarse printer would put an edge a little off its stored place: one that has
  // not left its item's pixel is where the item holds it.
  const RECT stored = ItemPixels(item);
  if (object.position.left == stored.left) rect.left = item.left * 10;
  if (object.position.top == stored.top) rect.top = item.top * 10;
  if (object.position.right == stored.right) rect.right = item.right * 10;
  if (object.position.bottom == stored.bottom) rect.bottom = item.bottom * 10;
  return rect;
}

RECT ObjectTenths(const CDrawObj& object) {
  if (FormItem item{}; object.placedFromItem && GetFormItem(object.itemIndex, &item))
    return RECT{item.left, item.top, item.right, item.bottom};
  return HundredthsToTenths(ObjectHundredths(object));
}

IMPLEMENT_DYNAMIC(CDrawDoc, CDocument)

CDrawDoc::CDrawDoc(int documentMode) : mode(documentMode) {
  // The view owns its document: its leaving must not delete it.
  m_bAutoDelete = FALSE;
  if (g_liveDocuments++ == 0) ResetFormContexts(1);
  LoadItems();
}

CDrawDoc::~CDrawDoc() {
  while (!objects.IsEmpty()) static_cast<CDrawObj*>(objects.RemoveHead())->Remove();
  if (--g_liveDocuments == 0) ResetFormContexts(1);
}

void CDrawDoc::LoadItems() {
  RefreshCurrentPaper();
  const PaperPrinter printer;
  for (int index = 0; index < FormItemCount(); ++index) {
    FormItem item{};
    if (!GetFormItem(index, &item)) continue;
    auto* object = new CDrawRect(ItemPixels(item), index);
    object->fontBlock = item.font;
    object->drawnSelected = 0;
    object->placedFromItem = true;
    Add(object);
  }
  int width = 0, height = 0;
  GetCurrentPaperSize(&width, &height);
  if (width == paperWidthMm && height == paperHeightMm) return;
  paperWidthMm = width;
  paperHeightMm = height;
  for (POSITION p = GetFirstViewPosition(); p != nullptr;) {
    if (auto* view = dynamic_cast<CDrawView*>(GetNextView(p))) view->SetScrollAndUpdate(width, height);
  }
  UpdateAllViews(nullptr);
}

void CDrawDoc::ReloadGeometry() {
  for (POSITION p = objects.GetHeadPosition(); p != nullptr;) {
    auto* object = static_cast<CDrawObj*>(objects.GetNext(p));
    FormItem item{};
    if (!GetFormItem(object->itemIndex, &item)) continue;
    object->position = ItemPixels(item);
    object->placedFromItem = true;
    object->fontBlock = item.font;
  }
}

void CDrawDoc::WriteBackChanged() {
  for (POSITION p = objects.GetHeadPosition(); p != nullptr;) {
    auto* object = static_cast<CDrawObj*>(objects.GetNext(p));
    if (object->changed != 1) continue;
    SetFormItemRect(object->itemIndex, ObjectTenths(*object));
    SetFormItemFont(object->itemIndex, object->fontBlock);
  }
}

void CDrawDoc::Draw(CDC* dc, CDrawView* view, int pass) {
  for (POSITION p = objects.GetHeadPosition(); p != nullptr;) {
    auto* object = static_cast<CDrawObj*>(objects.GetNext(p));
    if (FormItemIsPlaceableMetafile(object->itemIndex) != (pass == 1)) continue;
    object->Draw(dc, pass);
    if (view != nullptr && view->IsActive() && !dc->IsPrinting() && view->IsSelected(object)) {
      object->drawnSelected = 1;
      object->DrawTracker(dc, 1);
    } else {
      object->drawnSelected = 0;
    }
  }
}

void CDrawDoc::Add(CDrawObj* object) {
  objects.AddTail(object);
  object->document = this;
  object->readOnly = mode;
  SetModifiedFlag(TRUE);
}

void CDrawDoc::Remove(CDrawObj* object) {
  if (POSITION p = objects.Find(object)) objects.RemoveAt(p);
  SetModifiedFlag(TRUE);
  for (POSITION p = GetFirstViewPosition(); p != nullptr;) {
    if (auto* view = dynamic_cast<CDrawView*>(GetNextView(p))) view->Deselect(object);
  }
}

CDrawObj* CDrawDoc::ObjectAt(POINT point) {
  const CRect probe(point.x, point.y, point.x + 1, point.y + 1);
  for (POSITION p = objects.GetTailPosition(); p != nullptr;) {
    auto* object = static_cast<CDrawObj*>(objects.GetPrev(p));
    if (object->Intersects(probe)) return object;
  }
  return nullptr;
}
