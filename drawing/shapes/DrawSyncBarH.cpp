/*
 * Defines the horizontal bar; the base keeps the address of the kind record, which therefore has
 * to be a lasting object, not a temporary.
 */
#include "drawing/shapes/DrawSyncBarH.h"

#include "drawing/DrawObjectType.h"

namespace TUML {

namespace {

const TKindInfo kSyncBarHKind = {DrawObjectType::CDrawSyncBarH, "水平同期バー", IObjectView::kindSyncBarH};

}  // namespace

CDrawSyncBarH::CDrawSyncBarH() : CDrawSyncBar(kSyncBarHKind, false) {}

CDrawSyncBarH::~CDrawSyncBarH() = default;

}  // namespace TUML
