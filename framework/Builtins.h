#pragma once

// The built-in functions the program uses.

#include <cstdint>
#include <string>

namespace fw {

// Default text of a number: whole values as their digits, +infinity as "∞".
std::string Str(double value);
std::string Str(std::int64_t value);
// Formats with a mask of '#', '0', '.', ',', '+' and '%'; a '-' is accepted
// and changes nothing, as a negative value shows its sign anyway; any other
// character raises UnsupportedFormatException. ".00" gives ".70" for 0.7.
std::string Format(double value, const std::string &mask);
// The number the text starts with (decimal point '.'); 0 when there is none.
double Val(const std::string &text);
// The code of the first character (UTF-8); 0 for the empty text.
std::int64_t Asc(const std::string &text);
double Log(double value);
double Ceil(double value);
// Sounds the alert.
void Beep();
// How many times Beep has sounded in this process (for tests).
std::uint64_t BeepCount();

} // namespace fw
