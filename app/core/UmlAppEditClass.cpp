// Editing a class shape: the class it shows and its six display flags.
#include "app/core/ScreenUpdaterCollection.h"
#include "app/core/UmlAppEditSupport.h"
#include "drawing/shapes/DrawClass.h"

namespace TUML {

using namespace edit;

namespace {

const char* const kNotClassObject = "クラスオブジェクトではない(ObjName=%s)";

// One display flag of a class shape.
bool SetViewFlag(CUmlApp& app, const CPrjDataID& id, const AnsiString& objectID, const char* operation,
                 bool CDrawClass::*flag, bool value) {
  // The first lambda tells whether the shape already holds the value, the second writes it. The
  // pointer to member lets this one call serve all six flags. Both lambdas capture by reference,
  // so they must have run by the time this function returns.
  return EditObject<CDrawClass>(
      app, id, objectID, operation, kNotClassObject, Follow::Mediator,
      [&](CDrawClass& shape) { return shape.*flag == value; },
      [&](CDrawClass& shape, TZelUmlScreen&) { shape.*flag = value; });
}

}  // namespace

bool CUmlApp::SetUMLObjectClassName(const CPrjDataID& id, AnsiString objectID, AnsiString className,
                                    AnsiString packageName) {
  // Class and package count as one value: changing class Order in package A to Order in package B
  // is a real change, although the class name stays equal.
  return EditObject<CDrawClass>(
      *this, id, objectID, "CUmlApp::SetUMLObjectClassName", "クラスではない(ObjName=%s)", Follow::Mediator,
      [&](CDrawClass& shape) { return shape.m_sClassName == className && shape.m_sPackageName == packageName; },
      [&](CDrawClass& shape, TZelUmlScreen&) {
        // Only the two names are written; the display flags of the shape stay as they were set.
        shape.m_sClassName = className;
        shape.m_sPackageName = packageName;
      });
}

bool CUmlApp::SetViewCtrlPackage(const CPrjDataID& id, AnsiString objectID, bool value) {
  return SetViewFlag(*this, id, objectID, "CUmlApp::SetViewCtrlPackage", &CDrawClass::m_bViewPackage, value);
}

bool CUmlApp::SetViewCtrlAttArea(const CPrjDataID& id, AnsiString objectID, bool value) {
  return SetViewFlag(*this, id, objectID, "CUmlApp::SetViewCtrlAttArea", &CDrawClass::m_bViewAttr, value);
}

// Separate from the area flag: switching the area off with SetViewCtrlAttArea leaves this flag
// alone, so its value is still there when the area is switched on again.
bool CUmlApp::SetViewCtrlAttType(const CPrjDataID& id, AnsiString objectID, bool value) {
  return SetViewFlag(*this, id, objectID, "CUmlApp::SetViewCtrlAttType", &CDrawClass::m_bViewAttrType, value);
}

bool CUmlApp::SetViewCtrlMtdArea(const CPrjDataID& id, AnsiString objectID, bool value) {
  return SetViewFlag(*this, id, objectID, "CUmlApp::SetViewCtrlMtdArea", &CDrawClass::m_bViewOper, value);
}

bool CUmlApp::SetViewCtrlMtdArg(const CPrjDataID& id, AnsiString objectID, bool value) {
  return SetViewFlag(*this, id, objectID, "CUmlApp::SetViewCtrlMtdArg", &CDrawClass::m_bViewOperArg, value);
}

bool CUmlApp::SetViewCtrlMtdRet(const CPrjDataID& id, AnsiString objectID, bool value) {
  return SetViewFlag(*this, id, objectID, "CUmlApp::SetViewCtrlMtdRet", &CDrawClass::m_bViewOperRet, value);
}

}  // namespace TUML
