#pragma once
#include <cstdint>

#include "Classes.h"

// The docking streams' fields: int32 little-endian, texts as an int32 byte
// count and the bytes, flags as one byte.
namespace zel::dock {

void WriteInt32(TStream* stream, std::int32_t value);
void WriteText(TStream* stream, const AnsiString& text);
void WriteFlag(TStream* stream, bool flag);

// False at the end of the stream (or a text longer than what is left).
bool TryReadInt32(TStream* stream, std::int32_t& value);
bool TryReadText(TStream* stream, AnsiString& text);
bool TryReadFlag(TStream* stream, bool& flag);
// The same, throwing EReadError at the end of the stream.
std::int32_t ReadInt32(TStream* stream);
AnsiString ReadText(TStream* stream);
bool ReadFlag(TStream* stream);

}  // namespace zel::dock
