/*
 * Implements an 8-bit string over a std::string, turning int positions and counts into checked
 * sizes before they reach it. C strings pass through View, which makes null empty, and substring
 * counts pass through Clamp, so asking for too much gives what there is. Formatting, text
 * replacement and resource loading build a separate buffer and move it in at the end. A caller
 * writing through GetBuffer must call ReleaseBuffer afterwards to set the final length.
 */
#include "platform/afx/cstring.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/base/cp1252.h"
#include "platform/user/resources.h"

namespace {

std::string_view View(LPCSTR psz)
{
    return psz ? std::string_view(psz) : std::string_view();
}

char ToUpper(char ch) { return char(plat::Cp1252Upper(static_cast<unsigned char>(ch))); }

char ToLower(char ch) { return char(plat::Cp1252Lower(static_cast<unsigned char>(ch))); }

bool IsSpace(char ch)
{
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

// A start position and count clamped into [0, length].
std::size_t Clamp(int n, std::size_t length)
{
    // The sign is tested before the cast, since a negative int would become a huge size_t: with
    // length 5, -3 gives 0 and 9 gives 5.
    return n <= 0 ? 0 : std::min<std::size_t>(std::size_t(n), length);
}

// A negative nStart searches from 0. A start equal to the length is allowed, so an empty sought
// text is found there; one past it gives -1.
int FindFrom(const std::string& text, std::string_view sought, int nStart)
{
    if (nStart > int(text.size()))
        return -1;
    const std::size_t found = text.find(sought, Clamp(nStart, text.size()));
    return found == std::string::npos ? -1 : int(found);
}

template <class TLeft, class TRight>
CString Joined(const TLeft& left, const TRight& right)
{
    CString result(left);
    return result += right;
}

}  // namespace

CString::CString(LPCSTR psz)
{
    // Null must be ruled out first, as its high bits are zero like an ordinal's and it would be
    // looked up as string 0.
    if (psz && IS_INTRESOURCE(psz))
        LoadString(UINT(reinterpret_cast<UINT_PTR>(psz)));
    else
        m_str = View(psz);
}

CString::CString(char ch, int nRepeat) : m_str(Clamp(nRepeat, SIZE_MAX), ch) {}

char CString::GetAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetLength() ? m_str[std::size_t(nIndex)] : '\0';
}

void CString::SetAt(int nIndex, char ch)
{
    if (nIndex >= 0 && nIndex < GetLength())
        m_str[std::size_t(nIndex)] = ch;
}

CString& CString::operator=(LPCSTR psz)
{
    m_str = View(psz);
    return *this;
}

CString& CString::operator=(char ch)
{
    m_str.assign(1, ch);
    return *this;
}

CString& CString::operator+=(const CString& string)
{
    m_str += string.m_str;
    return *this;
}

CString& CString::operator+=(LPCSTR psz)
{
    m_str += View(psz);
    return *this;
}

CString& CString::operator+=(char ch)
{
    m_str += ch;
    return *this;
}

CString operator+(const CString& left, const CString& right) { return Joined(left, right); }
CString operator+(const CString& left, LPCSTR right) { return Joined(left, right); }
CString operator+(LPCSTR left, const CString& right) { return Joined(left, right); }
CString operator+(const CString& left, char right) { return Joined(left, right); }
CString operator+(char left, const CString& right) { return Joined(left, right); }

int CString::Compare(LPCSTR psz) const
{
    return m_str.compare(View(psz));
}

int CString::CompareNoCase(LPCSTR psz) const
{
    const std::string_view other = View(psz);
    const std::size_t common = std::min(m_str.size(), other.size());
    // Bytes are compared unsigned, so 0x80 and up sort after ASCII as they do in Compare. When the
    // common part is equal the shorter string comes first, as "ab" before "ABC".
    for (std::size_t i = 0; i < common; ++i) {
        const auto a = static_cast<unsigned char>(ToLower(m_str[i]));
        const auto b = static_cast<unsigned char>(ToLower(other[i]));
        if (a != b)
            return a < b ? -1 : 1;
    }
    return m_str.size() == other.size() ? 0 : (m_str.size() < other.size() ? -1 : 1);
}

CString CString::Left(int nCount) const
{
    CString result;
    result.m_str = m_str.substr(0, Clamp(nCount, m_str.size()));
    return result;
}

CString CString::Right(int nCount) const
{
    CString result;
    // The clamped count keeps the subtraction from wrapping: on "hello", Right(2) starts at 3, and
    // Right(9) counts as 5 and starts at 0.
    result.m_str = m_str.substr(m_str.size() - Clamp(nCount, m_str.size()));
    return result;
}

CString CString::Mid(int nFirst) const
{
    return Mid(nFirst, GetLength());
}

CString CString::Mid(int nFirst, int nCount) const
{
    const std::size_t first = Clamp(nFirst, m_str.size());
    CString result;
    // The count is clamped to what follows first: on "hello", Mid(3, 10) takes 2 characters, and
    // Mid(9, 1) starts at 5 and gives an empty string.
    result.m_str = m_str.substr(first, Clamp(nCount, m_str.size() - first));
    return result;
}

int CString::Find(char ch, int nStart) const
{
    return FindFrom(m_str, std::string_view(&ch, 1), nStart);
}

int CString::Find(LPCSTR pszSub, int nStart) const
{
    return FindFrom(m_str, View(pszSub), nStart);
}

int CString::ReverseFind(char ch) const
{
    const std::size_t found = m_str.rfind(ch);
    return found == std::string::npos ? -1 : int(found);
}

void CString::MakeUpper()
{
    std::transform(m_str.begin(), m_str.end(), m_str.begin(), ToUpper);
}

void CString::MakeLower()
{
    std::transform(m_str.begin(), m_str.end(), m_str.begin(), ToLower);
}

void CString::TrimLeft()
{
    m_str.erase(m_str.begin(), std::find_if_not(m_str.begin(), m_str.end(), IsSpace));
}

void CString::TrimRight()
{
    // base() of the reverse iterator points just after the last character kept. When all are white
    // space it is begin(), and the whole string goes.
    m_str.erase(std::find_if_not(m_str.rbegin(), m_str.rend(), IsSpace).base(), m_str.end());
}

int CString::Replace(char chOld, char chNew)
{
    const auto count = std::count(m_str.begin(), m_str.end(), chOld);
    std::replace(m_str.begin(), m_str.end(), chOld, chNew);
    return int(count);
}

int CString::Replace(LPCSTR pszOld, LPCSTR pszNew)
{
    const std::string_view from = View(pszOld);
    if (from.empty())
        return 0;
    // Built apart, so that a replacement holding the searched text is not
    // searched again, and pszNew may point into this string.
    const std::string_view to = View(pszNew);
    std::string result;
    int count = 0;
    std::size_t done = 0;
    for (std::size_t found = m_str.find(from); found != std::string::npos; found = m_str.find(from, done)) {
        // Copies the untouched stretch since the last match. Searching on from behind the match
        // keeps matches from overlapping: replacing "aa" in "aaa" counts 1 and leaves the last
        // "a".
        result.append(m_str, done, found - done).append(to);
        done = found + from.size();
        ++count;
    }
    if (count > 0)
        m_str = std::move(result.append(m_str, done));
    return count;
}

void CString::Format(LPCSTR pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

// Measured first, then written into a buffer of that size: no output is
// ever cut, and a failed conversion leaves the string empty. The old text
// stays until the end, as an argument may point into it.
void CString::FormatV(LPCSTR pszFormat, va_list args)
{
    std::string text;
    va_list measure;
    // vsnprintf uses up the list it is given, so the measuring pass works on a copy and args stays
    // fresh for the writing pass.
    va_copy(measure, args);
    const int length = pszFormat ? std::vsnprintf(nullptr, 0, pszFormat, measure) : -1;
    va_end(measure);
    if (length > 0) {
        text.resize(std::size_t(length));
        if (std::vsnprintf(text.data(), text.size() + 1, pszFormat, args) != length)
            text.clear();
    }
    m_str = std::move(text);
}

LPSTR CString::GetBuffer(int nMinBufLength)
{
    // Only grows the string, padding with NULs, so ReleaseBuffer(-1) still finds the old end:
    // "abc" after GetBuffer(10) has length 10 until released, then 3 if nothing was written.
    if (nMinBufLength > GetLength())
        m_str.resize(std::size_t(nMinBufLength), '\0');
    return m_str.data();
}

LPSTR CString::GetBufferSetLength(int nNewLength)
{
    m_str.resize(Clamp(nNewLength, SIZE_MAX), '\0');
    return m_str.data();
}

void CString::ReleaseBuffer(int nNewLength)
{
    const std::size_t length =
        nNewLength < 0 ? std::strlen(m_str.c_str()) : Clamp(nNewLength, m_str.size());
    m_str.resize(length);
}

BOOL CString::LoadString(UINT nID)
{
    // A string resource holds at most 0xFFFF characters; grow until it fits.
    std::string buffer(256, '\0');
    int length = 0;
    for (;;) {
        length = ::LoadString(nullptr, nID, buffer.data(), int(buffer.size()));
        // A result that fills the buffer may have been cut, so it is read again at twice the size:
        // 255 characters in 256 bytes go on to 512. Growth stops at 65536, enough for 0xFFFF
        // characters and the NUL.
        if (length < int(buffer.size()) - 1 || buffer.size() > 0xFFFF)
            break;
        buffer.resize(buffer.size() * 2);
    }
    buffer.resize(std::size_t(std::max(length, 0)));
    m_str = std::move(buffer);
    return length > 0;
}
