#pragma once
#include <cstdint>

#include "classes/TStream.h"
#include "system/AnsiString.h"

// Fields of the docking streams: int32 little-endian, texts as an int32
// byte count and the bytes, flags as one byte.
namespace Classes {

void WriteInt32(TStream* stream, std::int32_t value);
void WriteText(TStream* stream, const AnsiString& text);
void WriteFlag(TStream* stream, bool flag);

// False at the end of the stream (or a text longer than what is left).
bool TryReadInt32(TStream* stream, std::int32_t& value);
bool TryReadText(TStream* stream, AnsiString& text);
bool TryReadFlag(TStream* stream, bool& flag);
// The count of a list whose items take at least leastBytes each: false when
// it is negative or more than the rest of the stream could hold.
bool TryReadCount(TStream* stream, std::int64_t leastBytes, std::int32_t& count);
// The same, throwing EReadError at the end of the stream.
std::int32_t ReadInt32(TStream* stream);
AnsiString ReadText(TStream* stream);
bool ReadFlag(TStream* stream);

}  // namespace Classes
