#pragma once
// Reading text files line by line from a byte stream that arrives in buffers of any size.
// A line ends at LF, CR, CR LF or a zero byte; the end is not part of the line. Lines have no length limit.
#include <cstddef>
#include <string>
#include <string_view>

struct text_line_state {
  std::string bytes;      // the current line's bytes so far
  bool after_cr = false;  // the last line ended with a CR at the end of a buffer: a LF next belongs to it
};

// Takes bytes of data into the current line up to and including its end. Returns how many bytes it
// used; ended tells whether the line's end was among them. Call again with the rest or the next buffer.
std::size_t text_line_take(text_line_state& state, const char* data, std::size_t size, bool& ended);

// Drops the LF of a CR LF that was split by a buffer boundary; returns the bytes used (0 or 1).
std::size_t text_line_skip_lf(text_line_state& state, const char* data, std::size_t size);

// The line taken so far, decoded, and a fresh start for the next one.
std::u16string text_line_finish(text_line_state& state);

// UTF-8 to UTF-16 as text files read: a byte that cannot start a sequence reads as "?", and so does
// each broken sequence (its lead byte with the continuation bytes that did follow it).
std::u16string text_line_decode(std::string_view bytes);
