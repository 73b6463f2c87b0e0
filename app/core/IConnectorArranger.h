#pragma once

class TZelUmlScreen;

namespace TUML {

class CDrawUMLBase;
class CPrjDataID;

// What the application object asks of the arranger of diagram editing: the
// connection lines of every association of the project that joins the
// object's class to another class on the same screen and is not drawn yet,
// added without asking and without undo steps. The arranger is the one
// implementation; g_ConnectorArranger points at it while it lives (null: no
// lines can be made).
class IConnectorArranger {
 public:
  virtual ~IConnectorArranger();

  // False when a line could not be made.
  virtual bool MakeCommandListAutoCreatingConector(TZelUmlScreen& screen, const CPrjDataID& id,
                                                   CDrawUMLBase& object) = 0;

 protected:
  // One per process: a second one throws std::runtime_error
  // "IConnectorArrangerのインスタンスが複数あります".
  IConnectorArranger();
  IConnectorArranger(const IConnectorArranger&) = delete;
  IConnectorArranger& operator=(const IConnectorArranger&) = delete;
};

}  // namespace TUML

// The arranger, or null while there is none.
extern TUML::IConnectorArranger* g_ConnectorArranger;
