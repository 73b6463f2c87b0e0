#pragma once
#include "base/refcnt/ZelRefCnt.h"

class TZelPropertyDataList;

namespace zx {
class CXmlElement;
}

namespace zel::proptree {
class CSchemaDefaults;
}

namespace TUML {

// How a drawing object or a model item becomes a property list and back.
// The list's "ObjectType" names the kind, and the kind names its schema file.
class CDrawSerializeIF {
 public:
  typedef zel::CZelRefCnt<TZelPropertyDataList*> TPropertyListHandle;

  CDrawSerializeIF() = default;
  CDrawSerializeIF(const CDrawSerializeIF&) = default;
  CDrawSerializeIF& operator=(const CDrawSerializeIF&) = default;
  virtual ~CDrawSerializeIF();

  // The object's state as a new list with its kind's schema attached; an
  // empty handle when saving failed or the kind has no schema. The caller
  // must check for that before using the list.
  virtual TPropertyListHandle SaveInstance();
  // Restores from a list as it was read; a false result is logged.
  bool RestoreInstance(const TZelPropertyDataList* list);

  virtual bool OnRestoreInstance(const TZelPropertyDataList* list) = 0;
  virtual bool OnSaveInstance(TZelPropertyDataList* list) = 0;
};

// Attaches the schema of the kind the saved list names ("ObjectType" below
// root) to schema, through the program's loader. False for a null root, a
// list without a kind, a name that is no kind (compared exactly) or a schema
// file that does not load.
bool LoadDrawObjectSchema(const zx::CXmlElement* root, zel::CZelRefCnt<zx::CXmlElement*>& schema);
// The same with the defaults of the kind's schema, read once for the run:
// the loader's schemas do not change while it runs.
bool LoadDrawObjectSchema(const zx::CXmlElement* root, zel::CZelRefCnt<zx::CXmlElement*>& schema,
                          const zel::proptree::CSchemaDefaults*& defaults);

}  // namespace TUML
