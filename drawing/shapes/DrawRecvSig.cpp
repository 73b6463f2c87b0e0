/*
 * Defines the signal reception shape as a CDrawSignal with its own kind entry and false as second
 * argument.
 */
#include "drawing/shapes/DrawRecvSig.h"

#include "drawing/DrawObjectType.h"

namespace TUML {

namespace {

const TKindInfo kRecvSigKind = {DrawObjectType::CDrawRecvSig, "シグナル受信", IObjectView::kindRecvSig};

}  // namespace

CDrawRecvSig::CDrawRecvSig() : CDrawSignal(kRecvSigKind, false) {}

CDrawRecvSig::~CDrawRecvSig() = default;

}  // namespace TUML
