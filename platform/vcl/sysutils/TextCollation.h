#pragma once
#include <QtCore/QString>

#include "system/AnsiString.h"

namespace Sysutils {

// AnsiCompareStr for texts the caller holds converted already (a sort that
// compares each text many times): a and b in Shift-JIS, qa and qb the same
// texts as Qt strings.
int AnsiCompareStr(const AnsiString& a, const QString& qa, const AnsiString& b, const QString& qb);

}  // namespace Sysutils
