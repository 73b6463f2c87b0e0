#include "drawing/shapes/DrawSyncBarH.h"

#include "drawing/DrawObjectType.h"

namespace TUML {

namespace {

const char kKindName[] = "水平同期バー";
const TKindInfo kSyncBarHKind = {DrawObjectType::CDrawSyncBarH, kKindName, IObjectView::kindSyncBarH};

}  // namespace

CDrawSyncBarH::CDrawSyncBarH() : CDrawSyncBar(kSyncBarHKind, false) {}

CDrawSyncBarH::~CDrawSyncBarH() = default;

}  // namespace TUML
