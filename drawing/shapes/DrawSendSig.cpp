#include "drawing/shapes/DrawSendSig.h"

#include "drawing/DrawObjectType.h"

namespace TUML {

namespace {

const char kKindName[] = "シグナル送信";
const TKindInfo kSendSigKind = {DrawObjectType::CDrawSendSig, kKindName, IObjectView::kindSendSig};

}  // namespace

CDrawSendSig::CDrawSendSig() : CDrawSignal(kSendSigKind, true) {}

CDrawSendSig::~CDrawSendSig() = default;

}  // namespace TUML
