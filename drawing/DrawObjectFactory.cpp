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

// Restored in a local object first, so a refused list leaves nothing on the heap.
template <class T>
std::unique_ptr<CDrawUMLBase> Build(const TZelPropertyDataList& list) {
  T local;
  if (!static_cast<CDrawUMLBase&>(local).RestoreInstance(&list)) return nullptr;
  return std::make_unique<T>(local);
}

struct TKindRow {
  const char* type;
  Builder build;
};

// In the order the kinds are compared. The model items and the base
// classes have no row.
const TKindRow kBuilders[] = {
    {DrawObjectType::CDrawActor, Build<CDrawActor>},
    {DrawObjectType::CDrawActorBox, Build<CDrawActorBox>},
    {DrawObjectType::CDrawBoxStr, Build<CDrawBoxStr>},
    {DrawObjectType::CDrawCnctLine, Build<CDrawCnctLine>},
    {DrawObjectType::CDrawEllipse, Build<CDrawEllipse>},
    {DrawObjectType::CDrawMemo, Build<CDrawMemo>},
    {DrawObjectType::CDrawPolygon, Build<CDrawPolygon>},
    {DrawObjectType::CDrawRoundRect, Build<CDrawRoundRect>},
    {DrawObjectType::CDrawService, Build<CDrawService>},
    {DrawObjectType::CDrawClass, Build<CDrawClass>},
    {DrawObjectType::CDrawActivity, Build<CDrawActivity>},
    {DrawObjectType::CDrawPackage, Build<CDrawPackage>},
    {DrawObjectType::CDrawDecision, Build<CDrawDecision>},
    {DrawObjectType::CDrawRecvSig, Build<CDrawRecvSig>},
    {DrawObjectType::CDrawSendSig, Build<CDrawSendSig>},
    {DrawObjectType::CDrawSyncBarH, Build<CDrawSyncBarH>},
    {DrawObjectType::CDrawSyncBarV, Build<CDrawSyncBarV>},
    {DrawObjectType::CDrawStart, Build<CDrawStart>},
    {DrawObjectType::CDrawEnd, Build<CDrawEnd>},
    {DrawObjectType::CDrawTextArea, Build<CDrawTextArea>},
    {DrawObjectType::CDrawSwimlane, Build<CDrawSwimlane>},
    {DrawObjectType::CDrawLine, Build<CDrawLine>},
    {DrawObjectType::CDrawClassObject, Build<CDrawClassObject>},
};

}  // namespace

std::unique_ptr<CDrawUMLBase> CreateDrawObject(const TZelPropertyDataList& list) {
  const zx::CXmlElement* type = list.FindPropDataElement(DrawingObjectsCommon::PROP_ObjectType);
  if (!type) return nullptr;
  const AnsiString name = PropertyValue::Text(type);
  for (const TKindRow& row : kBuilders)
    if (std::strcmp(row.type, name.c_str()) == 0) return row.build(list);
  return nullptr;
}

}  // namespace TUML
