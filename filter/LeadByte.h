#pragma once
// Where a chunk of Shift-JIS input may have been cut inside a character.
#include <cstddef>

// True when the last byte of the chunk is a lead byte without its trail byte.
// Scanning from the start, a lead byte (0x81-0x9F, 0xE0-0xFC) takes the next
// byte with it, whatever that byte is; every other byte stands alone.
bool EndsWithLeadByte(const unsigned char* bytes, std::ptrdiff_t length);
