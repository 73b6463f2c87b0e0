/*
 * Holds the out-of-line definition of the document window interface's virtual destructor.
 */
#include "app/core/IDocumentWindow.h"

namespace TUML {

IDocumentWindow::~IDocumentWindow() = default;

}  // namespace TUML
