/*
 * Defines the vertical bar; true makes the base measure its length downwards, and the kind record
 * must outlive every bar pointing to it.
 */
#include "drawing/shapes/DrawSyncBarV.h"

#include "drawing/DrawObjectType.h"

namespace TUML {

namespace {

const TKindInfo kSyncBarVKind = {DrawObjectType::CDrawSyncBarV, "垂直同期バー", IObjectView::kindSyncBarV};

}  // namespace

CDrawSyncBarV::CDrawSyncBarV() : CDrawSyncBar(kSyncBarVKind, true) {}

CDrawSyncBarV::~CDrawSyncBarV() = default;

}  // namespace TUML
