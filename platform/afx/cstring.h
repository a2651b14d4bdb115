// CString: the class library's string of 8-bit characters (code page 1252).
// A null or empty C string makes an empty CString. The pointer that
// operator LPCSTR gives is good until the string next changes.
#pragma once

#include <compare>
#include <cstdarg>
#include <string>

#include "platform/base/types.h"

class CString {
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    ~CString() = default;

    // A resource ordinal (MAKEINTRESOURCE) loads that string resource.
    CString(LPCSTR psz);
    CString(char ch, int nRepeat = 1);

    int GetLength() const { return int(m_str.size()); }
    BOOL IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }

    // A position outside the string reads as '\0' and is not written.
    char GetAt(int nIndex) const;
    char operator[](int nIndex) const { return GetAt(nIndex); }
    void SetAt(int nIndex, char ch);

    operator LPCSTR() const { return m_str.c_str(); }

    CString& operator=(LPCSTR psz);
    CString& operator=(char ch);
    CString& operator+=(const CString& string);
    CString& operator+=(LPCSTR psz);
    CString& operator+=(char ch);

    friend CString operator+(const CString& left, const CString& right);
    friend CString operator+(const CString& left, LPCSTR right);
    friend CString operator+(LPCSTR left, const CString& right);
    friend CString operator+(const CString& left, char right);
    friend CString operator+(char left, const CString& right);

    // Byte order, as strcmp: < 0, 0 or > 0.
    int Compare(LPCSTR psz) const;
    // Letters of code page 1252 compare without regard to case.
    int CompareNoCase(LPCSTR psz) const;

    friend bool operator==(const CString& left, const CString& right) { return left.m_str == right.m_str; }
    friend bool operator==(const CString& left, LPCSTR right) { return left.Compare(right) == 0; }
    friend std::strong_ordering operator<=>(const CString& left, const CString& right)
    {
        return left.Compare(right) <=> 0;
    }
    friend std::strong_ordering operator<=>(const CString& left, LPCSTR right) { return left.Compare(right) <=> 0; }

    // Counts are clamped to the string: asking for more gives what there is.
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;

    // -1 when not found or when nStart lies past the end.
    int Find(char ch, int nStart = 0) const;
    int Find(LPCSTR pszSub, int nStart = 0) const;
    int ReverseFind(char ch) const;

    void MakeUpper();
    void MakeLower();
    // White space at the start, or at the end.
    void TrimLeft();
    void TrimRight();
    // Return how many replacements were made.
    int Replace(char chOld, char chNew);
    int Replace(LPCSTR pszOld, LPCSTR pszNew);

    // printf-style, of any length. The format is the program's own literal
    // text, so the compilers check its arguments.
    void Format(LPCSTR pszFormat, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(LPCSTR pszFormat, va_list args) __attribute__((format(printf, 2, 0)));

    // A writable buffer of at least nMinBufLength characters plus the
    // terminating NUL, holding the string. ReleaseBuffer(-1) ends the
    // string at its first NUL; a length ends it there (within the buffer).
    LPSTR GetBuffer(int nMinBufLength);
    LPSTR GetBufferSetLength(int nNewLength);
    void ReleaseBuffer(int nNewLength = -1);

    // FALSE, leaving the string empty, when the resource is missing or empty.
    BOOL LoadString(UINT nID);

private:
    std::string m_str;
};
