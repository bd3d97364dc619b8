#include "addressprint/printer/document_calls.h"

namespace {
DocumentCalls g_calls;
}  // namespace

const DocumentCalls& Document() { return g_calls; }
void SetDocumentCalls(const DocumentCalls& calls) { g_calls = calls; }
