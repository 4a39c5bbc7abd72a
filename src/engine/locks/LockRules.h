// The rules of the locks that need no nodes. An input is a text with one character for each button or press.
#pragma once

#include <string>
#include <string_view>

namespace vaultlark {

// A lower-case hexadecimal digit. Values past 15 go on through the alphabet and stay at 'z'.
char digitOf(int value);
// The value of the digit at that place, or `fallback` when the text is shorter.
int valueAt(std::string_view digits, std::size_t place, int fallback = 0);
// One more, starting over at `count`; without a count it never starts over.
int nextValue(int value, int count);

// The pattern with the value in place of its first integer conversion, such as "%d" or "%02d". Patterns come
// from downloaded files, so everything else is plain text.
std::string pictureNameFor(std::string_view pattern, int value);

// Whether a sequence of presses has to start over: it is no part of the password, and at least as long as
// the limit. A negative limit is never reached.
bool isSequenceLost(std::string_view input, std::string_view password, int failLimit);

}  // namespace vaultlark
