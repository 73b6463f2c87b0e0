/*
 * Defines the pointed kind of CDrawSignal; the true it passes turns the right side outward, and
 * the base does the drawing and hit testing.
 */
#include "drawing/shapes/DrawSendSig.h"

#include "drawing/DrawObjectType.h"

namespace TUML {

namespace {

const TKindInfo kSendSigKind = {DrawObjectType::CDrawSendSig, "シグナル送信", IObjectView::kindSendSig};

}  // namespace

CDrawSendSig::CDrawSendSig() : CDrawSignal(kSendSigKind, true) {}

CDrawSendSig::~CDrawSendSig() = default;

}  // namespace TUML
