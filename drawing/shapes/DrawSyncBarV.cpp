#include "drawing/shapes/DrawSyncBarV.h"

#include "drawing/DrawObjectType.h"

namespace TUML {

namespace {

const char kKindName[] = "垂直同期バー";
const TKindInfo kSyncBarVKind = {DrawObjectType::CDrawSyncBarV, kKindName, IObjectView::kindSyncBarV};

}  // namespace

CDrawSyncBarV::CDrawSyncBarV() : CDrawSyncBar(kSyncBarVKind, true) {}

CDrawSyncBarV::~CDrawSyncBarV() = default;

}  // namespace TUML
