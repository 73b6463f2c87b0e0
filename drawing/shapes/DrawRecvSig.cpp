#include "drawing/shapes/DrawRecvSig.h"

#include "drawing/DrawObjectType.h"

namespace TUML {

namespace {

const char kKindName[] = "シグナル受信";
const TKindInfo kRecvSigKind = {DrawObjectType::CDrawRecvSig, kKindName, IObjectView::kindRecvSig};

}  // namespace

CDrawRecvSig::CDrawRecvSig() : CDrawSignal(kRecvSigKind, false) {}

CDrawRecvSig::~CDrawRecvSig() = default;

}  // namespace TUML
