#pragma once
#include "extctrls/TCustomPanel.h"

namespace Extctrls {

// The panel forms place.
class TPanel : public TCustomPanel {
 public:
  explicit TPanel(Classes::TComponent* AOwner) : TCustomPanel(AOwner) {}
};

}  // namespace Extctrls

using Extctrls::TPanel;
