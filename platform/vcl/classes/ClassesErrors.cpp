/*
 * Builds the message for a rejected list index, with the index in parentheses.
 */
#include "classes/ClassesErrors.h"

#include <string>

namespace Classes {

AnsiString ListIndexErrorText(int index) {
  const std::string text = "List index out of bounds (" + std::to_string(index) + ")";
  return AnsiString(text.c_str());
}

}  // namespace Classes
