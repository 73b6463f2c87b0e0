#!/usr/bin/env bash
# Times recoder against iconv -f SHIFT_JIS -t EUC-JP on about 50 MB of
# Japanese source text read from a file, best of three runs each, and checks
# that both give the same bytes.
# Usage: recoder.sh [path/to/recoder] [megabytes]
set -euo pipefail
recoder=${1:-build/bin/recoder}
megabytes=${2:-50}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A source file with Japanese comments, like what Doxygen reads.
cat > "$work/seed.txt" <<'TEXT'
//! @file 図形オブジェクトの基底クラス
/*!
  クラス図、ユースケース図、アクティビティ図に描かれるすべての図形の基底クラスです。
  位置と大きさ、選択状態、接続点の一覧を保持し、描画と当たり判定を派生クラスに委ねます。
  ｶﾀｶﾅの半角表記や、記号（※、～、－、＼、〒）も含めた日本語のコメントを変換します。
*/
class CDrawObject {
 public:
  //! 指定した矩形に図形を移動する。戻り値は移動できたかどうか。
  bool MoveTo(const CRect& rcNew);
  //! 図形の名前（表示名）を返す。名前が未設定のときは空文字列。
  AnsiString GetName() const { return m_name; }
 private:
  AnsiString m_name;   // 表示名：ソース上の「能力」「表示」のような文字も扱う
  int m_nZOrder;       // 重なり順（大きいほど手前に描画される）
};
吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。何でも薄暗いじめじめした所で
ニャーニャー泣いていた事だけは記憶している。吾輩はここで始めて人間というものを見た。
TEXT
# CP932 writes the full-width forms (～ － ＼) as their JIS X 0208 bytes.
iconv -f UTF-8 -t CP932 "$work/seed.txt" > "$work/block.sjis"
while [ "$(stat -c %s "$work/block.sjis")" -lt 1000000 ]; do
  cat "$work/block.sjis" "$work/block.sjis" > "$work/next" && mv "$work/next" "$work/block.sjis"
done
: > "$work/input.sjis"
while [ "$(stat -c %s "$work/input.sjis")" -lt $((megabytes * 1000000)) ]; do
  cat "$work/block.sjis" >> "$work/input.sjis"
done
bytes=$(stat -c %s "$work/input.sjis")

# Best wall-clock seconds of three runs of "$@" < input > $out.
best_of_three() {
  local out=$1 best= t
  shift
  for _ in 1 2 3; do
    local start end
    start=$(date +%s.%N)
    "$@" < "$work/input.sjis" > "$out"
    end=$(date +%s.%N)
    t=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }')
    if [ -z "$best" ] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; then best=$t; fi
  done
  echo "$best"
}

t_recoder=$(best_of_three "$work/recoder.euc" "$recoder")
t_iconv=$(best_of_three "$work/iconv.euc" iconv -f SHIFT_JIS -t EUC-JP)

report() {
  awk -v name="$1" -v s="$2" -v n="$bytes" \
    'BEGIN { printf "%-8s %8.3f s  %8.1f MB/s\n", name, s, n / s / 1e6 }'
}
echo "input: $bytes bytes of Shift-JIS"
report recoder "$t_recoder"
report iconv "$t_iconv"
if cmp -s "$work/recoder.euc" "$work/iconv.euc"; then
  echo "outputs: identical"
else
  echo "outputs: DIFFER"
  exit 1
fi
