#pragma once

#include <string>

#include "ComCtrls.h"

namespace treetest {

// A node's text, "null" for none, so that a missing node shows in a failure.
inline std::string Text(const TTreeNode* node) { return node ? node->GetText().c_str() : "null"; }

}  // namespace treetest
