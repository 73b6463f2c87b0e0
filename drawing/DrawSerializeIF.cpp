#include "drawing/DrawSerializeIF.h"

#include <iterator>
#include <memory>

#include "base/file/ZelPath.h"
#include "base/log/LogEntry.h"
#include "base/string/ZelStr.h"
#include "drawing/DrawObjectType.h"
#include "model/XmlLoader.h"
#include "ui/property/PropertyTree.h"
#include "ui/property/SchemaDefaults.h"
#include "ui/property/ZelPropertyDataList.h"

namespace TUML {

namespace {

struct TKindSchema {
  const char* kind;
  const char* file;
};

// Intermediate classes ("CDrawUMLBase", "CDrawColorObject",
// "CDrawArrowLine") write their names too, but are no kinds.
constexpr TKindSchema kSchemas[] = {
    {DrawObjectType::CDrawActor, "Actor.xml"},
    {DrawObjectType::CDrawActorBox, "ActorBox.xml"},
    {DrawObjectType::CDrawService, "Service.xml"},
    {DrawObjectType::CDrawMemo, "Memo.xml"},
    {DrawObjectType::CDrawCnctLine, "CnctLine.xml"},
    {DrawObjectType::CDrawBoxStr, "BoxStr.xml"},
    {DrawObjectType::CDrawEllipse, "Ellipse.xml"},
    {DrawObjectType::CDrawPolygon, "Polygon.xml"},
    {DrawObjectType::CDrawRoundRect, "RoundRect.xml"},
    {DrawObjectType::CDrawClass, "Class.xml"},
    {DrawObjectType::CDrawPackage, "Package.xml"},
    {DrawObjectType::CDrawActivity, "Activity.xml"},
    {DrawObjectType::CDrawDecision, "Decision.xml"},
    {DrawObjectType::CDrawRecvSig, "RecvSig.xml"},
    {DrawObjectType::CDrawSendSig, "SendSig.xml"},
    {DrawObjectType::CDrawSyncBarH, "SyncBarH.xml"},
    {DrawObjectType::CDrawSyncBarV, "SyncBarV.xml"},
    {DrawObjectType::CDrawStart, "Start.xml"},
    {DrawObjectType::CDrawEnd, "End.xml"},
    {DrawObjectType::CDrawClassObject, "ClassObject.xml"},
    {DrawObjectType::CUmlClassModel, "ClassModel.xml"},
    {DrawObjectType::CUmlAssociation, "Association.xml"},
    {DrawObjectType::CDrawTextArea, "TextArea.xml"},
    {DrawObjectType::CDrawSwimlane, "Swimlane.xml"},
    {DrawObjectType::CDrawLine, "Line.xml"},
};

// Whether the wide text reads kind: kinds are ASCII, so a text equals one
// where its units do, and no other character converts to one of them.
bool ReadsKind(const wchar_t* text, const char* kind) {
  for (; *kind; ++text, ++kind)
    if (*text != static_cast<unsigned char>(*kind)) return false;
  return *text == 0;
}

// The row of the kind the text names in kSchemas, or -1; compared as the
// tree holds it, without converting it for each object read or stored.
int SchemaRowOf(const zelstr::CZelStrW& kind) {
  for (std::size_t i = 0; i < std::size(kSchemas); ++i)
    if (ReadsKind(kind.c_str(), kSchemas[i].kind)) return static_cast<int>(i);
  return -1;
}

}  // namespace

CDrawSerializeIF::~CDrawSerializeIF() = default;

CDrawSerializeIF::TPropertyListHandle CDrawSerializeIF::SaveInstance() {
  TPropertyListHandle list(new TZelPropertyDataList);
  bool saved = false;
  {
    const TZelPropertyDataList::CWriting writing(*list.Get());
    saved = OnSaveInstance(list.Get());
  }
  if (!saved) {
    zel::PutLogEntry(__FILE__, __LINE__, "CDrawSerializeIF::SaveInstance", "return value is false");
    return TPropertyListHandle();
  }
  // Bound where it was filled: handing the tree over would make a new root
  // for each object stored, only to drop it again.
  TZelPropertyDataList::TElementHandle schema;
  const zel::proptree::CSchemaDefaults* defaults = nullptr;
  if (!LoadDrawObjectSchema(list->DataRoot(), schema, defaults)) return TPropertyListHandle();
  if (!list->RestoreSchema(schema, *defaults)) {
    zel::PutLogEntry(__FILE__, __LINE__, "CDrawSerializeIF::SaveInstance", "schema binding failed");
    return TPropertyListHandle();
  }
  return list;
}

bool CDrawSerializeIF::RestoreInstance(const TZelPropertyDataList* list) {
  const bool restored = OnRestoreInstance(list);
  if (!restored) zel::PutLogEntry(__FILE__, __LINE__, "CDrawSerializeIF::RestoreInstance", "return value is false");
  return restored;
}

bool LoadDrawObjectSchema(const zx::CXmlElement* root, zel::CZelRefCnt<zx::CXmlElement*>& schema) {
  const zel::proptree::CSchemaDefaults* defaults = nullptr;
  return LoadDrawObjectSchema(root, schema, defaults);
}

bool LoadDrawObjectSchema(const zx::CXmlElement* root, zel::CZelRefCnt<zx::CXmlElement*>& schema,
                          const zel::proptree::CSchemaDefaults*& defaults) {
  if (!root) return false;
  // Read straight from the tree: a list made only to look up one value
  // would cost more than the lookup, once per object of a diagram.
  static const zelstr::CZelStrW kObjectType(L"ObjectType");
  const zx::CXmlElement* pType = zel::proptree::FindFirstValue(*root, kObjectType);
  if (!pType) return false;
  const zx::CXmlAttribute* pKind = pType->FindAtt(zel::proptree::TreeNames().data);
  if (!pKind) return false;
  const int row = SchemaRowOf(pKind->m_value);
  if (row < 0) return false;
  // The program does not move while it runs, and the loader keeps what it
  // has read for the whole run: its answer is kept here too, so that the
  // objects of a diagram do not each make the path and look it up.
  static const zelstr::CZelStr folder = zel::ExtractFilePath(zel::GetAppPath()) + "SchemaXml/";
  static zel::CZelRefCnt<zx::CXmlElement*> loaded[std::size(kSchemas)];
  static std::unique_ptr<const zel::proptree::CSchemaDefaults> read[std::size(kSchemas)];
  if (!read[row]) {
    if (!g_XmlLoader.LoadXmlFile(folder + kSchemas[row].file, &loaded[row])) return false;
    read[row] = std::make_unique<const zel::proptree::CSchemaDefaults>(*loaded[row].Get());
  }
  schema = loaded[row];
  defaults = read[row].get();
  return true;
}

}  // namespace TUML
