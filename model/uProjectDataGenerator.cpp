/*
 * Creates a new document by cloning the prototype whose class name matches the request. The
 * prototypes are built once, on the first call, and shared by all later ones; each clone gets its
 * kind's default name before it is handed out.
 */
#include "model/uProjectDataGenerator.h"

#include <stdexcept>

#include "model/UmlActivityDgm.h"
#include "model/UmlAttTypeList.h"
#include "model/UmlClassDgm.h"
#include "model/UmlUseCaseDgm.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"

namespace TUML {

namespace {

// One untouched document of each kind, made on first use in this order and
// kept until the program ends; only cloned.
struct TPrototypes {
  CUmlUseCaseDgm useCase;
  CUmlClassDgm classDgm;
  CUmlActivityDgm activity;
  CUmlAttTypeList typeList;
  CUmlClassDictionary classDictionary;
  CUmlAssociationDictionary associationDictionary;
};

const TPrototypes& Prototypes() {
  static const TPrototypes prototypes;
  return prototypes;
}

}  // namespace

CUmlObject* CProjectDataGenerator::Generate(const AnsiString& typeName) {
  const TPrototypes& p = Prototypes();
  // Holds references into the static prototypes, so building the table for each call copies no
  // document.
  const struct {
    const CUmlObject& prototype;
    const char* defaultName;
  } candidates[] = {
      {p.associationDictionary, "Association Dictionary"},
      {p.classDictionary, "Class Dictionary"},
      {p.typeList, "Type List"},
      {p.useCase, "Use Case"},
      {p.classDgm, "Class"},
      {p.activity, "Activity"},
  };
  for (const auto& candidate : candidates) {
    if (candidate.prototype.GetClassName() != typeName) continue;
    CUmlObject* pDocument = candidate.prototype.Clone();
    // Renames the clone only; the prototype stays const.
    pDocument->SetName(candidate.defaultName);
    return pDocument;
  }
  throw std::invalid_argument("CProjectDataGenerator::Generate データの作成に失敗");
}

}  // namespace TUML
