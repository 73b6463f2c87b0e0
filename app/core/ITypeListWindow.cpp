/*
 * Anchors the virtual destructor of the type list window interface.
 */
#include "app/core/ITypeListWindow.h"

namespace TUML {

ITypeListWindow::~ITypeListWindow() = default;

}  // namespace TUML
