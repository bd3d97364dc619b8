#include "main/pre_doc.h"

IMPLEMENT_DYNCREATE(CPreDoc, CDocument)
