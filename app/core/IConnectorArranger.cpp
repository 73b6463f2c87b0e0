/*
 * Keeps g_ConnectorArranger set from the arranger's construction to its destruction.
 */
#include "app/core/IConnectorArranger.h"

#include <stdexcept>

TUML::IConnectorArranger* g_ConnectorArranger = nullptr;

namespace TUML {

IConnectorArranger::IConnectorArranger() {
  if (g_ConnectorArranger) throw std::runtime_error("IConnectorArrangerのインスタンスが複数あります");
  // Set only after the check, so a refused second instance leaves the first registered.
  g_ConnectorArranger = this;
}

IConnectorArranger::~IConnectorArranger() {
  if (g_ConnectorArranger == this) g_ConnectorArranger = nullptr;
}

}  // namespace TUML
