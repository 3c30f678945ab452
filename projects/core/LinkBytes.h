#pragma once
// Byte classes shared by the link readers: pages are read as bytes, whatever their encoding.

namespace LinkBytes {
inline bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f';
}

inline bool IsAsciiLetter(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

inline bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}
} // namespace LinkBytes
