#include "drawing/DrawObjectFactory.h"

#include <cstring>

#include "drawing/DrawBoxStr.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/DrawEllipse.h"
#include "drawing/DrawObjectType.h"
#include "drawing/DrawPolygon.h"
#include "drawing/DrawRoundRect.h"
#include "drawing/DrawingObjectsCommon.h"
#include "drawing/PropertyValue.h"
#include "drawing/shapes/DrawingObjectsActivity.h"
#include "drawing/shapes/DrawingObjectsClass.h"
#include "drawing/shapes/DrawingObjectsUseCase.h"
#include "ui/property/ZelPropertyDataList.h"

namespace TUML {

namespace {

using Builder = std::unique_ptr<CDrawUMLBase> (*)(const TZelPropertyDataList&);

// Restored where it stays: a copy of a restored figure cost a quarter of
// each build. A refused list frees it again.
template <class T>
std::unique_ptr<CDrawUMLBase> Build(const TZelPropertyDataList& list) {
  auto object = std::make_unique<T>();
  if (!static_cast<CDrawUMLBase&>(*object).RestoreInstance(&list)) return nullptr;
  return object;
}

// Asked of a new figure once per kind: the count does not depend on the data.
template <class T>
int CnnPntCount() {
  static const int count = static_cast<const CDrawObject&>(T()).CnnPntCnt();
  return count;
}

struct TKindRow {
  const char* type;
  Builder build;
  int (*cnnPntCount)();
};

// In the order the kinds are compared. The model items and the base
// classes have no row.
const TKindRow kBuilders[] = {
    {DrawObjectType::CDrawActor, Build<CDrawActor>, CnnPntCount<CDrawActor>},
    {DrawObjectType::CDrawActorBox, Build<CDrawActorBox>, CnnPntCount<CDrawActorBox>},
    {DrawObjectType::CDrawBoxStr, Build<CDrawBoxStr>, CnnPntCount<CDrawBoxStr>},
    {DrawObjectType::CDrawCnctLine, Build<CDrawCnctLine>, CnnPntCount<CDrawCnctLine>},
    {DrawObjectType::CDrawEllipse, Build<CDrawEllipse>, CnnPntCount<CDrawEllipse>},
    {DrawObjectType::CDrawMemo, Build<CDrawMemo>, CnnPntCount<CDrawMemo>},
    {DrawObjectType::CDrawPolygon, Build<CDrawPolygon>, CnnPntCount<CDrawPolygon>},
    {DrawObjectType::CDrawRoundRect, Build<CDrawRoundRect>, CnnPntCount<CDrawRoundRect>},
    {DrawObjectType::CDrawService, Build<CDrawService>, CnnPntCount<CDrawService>},
    {DrawObjectType::CDrawClass, Build<CDrawClass>, CnnPntCount<CDrawClass>},
    {DrawObjectType::CDrawActivity, Build<CDrawActivity>, CnnPntCount<CDrawActivity>},
    {DrawObjectType::CDrawPackage, Build<CDrawPackage>, CnnPntCount<CDrawPackage>},
    {DrawObjectType::CDrawDecision, Build<CDrawDecision>, CnnPntCount<CDrawDecision>},
    {DrawObjectType::CDrawRecvSig, Build<CDrawRecvSig>, CnnPntCount<CDrawRecvSig>},
    {DrawObjectType::CDrawSendSig, Build<CDrawSendSig>, CnnPntCount<CDrawSendSig>},
    {DrawObjectType::CDrawSyncBarH, Build<CDrawSyncBarH>, CnnPntCount<CDrawSyncBarH>},
    {DrawObjectType::CDrawSyncBarV, Build<CDrawSyncBarV>, CnnPntCount<CDrawSyncBarV>},
    {DrawObjectType::CDrawStart, Build<CDrawStart>, CnnPntCount<CDrawStart>},
    {DrawObjectType::CDrawEnd, Build<CDrawEnd>, CnnPntCount<CDrawEnd>},
    {DrawObjectType::CDrawTextArea, Build<CDrawTextArea>, CnnPntCount<CDrawTextArea>},
    {DrawObjectType::CDrawSwimlane, Build<CDrawSwimlane>, CnnPntCount<CDrawSwimlane>},
    {DrawObjectType::CDrawLine, Build<CDrawLine>, CnnPntCount<CDrawLine>},
    {DrawObjectType::CDrawClassObject, Build<CDrawClassObject>, CnnPntCount<CDrawClassObject>},
};

const TKindRow* KindRow(const char* type) {
  for (const TKindRow& row : kBuilders)
    if (std::strcmp(row.type, type) == 0) return &row;
  return nullptr;
}

}  // namespace

std::unique_ptr<CDrawUMLBase> CreateDrawObject(const TZelPropertyDataList& list) {
  const zx::CXmlElement* type = list.FindPropDataElement(DrawingObjectsCommon::PROP_ObjectType);
  if (!type) return nullptr;
  const TKindRow* row = KindRow(PropertyValue::Text(type).c_str());
  return row ? row->build(list) : nullptr;
}

int CnnPntCountOfKind(const char* type) {
  const TKindRow* row = KindRow(type);
  return row ? row->cnnPntCount() : -1;
}

}  // namespace TUML
