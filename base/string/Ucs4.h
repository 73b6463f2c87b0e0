#pragma once

// Functions over UTF-32 code-point arrays with explicit lengths and no
// terminator: the 4-byte path of the string template. wchar_t is 32-bit here;
// units compare as unsigned values. Letters are the ASCII letters only.
namespace zelstr {

static_assert(sizeof(wchar_t) == 4, "wide text is UTF-32");

// First position i (0 <= i <= textLen - patternLen) where pattern matches;
// null when either length is below 1 or nothing matches.
const wchar_t* __ucs4str(const wchar_t* text, int textLen, const wchar_t* pattern,
                         int patternLen);
// Compares the first min(aLen, bLen) units (-1 / 1 by the first difference);
// when they are equal, -1 if aLen < bLen, else 0.
int __ucs4strncmp(const wchar_t* a, int aLen, const wchar_t* b, int bLen);
// As __ucs4strncmp, units differing only by ASCII case counting as equal;
// the sign of a difference comes from the units as stored.
int __ucs4strnicmp(const wchar_t* a, int aLen, const wchar_t* b, int bLen);
void __ucs4upr(wchar_t* text, int len);
void __ucs4lwr(wchar_t* text, int len);

}  // namespace zelstr
