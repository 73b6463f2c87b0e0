/*
 * Puts an object back from its property list and brings the type lists into line with it, as one
 * composite. The constructor does all the building; Execute only runs the children, the object
 * first.
 */
#include "app/commands/AppCommandListAddUMLObj.h"

#include <stdexcept>

#include "app/commands/AppCommandAddUMLObj.h"
#include "app/commands/AppCommandAttType.h"
#include "app/commands/AppCommandChild.h"
#include "app/commands/ObjectCommandRun.h"
#include "model/UmlAttTypeList.h"

namespace TUML {

namespace {

// A type list of the diagram's project, its window left alone.
template <class Child>
Child TypeListChild(const CPrjDataID& diagram, const AnsiString& typeListName) {
  auto child = ChildFor<Child>(CPrjDataID(diagram.GetProjectName(), typeListName, g_UmlAttTypeListClassName));
  child.m_bShowWindow = false;
  return child;
}

}  // namespace

CAppCommandListAddUMLObj::CAppCommandListAddUMLObj(const CPrjDataID& diagram, const AnsiString& objectID,
                                                   const TZelPropertyDataList* data, int zOrder,
                                                   const AnsiString& newTypeListName, const AnsiString& newTypeName,
                                                   const AnsiString& oldTypeListName, const AnsiString& oldTypeName) {
  // Checked before any child is built, because the list is dereferenced below.
  if (!data) throw std::invalid_argument("pPropertyData==NULL");
  m_sPrjName = diagram.GetProjectName();
  m_sDgmName = diagram.GetDataName();
  m_sDgmType = diagram.GetDataType();
  auto object = ChildFor<CAppCommandAddUMLObj>(diagram);
  object.m_sUMLObj = objectID;
  // The list is assigned into the child, and the pointer itself is not kept.
  object.PropertyData() = *data;
  object.m_iZOrder = zOrder;
  AppendChild(*this, object);
  // With both new names given and an empty old type name, the composite has two children: the
  // object and the added type. With all four names given it has three, and the add runs before the
  // delete.
  if (!newTypeName.IsEmpty() && !newTypeListName.IsEmpty()) {
    auto added = TypeListChild<CAppCommandAddAttType>(diagram, newTypeListName);
    added.m_AttType.SetName(newTypeName);
    AppendChild(*this, added);
  }
  if (!oldTypeName.IsEmpty() && !oldTypeListName.IsEmpty()) {
    auto deleted = TypeListChild<CAppCommandDeleteAttType>(diagram, oldTypeListName);
    // The delete command takes the type's name through its object list.
    deleted.m_UMLObjList.push_back(oldTypeName);
    AppendChild(*this, deleted);
  }
}

CAppCommandListAddUMLObj* CAppCommandListAddUMLObj::Clone() const { return new CAppCommandListAddUMLObj(*this); }

bool CAppCommandListAddUMLObj::Execute() { return ExecuteDiagramComposite(*this, "CAppCommandListAddUMLObj::Execute"); }

}  // namespace TUML
