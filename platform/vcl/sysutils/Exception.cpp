/*
 * Defines the constructor that stores the message and the virtual destructor.
 */
#include "sysutils/Exception.h"

namespace Sysutils {

Exception::Exception(const AnsiString& message) : m_Message(message) {}

Exception::~Exception() = default;

}  // namespace Sysutils
