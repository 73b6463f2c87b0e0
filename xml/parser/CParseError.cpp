/*
 * Holds one table with the message and level of each error code, and builds from it the text shown
 * to users. Message and level lookups share one range check, so a code outside the table gets a
 * fallback text and LEVEL_NONE instead of a read past the array. MakeErrMsg puts the position or
 * the source around the message, depending on which constructor made the error.
 */
#include "xml/parser/CParseError.h"

namespace zx {

namespace {

struct SErrorEntry {
  const char* message;  // Shift-JIS at run time
  CParseError::eErrLevel level;
};

const CParseError::eErrLevel F = CParseError::LEVEL_FATAL;
const CParseError::eErrLevel S = CParseError::LEVEL_SYNTAX;

// The index in this table is the code, so the entries must stand in the order of eError:
// ERR_DUPLICATE_ATT is 17 and finds its message at index 17. A new code needs its entry at the
// matching place.
const SErrorEntry kErrors[] = {
    {"", CParseError::LEVEL_NONE},
    {"ファイルが存在しません。", F},
    {"ファイルのオープンに失敗しました。", F},
    {"文字コードの判別に失敗しました。", F},
    {"メモリ不足です。", F},
    {"サポートしない機能を使用しました。", CParseError::LEVEL_UNSUPPORTED},
    {"文字コードの変換に失敗しました。", F},
    {"途中でパースが停止しました。", F},
    {"XML宣言が存在しません。", F},
    {"XML宣言のバージョン情報が存在しません。", F},
    {"１つ以上の空白が必要です。", S},
    {"サポートしないバージョン番号です。", CParseError::LEVEL_VERSION},
    {"予期しない属性値が記述されています。", CParseError::LEVEL_UNSUPPORTED},
    {"XML宣言が正しく終了していません。", S},
    {"コメントの終了文字( '-->' )が存在しません。", S},
    {"予期せぬ文字が出現しました。", S},
    {"処理命令の終了文字( '?>' )が存在しません。", S},
    {"属性が重複しています。", S},
    // A syntax error like its neighbours, although nothing raises it.
    {"要素の終了文字( '/>' )が存在しません。", S},
    {"予期せぬ位置でソースが終了しました。", S},
    {"閉じタグが存在しません。", S},
    {"文字参照が不正です。", S},
    {"エンティティの終了( ';' )が存在しません。", S},
    {"エンティティ名の記述が存在しません。", S},
    {"属性値のイコールが存在しません。", S},
    {"属性値の終了のクウォートが存在しません。", S},
    {"属性値が存在しないか不正です。", F},
    {"パースは成功しましたがXMLツリーの作成に失敗しました。", F},
    {"未知のエレメントタイプに遭遇しました。", F},
    {"開始エレメント名と終了エレメント名が異なります。", S},
    {"参照の書式が正しくありません。", F},
    {"CDSectの終了記号が存在しません。", S},
    {"システムリテラルの終了のクウォートが存在しません。", S},
    {"パブリックリテラルの終了のクウォートが存在しません。", S},
    {"システムリテラルが存在しません。", S},
    {"パブリックリテラルが存在しません。", S},
    {"#PCDATAの終了のカッコは')*'でなければいけません", S},
    {"要素名が存在しません。", S},
    {"要素型宣言が存在しません。", S},
    {"要素型宣言の終了記号( '>' )がありません。", S},
    {"開始の丸カッコが存在しません。", S},
    {"終了の丸カッコが存在しません。", S},
    {"記法属性が存在しません。", S},
    {"OR記号( '|' )が存在しません。", S},
    {"列挙型名が存在しません。", S},
    {" #FIXEDがある場合はデフォルト値が必要です。", S},
    {"属性名が存在しません。", S},
    {"属性型宣言の終了記号が存在しません。", S},
    {"属性型が存在しません。", S},
    {"デフォルト値定義が存在しません。", S},
    {"パラメータ参照の書式が正しくありません。", S},
    {"'NDATA'文字列が存在しません。", S},
    {"記法名が存在しません。", S},
    {"実体宣言が存在しません。", S},
    {"実体宣言の終了記号が存在しません。", S},
    {"'%'記号が存在しません。", S},
    {"外部実体宣言が存在しません。", S},
    {"外部実体宣言か記法宣言が存在しません。", S},
    {"ルート要素名が存在しません。", S},
    {"DOCTYPE宣言の終了記号が存在しません。", S},
    {"要素内容モデルが存在しません。", S},
    {"http://から始まるシステムリテラルは未実装です。", F},
    {"一般エンティティを定義せずにエンティティ参照を使用しました。", S},
};

const int kErrorCount = sizeof(kErrors) / sizeof(kErrors[0]);
// This catches a missing or surplus entry at compile time, but not two entries in the wrong order.
static_assert(kErrorCount == 63, "one entry per code 0..62");

// The code is a signed char and may hold a negative number after a cast, so both bounds are tested
// before indexing. Callers must handle the null result.
const SErrorEntry* Entry(CParseError::eError code) {
  return code >= 0 && code < kErrorCount ? &kErrors[code] : nullptr;
}

}  // namespace

CParseError::CParseError() : CParseError(ERR_NONE) {}

CParseError::CParseError(eError code) : m_code(code), m_hasPosition(0), m_line(0), m_column(0) {}

CParseError::CParseError(eError code, int32_t line, int32_t column, const zelstr::CZelStrW& source)
    : m_code(code), m_hasPosition(1), m_line(line), m_column(column), m_source(source) {}

CParseError::~CParseError() {}

// Position and source count too, so the same code raised at two places gives two different errors.
// CParseErrorList::Find relies on this comparison.
bool CParseError::operator==(const CParseError& other) const {
  if (this == &other) return true;
  return m_code == other.m_code && m_hasPosition == other.m_hasPosition && m_line == other.m_line &&
         m_column == other.m_column && m_source == other.m_source;
}

zelstr::CZelStrW CParseError::GetErrMsg() const {
  if (const SErrorEntry* pEntry = Entry(m_code)) {
    return zelstr::CZelStrW(zelstr::CZelStr(pEntry->message));
  }
  // Reached only for a code without a table entry, such as 63 or -1; the number in the text then
  // is the only hint to what happened.
  zelstr::CZelStr text;
  text.Format("予期せぬエラー。エラー番号が見つかりません。(%d)", static_cast<int>(m_code));
  return zelstr::CZelStrW(text);
}

CParseError::eErrLevel CParseError::GetErrLevel() const {
  const SErrorEntry* pEntry = Entry(m_code);
  return pEntry ? pEntry->level : LEVEL_NONE;
}

zelstr::CZelStrW CParseError::MakeErrMsg() const {
  if (!m_hasPosition) return GetErrMsg();
  if (m_line == -1 && m_column == -1) {
    return GetErrMsg() + zelstr::CZelStrW(L"(") + m_source + zelstr::CZelStrW(L")");
  }
  zelstr::CZelStr position;
  position.Format("(%d,%d):", static_cast<int>(m_line), static_cast<int>(m_column));
  return zelstr::CZelStrW(position) + GetErrMsg();
}

}  // namespace zx
