#pragma once
#include "app/commands/AppCommand.h"
#include "comctrls/TabStyle.h"

namespace TUML {

// The look and the visibility of the main window's tab bar of document
// windows. Run directly by the main window's actions, never recorded.

class CAppCommandChangeTMCStyle : public CAppCommand {
 public:
  CAppCommandChangeTMCStyle* Clone() const override;
  bool Execute() override;

  TTabStyle m_Style = Comctrls::tsTabs;
};

class CAppCommandChangeTMCVisible : public CAppCommand {
 public:
  CAppCommandChangeTMCVisible* Clone() const override;
  bool Execute() override;

  bool m_bVisible = true;
};

}  // namespace TUML
