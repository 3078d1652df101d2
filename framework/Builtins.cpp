#include "Builtins.h"

#include "RuntimeException.h"

#include <QApplication>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace fw {

namespace {
std::uint64_t beeps = 0;

// Splits a mask into the digits it asks for before and after the point.
struct Mask
{
    int integerZeros = 0; // '0' before the point: digits always shown
    int fractionDigits = 0;
    bool grouping = false;
    bool percent = false;
    bool plus = false;
};

Mask parseMask(const std::string &mask)
{
    Mask m;
    bool afterPoint = false;
    bool seenDigit = false;
    for (char c : mask) {
        switch (c) {
        case '#':
            seenDigit = true;
            if (afterPoint)
                ++m.fractionDigits;
            break;
        case '0':
            seenDigit = true;
            if (afterPoint)
                ++m.fractionDigits;
            else
                ++m.integerZeros;
            break;
        case '.':
            if (afterPoint)
                throw UnsupportedFormatException("a format mask has one decimal point: " + mask);
            afterPoint = true;
            seenDigit = true;
            break;
        case ',':
            m.grouping = true;
            break;
        case '%':
            m.percent = true;
            break;
        case '+':
            m.plus = true;
            break;
        case '-': // a negative value shows its sign with or without it
            break;
        default:
            throw UnsupportedFormatException("the format mask '" + mask +
                                             "' holds a character this program cannot format");
        }
    }
    if (!seenDigit)
        throw UnsupportedFormatException("the format mask '" + mask + "' shows no digits");
    return m;
}

std::string groupThousands(const std::string &digits)
{
    std::string out;
    const auto n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

// The text of a finite value with "." as its decimal point, whatever locale
// the process runs in: the toolkit sets the locale from the environment, and a
// comma written here could not be read back by Val.
std::string toChars(double value, std::chars_format format, int precision)
{
    // Room for the 309 digits of the largest double, its sign, point and fraction.
    std::string text(320 + static_cast<std::size_t>(precision), '\0');
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, format, precision);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text;
}

} // namespace

std::string Str(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "∞" : "-∞";
    if (value == 0.0)
        return "0";
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return toChars(value, std::chars_format::fixed, 0);
    return toChars(value, std::chars_format::general, 7);
}

std::string Str(std::int64_t value)
{
    return std::to_string(value);
}

std::string Format(double value, const std::string &mask)
{
    const Mask m = parseMask(mask);
    if (m.percent)
        value *= 100.0;
    if (!std::isfinite(value))
        return Str(value);
    const std::string text = toChars(std::fabs(value), std::chars_format::fixed, m.fractionDigits);
    const auto point = text.find('.');
    std::string integer = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    // Leading zeros only as far as the mask asks for them: ".00" shows 0.7 as ".70".
    while (integer.size() > static_cast<std::size_t>(m.integerZeros) && integer[0] == '0')
        integer.erase(0, 1);
    while (integer.size() < static_cast<std::size_t>(m.integerZeros))
        integer.insert(0, 1, '0');
    if (m.grouping)
        integer = groupThousands(integer);
    std::string out = integer;
    if (m.fractionDigits > 0) {
        out += '.';
        out += fraction;
    }
    const bool negative = value < 0 && out.find_first_not_of("0.,") != std::string::npos;
    if (negative)
        out.insert(0, 1, '-');
    else if (m.plus)
        out.insert(0, 1, '+');
    if (m.percent)
        out += '%';
    return out;
}

double Val(const std::string &text)
{
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos)
        return 0.0;
    const char *first = text.data() + start;
    const char *last = text.data() + text.size();
    if (*first == '+')
        ++first;
    // Only a number spelled in digits counts: not "inf" nor "nan".
    const char *digits = (first < last && *first == '-') ? first + 1 : first;
    if (digits == last || !(std::isdigit(static_cast<unsigned char>(*digits)) || *digits == '.'))
        return 0.0;
    double value = 0.0;
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() ? value : 0.0;
}

std::int64_t Asc(const std::string &text)
{
    if (text.empty())
        return 0;
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    const unsigned char lead = bytes[0];
    int extra = 0;
    std::int64_t code = lead;
    if (lead >= 0xF0) {
        extra = 3;
        code = lead & 0x07;
    } else if (lead >= 0xE0) {
        extra = 2;
        code = lead & 0x0F;
    } else if (lead >= 0xC0) {
        extra = 1;
        code = lead & 0x1F;
    }
    if (text.size() < static_cast<std::size_t>(extra) + 1)
        return lead;
    for (int i = 1; i <= extra; ++i)
        code = (code << 6) | (bytes[i] & 0x3F);
    return code;
}

double Log(double value)
{
    return std::log(value);
}

double Ceil(double value)
{
    return std::ceil(value);
}

void Beep()
{
    ++beeps;
    QApplication::beep();
}

std::uint64_t BeepCount()
{
    return beeps;
}

} // namespace fw
