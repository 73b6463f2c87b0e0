#pragma once
// Where a chunk of Shift-JIS input may have been cut inside a character.
#include <cstddef>

// True when the last byte of the chunk is a lead byte without its trail byte.
// Scanning from the start, a byte of 0x80 or more outside 0xA0-0xDF is a lead
// byte and takes the next byte with it, whatever that byte is.
bool EndsWithLeadByte(const unsigned char* bytes, std::ptrdiff_t length);
