#pragma once
#include "base/container/SmallVector.h"
#include "base/string/ZelStr.h"
#include "xml/grammar/CParseAttribute.h"

namespace zx {

class CParse;

// How a tag read by ReadTag ends.
enum eTagClose { tagAbsent, tagFailed, tagEmpty, tagStart };

// Reads "<" Name (S Attribute)* S? and the closing "/>" (tagEmpty) or ">"
// (tagStart) at start: the shared body of the empty-element tag and the
// start tag. tagAbsent: no tag there, end = start. tagFailed: errors added
// (17 for a repeated attribute name, 19 or 15 where no closing mark
// follows), end at the fault. Otherwise end is after the closing mark.
eTagClose ReadTag(CParse& parser, int start, int& end, zelstr::CZelStrW& name,
                  zel::CSmallVector<CParseAttribute>& attributes);

}  // namespace zx
