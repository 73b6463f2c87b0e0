#pragma once
// Dictionary files in Shift-JIS, with every item their formats know.
#include <string>

namespace dictest {

// "図形": ::Point and geo::Shape (stereotype, comment and one member of each
// kind), two input paths, an include path, a class name, the language C++
// and a two-line note.
inline const std::string kShapesKcd =
    "<?xml version=\"1.0\" encoding=\"Shift_jis\"?>\r\n\r\n<UmlDictionary Name=\"\220}\214`\" Ver=\"1.1\" Type=\"CUmlClassDictionary\">"
    "<ModelData><GeneralPropertyData><gpdProperty Name=\"ObjectID\"><dpdData Data=\"::Point\"/></gpdProperty><gpdProperty Name=\"ObjectType\"><dpdData Data=\"CUmlClassModel\"/></gpdProperty><gpdProperty Name=\"ClassName\"><dpdData Data=\"Point\"/></gpdProperty><gpdProperty Name=\"Visibility\"><dpdData Data=\"+\"/></gpdProperty><gpdProperty Name=\"MethodList\"/>"
    "<gpdProperty Name=\"AttrList\"><dpdData><gpdProperty Name=\"AttrName\"><dpdData Data=\"x\"/></gpdProperty><gpdProperty Name=\"AttrType\"><dpdData Data=\"int\"/></gpdProperty><gpdProperty Name=\"AttrAccess\"><dpdData Data=\"-\"/></gpdProperty><gpdProperty Name=\"AttrVirtual\"><dpdData Data=\"Normal\"/></gpdProperty><gpdProperty Name=\"AttrClassScope\"><dpdData Data=\"false\"/></gpdProperty><gpdProperty Name=\"AttrVolatile\"><dpdData Data=\"false\"/></gpdProperty><gpdProperty Name=\"AttrMutable\"><dpdData Data=\"false\"/></gpdProperty></dpdData></gpdProperty><gpdProperty Name=\"TemplateArgList\"/><gpdProperty Name=\"TypedefList\"/></GeneralPropertyData></ModelData>"
    "<ModelData><GeneralPropertyData><gpdProperty Name=\"ObjectID\"><dpdData Data=\"geo::Shape\"/></gpdProperty><gpdProperty Name=\"ObjectType\"><dpdData Data=\"CUmlClassModel\"/></gpdProperty><gpdProperty Name=\"ClassName\"><dpdData Data=\"Shape\"/></gpdProperty><gpdProperty Name=\"PackageName\"><dpdData Data=\"geo\"/></gpdProperty><gpdProperty Name=\"Stereotype\"><dpdData Data=\"interface\"/></gpdProperty><gpdProperty Name=\"Visibility\"><dpdData Data=\"+\"/></gpdProperty><gpdProperty Name=\"Comment\"><dpdData Data=\"\220}\214`\"/></gpdProperty>"
    "<gpdProperty Name=\"MethodList\"><dpdData><gpdProperty Name=\"MethodName\"><dpdData Data=\"Area\"/></gpdProperty><gpdProperty Name=\"MethodRetType\"><dpdData Data=\"double\"/></gpdProperty><gpdProperty Name=\"MethodAccess\"><dpdData Data=\"+\"/></gpdProperty><gpdProperty Name=\"MethodVirtual\"><dpdData Data=\"PureVirtual\"/></gpdProperty><gpdProperty Name=\"MethodConst\"><dpdData Data=\"true\"/></gpdProperty><gpdProperty Name=\"MethodArgList\"><dpdData><gpdProperty Name=\"MethodArgName\"><dpdData Data=\"scale\"/></gpdProperty><gpdProperty Name=\"MethodArgType\"><dpdData Data=\"int\"/></gpdProperty><gpdProperty Name=\"MethodArgInit\"><dpdData Data=\"1\"/></gpdProperty><gpdProperty Name=\"MethodArgIOKind\"><dpdData Data=\"in\"/></gpdProperty></dpdData></gpdProperty><gpdProperty Name=\"MethodClassScope\"><dpdData Data=\"false\"/></gpdProperty><gpdProperty Name=\"MethodException\"><dpdData Data=\"\"/></gpdProperty><gpdProperty Name=\"MethodVolatile\"><dpdData Data=\"false\"/></gpdProperty><gpdProperty Name=\"MethodExplicit\"><dpdData Data=\"false\"/></gpdProperty></dpdData></gpdProperty><gpdProperty Name=\"AttrList\"/>"
    "<gpdProperty Name=\"TemplateArgList\"><dpdData><gpdProperty Name=\"TemplateArgName\"><dpdData Data=\"T\"/></gpdProperty><gpdProperty Name=\"TemplateArgType\"><dpdData Data=\"class\"/></gpdProperty></dpdData></gpdProperty>"
    "<gpdProperty Name=\"TypedefList\"><dpdData><gpdProperty Name=\"TypedefOldType\"><dpdData Data=\"int\"/></gpdProperty><gpdProperty Name=\"TypedefNewType\"><dpdData Data=\"Size\"/></gpdProperty><gpdProperty Name=\"TypedefAccess\"><dpdData Data=\"#\"/></gpdProperty></dpdData></gpdProperty></GeneralPropertyData></ModelData>"
    "<DicInfo><InputList Path=\"src\"/><InputList Path=\"include/geo.h\"/><IncludeList Path=\"include\"/><NoOutputClassList ClassName=\"Detail\"/></DicInfo>"
    "<Language>C++</Language><Note>\210\352\215s\226\332\r\n\223\361\215s\226\332</Note></UmlDictionary>";

// "関連": the association "所有" of kind 4 from ::Point (1) to geo::Shape
// (0..*, role "部品") with the template argument value int; language and
// note empty.
inline const std::string kRelationsKad =
    "<?xml version=\"1.0\" encoding=\"Shift_jis\"?>\r\n\r\n<UmlDictionary Name=\"\212\326\230A\" Ver=\"1.0\" Type=\"CUmlAssociationDictionary\">"
    "<ModelData><GeneralPropertyData><gpdProperty Name=\"ObjectID\"><dpdData Data=\"::Point.4.geo::Shape\"/></gpdProperty><gpdProperty Name=\"ObjectType\"><dpdData Data=\"CUmlAssociation\"/></gpdProperty><gpdProperty Name=\"RerationshipKind\"><dpdData Data=\"4\"/></gpdProperty><gpdProperty Name=\"AssociationName\"><dpdData Data=\"\217\212\227L\"/></gpdProperty><gpdProperty Name=\"Stereotype\"><dpdData Data=\"\"/></gpdProperty><gpdProperty Name=\"Visibility\"><dpdData Data=\"+\"/></gpdProperty><gpdProperty Name=\"Comment\"><dpdData Data=\"\"/></gpdProperty>"
    "<gpdProperty Name=\"ObjectInfo_1\"><dpdData><gpdProperty Name=\"ObjectName\"><dpdData Data=\"::Point\"/></gpdProperty><gpdProperty Name=\"MultiplicityFrom\"><dpdData Data=\"1\"/></gpdProperty><gpdProperty Name=\"MultiplicityTo\"><dpdData Data=\"\"/></gpdProperty><gpdProperty Name=\"Role\"><dpdData Data=\"\"/></gpdProperty></dpdData></gpdProperty>"
    "<gpdProperty Name=\"ObjectInfo_2\"><dpdData><gpdProperty Name=\"ObjectName\"><dpdData Data=\"geo::Shape\"/></gpdProperty><gpdProperty Name=\"MultiplicityFrom\"><dpdData Data=\"0\"/></gpdProperty><gpdProperty Name=\"MultiplicityTo\"><dpdData Data=\"*\"/></gpdProperty><gpdProperty Name=\"Role\"><dpdData Data=\"\225\224\225i\"/></gpdProperty></dpdData></gpdProperty>"
    "<gpdProperty Name=\"TemplateArgValList\"><dpdData><gpdProperty Name=\"TemplateArgVal\"><dpdData Data=\"int\"/></gpdProperty></dpdData></gpdProperty></GeneralPropertyData></ModelData>"
    "<DicInfo/><Language></Language><Note></Note></UmlDictionary>";

}  // namespace dictest
