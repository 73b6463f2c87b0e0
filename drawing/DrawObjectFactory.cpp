/*
 * Turns a property list into a figure, copies a figure of unknown class and tells how many
 * connection points a kind has. One table, kBuilders, serves all three: each row ties a stored
 * type name to functions instantiated for one class. Building and counting find their row by name,
 * while copying offers the figure to one row after another until one accepts it. A new kind needs
 * a row here, or all three treat it as unknown.
 */
#include "drawing/DrawObjectFactory.h"

#include <cstring>
#include <typeinfo>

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
using Copier = std::unique_ptr<CDrawUMLBase> (*)(const CDrawUMLBase&);

// Restored where it stays: a copy of a restored figure cost a quarter of
// each build. A refused list frees it again.
template <class T>
std::unique_ptr<CDrawUMLBase> Build(const TZelPropertyDataList& list) {
  // T needs a default constructor, as the figure is made empty and then filled from the list. On a
  // refusal the unique_ptr frees the partly restored figure.
  auto object = std::make_unique<T>();
  if (!static_cast<CDrawUMLBase&>(*object).RestoreInstance(&list)) return nullptr;
  return object;
}

template <class T>
std::unique_ptr<CDrawUMLBase> Copy(const CDrawUMLBase& figure) {
  // The exact class must match. A dynamic_cast would also accept a figure derived from T and copy
  // only its T part; this way the result does not depend on the order of the rows either.
  if (typeid(figure) != typeid(T)) return nullptr;
  return std::make_unique<T>(static_cast<const T&>(figure));
}

// Asked of a new figure once per kind: the count does not depend on the data.
template <class T>
int CnnPntCount() {
  // Each T has its own static, set on the first call from a temporary figure that is dropped at
  // once. Later calls return the stored number without building anything.
  static const int count = static_cast<const CDrawObject&>(T()).CnnPntCnt();
  return count;
}

// The three functions of a row must be instantiated for the class its type names. The compiler
// does not check this, since the pointers have the same types for every figure class.
struct TKindRow {
  const char* type;
  Builder build;
  Copier copy;
  int (*cnnPntCount)();
};

// In the order the kinds are compared. The model items and the base
// classes have no row.
const TKindRow kBuilders[] = {
    {DrawObjectType::CDrawActor, Build<CDrawActor>, Copy<CDrawActor>, CnnPntCount<CDrawActor>},
    {DrawObjectType::CDrawActorBox, Build<CDrawActorBox>, Copy<CDrawActorBox>, CnnPntCount<CDrawActorBox>},
    {DrawObjectType::CDrawBoxStr, Build<CDrawBoxStr>, Copy<CDrawBoxStr>, CnnPntCount<CDrawBoxStr>},
    {DrawObjectType::CDrawCnctLine, Build<CDrawCnctLine>, Copy<CDrawCnctLine>, CnnPntCount<CDrawCnctLine>},
    {DrawObjectType::CDrawEllipse, Build<CDrawEllipse>, Copy<CDrawEllipse>, CnnPntCount<CDrawEllipse>},
    {DrawObjectType::CDrawMemo, Build<CDrawMemo>, Copy<CDrawMemo>, CnnPntCount<CDrawMemo>},
    {DrawObjectType::CDrawPolygon, Build<CDrawPolygon>, Copy<CDrawPolygon>, CnnPntCount<CDrawPolygon>},
    {DrawObjectType::CDrawRoundRect, Build<CDrawRoundRect>, Copy<CDrawRoundRect>, CnnPntCount<CDrawRoundRect>},
    {DrawObjectType::CDrawService, Build<CDrawService>, Copy<CDrawService>, CnnPntCount<CDrawService>},
    {DrawObjectType::CDrawClass, Build<CDrawClass>, Copy<CDrawClass>, CnnPntCount<CDrawClass>},
    {DrawObjectType::CDrawActivity, Build<CDrawActivity>, Copy<CDrawActivity>, CnnPntCount<CDrawActivity>},
    {DrawObjectType::CDrawPackage, Build<CDrawPackage>, Copy<CDrawPackage>, CnnPntCount<CDrawPackage>},
    {DrawObjectType::CDrawDecision, Build<CDrawDecision>, Copy<CDrawDecision>, CnnPntCount<CDrawDecision>},
    {DrawObjectType::CDrawRecvSig, Build<CDrawRecvSig>, Copy<CDrawRecvSig>, CnnPntCount<CDrawRecvSig>},
    {DrawObjectType::CDrawSendSig, Build<CDrawSendSig>, Copy<CDrawSendSig>, CnnPntCount<CDrawSendSig>},
    {DrawObjectType::CDrawSyncBarH, Build<CDrawSyncBarH>, Copy<CDrawSyncBarH>, CnnPntCount<CDrawSyncBarH>},
    {DrawObjectType::CDrawSyncBarV, Build<CDrawSyncBarV>, Copy<CDrawSyncBarV>, CnnPntCount<CDrawSyncBarV>},
    {DrawObjectType::CDrawStart, Build<CDrawStart>, Copy<CDrawStart>, CnnPntCount<CDrawStart>},
    {DrawObjectType::CDrawEnd, Build<CDrawEnd>, Copy<CDrawEnd>, CnnPntCount<CDrawEnd>},
    {DrawObjectType::CDrawTextArea, Build<CDrawTextArea>, Copy<CDrawTextArea>, CnnPntCount<CDrawTextArea>},
    {DrawObjectType::CDrawSwimlane, Build<CDrawSwimlane>, Copy<CDrawSwimlane>, CnnPntCount<CDrawSwimlane>},
    {DrawObjectType::CDrawLine, Build<CDrawLine>, Copy<CDrawLine>, CnnPntCount<CDrawLine>},
    {DrawObjectType::CDrawClassObject, Build<CDrawClassObject>, Copy<CDrawClassObject>, CnnPntCount<CDrawClassObject>},
};

// Compares the names exactly, upper and lower case included. type must not be null, as strcmp
// reads it. The row returned lies in the static table and stays valid.
const TKindRow* KindRow(const char* type) {
  for (const TKindRow& row : kBuilders)
    if (std::strcmp(row.type, type) == 0) return &row;
  return nullptr;
}

}  // namespace

std::unique_ptr<CDrawUMLBase> CreateDrawObject(const TZelPropertyDataList& list) {
  const zx::CXmlElement* type = list.FindPropDataElement(DrawingObjectsCommon::PROP_ObjectType);
  if (!type) return nullptr;
  // The text is needed only during this statement: KindRow returns a row of the table and keeps no
  // pointer to the name.
  const TKindRow* row = KindRow(PropertyValue::Text(type).c_str());
  // A null result has three possible causes: the list has no type, the type has no row, or the
  // figure refused the list. The caller cannot tell them apart.
  return row ? row->build(list) : nullptr;
}

std::unique_ptr<CDrawUMLBase> CopyDrawObject(const CDrawUMLBase& figure) {
  // A copier returns null for a figure of another class, so at most one row makes a copy. Null
  // after the last row means that the figure's class is not in the table.
  for (const TKindRow& row : kBuilders)
    if (std::unique_ptr<CDrawUMLBase> copy = row.copy(figure)) return copy;
  return nullptr;
}

int CnnPntCountOfKind(const char* type) {
  const TKindRow* row = KindRow(type);
  // -1 marks an unknown kind, which keeps it apart from a known kind that has 0 connection points.
  return row ? row->cnnPntCount() : -1;
}

}  // namespace TUML
