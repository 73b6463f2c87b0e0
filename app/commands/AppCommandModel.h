#pragma once
#include "app/commands/AppCommandBases.h"
#include "model/classes/UmlAssociation.h"
#include "model/classes/UmlClassModel.h"

class TZelPropertyDataList;

namespace TUML {

class CPrjDataID;
class CPrjDataNameID;

// Commands on the models of a dictionary; m_sUMLObj is the model's name in
// it. The dictionary's data type belongs to the class: every construction
// and copy sets it, whatever the source held.

// Adds the model, replaces the one of that name, or renames it when the
// model carries another name.
class CAppCommandAddClassModel : public CAppCommandUMLObjBase {
 public:
  CAppCommandAddClassModel();
  CAppCommandAddClassModel(const CAppCommandAddClassModel& other);
  CAppCommandAddClassModel* Clone() const override;
  bool Execute() override;

  CUmlClassModel m_ClassModel;
  // Where the model goes among those of the dictionary; -1 leaves it where
  // the application object puts it (a new one last).
  int m_iPos = -1;
};

class CAppCommandDeleteClassModel : public CAppCommandUMLObjBase {
 public:
  CAppCommandDeleteClassModel();
  CAppCommandDeleteClassModel(const CAppCommandDeleteClassModel& other);
  CAppCommandDeleteClassModel* Clone() const override;
  bool Execute() override;
};

class CAppCommandAddAssociationModel : public CAppCommandUMLObjBase {
 public:
  CAppCommandAddAssociationModel();
  CAppCommandAddAssociationModel(const CAppCommandAddAssociationModel& other);
  CAppCommandAddAssociationModel* Clone() const override;
  bool Execute() override;

  CUmlAssociation m_Association;
  // As the class model's.
  int m_iPos = -1;
};

class CAppCommandDeleteAssociationModel : public CAppCommandUMLObjBase {
 public:
  CAppCommandDeleteAssociationModel();
  CAppCommandDeleteAssociationModel(const CAppCommandDeleteAssociationModel& other);
  CAppCommandDeleteAssociationModel* Clone() const override;
  bool Execute() override;
};

// Several class models as one step (a paste).
class CAppCommandListEditClassModel : public CAppCommand {
 public:
  CAppCommandListEditClassModel* Clone() const override;
  bool Execute() override;

  void AppendAddClassModel(const CPrjDataNameID& dictionary, const CUmlClassModel& model, AnsiString modelName,
                           int pos = -1);
  void AppendDeleteClassModel(const CPrjDataNameID& dictionary, AnsiString modelName);
};

// Several associations as one step.
class CAppCommandListEditAssociationModel : public CAppCommand {
 public:
  CAppCommandListEditAssociationModel* Clone() const override;
  bool Execute() override;

  void AppendAddAssociationModel(AnsiString projectName, AnsiString dictionaryName, AnsiString modelName,
                                 const CUmlAssociation& association, bool showWindow, int pos = -1);
  void AppendDeleteAssociationModel(AnsiString projectName, AnsiString dictionaryName, AnsiString modelName,
                                    bool showWindow);
};

// The property editor's step: a drawing object's new property list and,
// for a connection line kept in an association dictionary, its association.
class CAppCommandListUpdateByPE : public CAppCommand {
 public:
  CAppCommandListUpdateByPE* Clone() const override;
  bool Execute() override;

  void AppendListAddUMLObj(const CPrjDataID& diagram, AnsiString objectID, const TZelPropertyDataList* data,
                           int zOrder, AnsiString newTypeListName, AnsiString newTypeName, AnsiString oldTypeListName,
                           AnsiString oldTypeName);
  void AppendAddAssociationModel(const CPrjDataNameID& dictionary, AnsiString modelName,
                                 const CUmlAssociation& association, bool showWindow);
};

}  // namespace TUML
