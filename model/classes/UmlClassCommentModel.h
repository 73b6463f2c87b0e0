#pragma once
#include "system/AnsiString.h"

class TZelPropertyDataList;

namespace zx {
class CXmlElement;
}

namespace zelstr {
class CZelStr;
}

namespace TUML::ClassItem {
class IItemWriter;
}

namespace TUML {

// The one-line and the multi-line comment of a class or a member.
class CUmlClassCommentModel {
 public:
  CUmlClassCommentModel() = default;
  CUmlClassCommentModel(const CUmlClassCommentModel&) = default;
  CUmlClassCommentModel& operator=(const CUmlClassCommentModel&) = default;
  virtual ~CUmlClassCommentModel();

  // prefix + "Comment" and prefix + "MultiComment" where the writer is,
  // each only when not empty; reading takes them from under pParent (null:
  // the data root). Both answer true.
  bool ToXML(ClassItem::IItemWriter& writer, const wchar_t* prefix) const;
  bool FromXML(TZelPropertyDataList& list, zx::CXmlElement* pParent, const char* prefix);

  // The multi-line comment becomes the plain text of a Doxygen description
  // element (written out to the debugger too). False, the comment unchanged,
  // for a null element. Built with reverse engineering (reverse/).
  bool LoadDoxygenDescription(const zx::CXmlElement* pDescription);
  // The text of one element of Doxygen's description markup; empty for null.
  static zelstr::CZelStr ConvertDoxygenNode(const zx::CXmlElement* pElement);

  AnsiString _comment;
  // May hold line breaks.
  AnsiString _multiComment;
};

}  // namespace TUML
