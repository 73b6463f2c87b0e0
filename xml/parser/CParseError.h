#pragma once
#include <cstdint>

#include "base/string/ZelStr.h"

namespace zx {

// One problem found while reading or building a document.
class CParseError {
 public:
  // Codes 0 to 62; each has a fixed message and level.
  enum eError : signed char {
    ERR_NONE = 0,
    ERR_FILE_NOT_FOUND = 1,
    ERR_FILE_OPEN = 2,
    ERR_CODE_DETECT = 3,
    ERR_OUT_OF_MEMORY = 4,
    ERR_UNSUPPORTED_FEATURE = 5,
    ERR_CODE_CONVERT = 6,
    ERR_PARSE_STOPPED = 7,
    ERR_NO_XMLDECL = 8,
    ERR_NO_VERSION = 9,
    ERR_NEED_SPACE = 10,
    ERR_UNSUPPORTED_VERSION = 11,
    ERR_UNEXPECTED_ATTVALUE = 12,
    ERR_XMLDECL_NOT_CLOSED = 13,
    ERR_COMMENT_NOT_CLOSED = 14,
    ERR_UNEXPECTED_CHAR = 15,
    ERR_PI_NOT_CLOSED = 16,
    ERR_DUPLICATE_ATT = 17,
    ERR_EMPTY_TAG_NOT_CLOSED = 18,
    ERR_UNEXPECTED_END = 19,
    ERR_NO_END_TAG = 20,
    ERR_BAD_CHARREF = 21,
    ERR_NO_ENTITY_END = 22,
    ERR_NO_ENTITY_NAME = 23,
    ERR_NO_ATT_EQUAL = 24,
    ERR_NO_ATTVALUE_QUOTE_END = 25,
    ERR_BAD_ATTVALUE = 26,
    ERR_MAKE_TREE = 27,
    ERR_UNKNOWN_ELEMENT_TYPE = 28,
    ERR_TAG_NAME_MISMATCH = 29,
    ERR_BAD_REFERENCE = 30,
    ERR_CDSECT_NOT_CLOSED = 31,
    ERR_SYSTEM_LITERAL_NOT_CLOSED = 32,
    ERR_PUBID_LITERAL_NOT_CLOSED = 33,
    ERR_NO_SYSTEM_LITERAL = 34,
    ERR_NO_PUBID_LITERAL = 35,
    ERR_PCDATA_NOT_CLOSED = 36,
    ERR_NO_ELEMENT_NAME = 37,
    ERR_NO_ELEMENTDECL = 38,
    ERR_ELEMENTDECL_NOT_CLOSED = 39,
    ERR_NO_OPEN_PAREN = 40,
    ERR_NO_CLOSE_PAREN = 41,
    ERR_NO_NOTATION_ATT = 42,
    ERR_NO_OR = 43,
    ERR_NO_ENUM_NAME = 44,
    ERR_FIXED_NEEDS_DEFAULT = 45,
    ERR_NO_ATT_NAME = 46,
    ERR_ATTLISTDECL_NOT_CLOSED = 47,
    ERR_NO_ATT_TYPE = 48,
    ERR_NO_DEFAULTDECL = 49,
    ERR_BAD_PEREFERENCE = 50,
    ERR_NO_NDATA = 51,
    ERR_NO_NOTATION_NAME = 52,
    ERR_NO_ENTITYDECL = 53,
    ERR_ENTITYDECL_NOT_CLOSED = 54,
    ERR_NO_PERCENT = 55,
    ERR_NO_EXTERNAL_ID = 56,
    ERR_NO_EXTERNAL_OR_PUBLIC_ID = 57,
    ERR_NO_ROOT_NAME = 58,
    ERR_DOCTYPE_NOT_CLOSED = 59,
    ERR_NO_CONTENTSPEC = 60,
    ERR_HTTP_SYSTEM_LITERAL = 61,
    ERR_UNDECLARED_ENTITY = 62,
  };

  // Severity of a code; nothing in the system chooses by it.
  enum eErrLevel : signed char {
    LEVEL_FATAL = 0,  // prevents reading or building
    LEVEL_SYNTAX = 1,
    LEVEL_VERSION = 2,      // unsupported version number
    LEVEL_UNSUPPORTED = 3,  // unsupported feature, unexpected attribute value
    LEVEL_NONE = 4,         // code 0 and unknown codes
  };

  CParseError();
  // An error without position.
  explicit CParseError(eError code);
  // An error at line and column of source (both -1 for an error about the
  // file named by source).
  CParseError(eError code, int32_t line, int32_t column, const zelstr::CZelStrW& source);
  CParseError(const CParseError& other) = default;
  CParseError& operator=(const CParseError& other) = default;
  virtual ~CParseError();

  bool operator==(const CParseError& other) const;

  zelstr::CZelStrW GetErrMsg() const;
  eErrLevel GetErrLevel() const;
  // The text shown to users: "msg(path)", "(line,col):msg" or "msg".
  zelstr::CZelStrW MakeErrMsg() const;
  zelstr::CZelStrW GetSource() const { return m_source; }

 private:
  eError m_code;
  unsigned char m_hasPosition;
  int32_t m_line;
  int32_t m_column;
  zelstr::CZelStrW m_source;
};

}  // namespace zx
